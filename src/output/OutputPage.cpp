/*
 * Appends the mark to the item list, over whatever was added before.
 */
#include "output/OutputPage.h"

namespace tonevane {

void AddCopyMark(OutputPage& page) {
    page.items.push_back(
        OutputText{page.width, page.height, kCopyMark, 10.5, false, true, TextAnchor::BottomRight});
}

}  // namespace tonevane
