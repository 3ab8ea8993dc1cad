/*
 * Walks an outline once, folding items that do not match and opening the branch around the one
 * that does; listSize is the last index, not a count.
 */
#include "tasks/OutlineListClass.h"

namespace tonevane {

void OutlineListClass::ExpandList(bool itemData, OutlineItems& outline, int listSize, int match) {
    int branchHead = 0;
    for (int i = 0; i <= listSize; ++i) {
        if (outline.HasSubItems(i)) branchHead = i;
        const bool matches = itemData ? outline.ItemData(i) == match : i == match;
        if (matches) {
            // The head was folded when the walk passed it, so it is reopened here. With heads 0
            // and 3, a match at child 4 opens 3; a top-level match stays folded.
            outline.SetExpanded(branchHead, outline.Indent(i) != 1);
            outline.SetListIndex(i);
        } else {
            outline.SetExpanded(i, false);
        }
    }
}

}  // namespace tonevane
