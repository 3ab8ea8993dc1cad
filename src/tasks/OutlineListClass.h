#pragma once

// Opens an outline at one item: every branch folded except the one that holds the match,
// and the match selected. Used by the chord selector and the strum editor.

namespace tonevane {

// The outline as ExpandList sees it; the chord selector's tree and test outlines implement it.
class OutlineItems {
  public:
    virtual ~OutlineItems() = default;
    virtual bool HasSubItems(int index) const = 0;
    virtual int Indent(int index) const = 0;  // 1 top level, 2 child
    virtual int ItemData(int index) const = 0;
    virtual void SetExpanded(int index, bool expanded) = 0;
    virtual void SetListIndex(int index) = 0;  // selects the item
};

class OutlineListClass {
  public:
    // ItemData True matches an item's value against match, else its index. Walks items
    // 0..listSize.
    static void ExpandList(bool itemData, OutlineItems& outline, int listSize, int match);
};

}  // namespace tonevane
