#pragma once
// The strum outline of the strum panel as data: one item a strum (presets first, then custom
// strums), each with its title, indent level (1 a group head, 2 its child) and item data (the
// strum's live attack for the rest of the run). The panel's outline view draws it.
#include <string>
#include <vector>

namespace tonevane {

struct StrumOutlineItem {
    std::string Text;
    int Indent = 1;
    long ItemData = 0;
};

class StrumOutline {
  public:
    void Clear();
    void AddItem(const std::string& text, int indent, long itemData);

    int ListCount() const { return static_cast<int>(m_items.size()); }
    bool Has(int position) const { return position >= 0 && position < ListCount(); }
    // Item text, indent and data; an out-of-range position reads "" / 0.
    std::string List(int position) const;
    int Indent(int position) const;
    long ItemData(int position) const;
    void SetItemData(int position, long data);

    // The selected position (-1 none). Moving it does not apply the strum.
    int ListIndex() const { return m_listIndex; }
    void SetListIndex(int position);

    // Strums in STRUM.INI and CUSTOM.INI: positions 0..PresetStrumCount-1 are the presets.
    int PresetStrumCount = 0;
    int CustomStrumCount = 0;

    const std::vector<StrumOutlineItem>& Items() const { return m_items; }

  private:
    std::vector<StrumOutlineItem> m_items;
    int m_listIndex = -1;
};

class StrumListClass {
  public:
    // Fills the empty outline from STRUM.INI and then CUSTOM.INI of the program folder.
    static void FillStrumTypeList(StrumOutline& outline);
    // The same from the two named files (a missing file adds nothing).
    static void FillStrumTypeList(StrumOutline& outline, const std::string& presetFile,
                                  const std::string& customFile);
};

}  // namespace tonevane
