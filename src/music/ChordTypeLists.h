#pragma once
// The chord-name menus and the chord selector outline as data, built from the chord types; the
// windows show them.
#include <cstdint>
#include <string>
#include <vector>

namespace tonevane {

class ChordFiler;

struct ChordOutlineItem {
    std::int16_t Indent = 1;    // 1 top level, 2 child of the level-1 item above it
    std::string Text;           // a short name
    std::int16_t ItemData = 0;  // the chord type chosen by this item
};

// The chord selector's outline: per group (major, minor, augmented) the first type with its
// less common types folded beneath it, then the next 3 (major), 1 (minor) or 0 (augmented)
// types at the top level; last the diminished type. A file without types gives one item of
// type -1 with an empty name.
std::vector<ChordOutlineItem> ChordSelectorOutline(const ChordFiler& filer);

enum class ChordMenu { Major, Minor, Augmented, Diminished };

// The captions of the Major(i), Minor(i) and Augmented(i) menu items (the Diminished item keeps
// its own caption).
std::vector<std::string> ChordMenuCaptions(const ChordFiler& filer, ChordMenu menu);

// The chord type that menu item `item` of `menu` selects.
std::int16_t ChordTypeOfMenuItem(const ChordFiler& filer, ChordMenu menu, int item);

}  // namespace tonevane
