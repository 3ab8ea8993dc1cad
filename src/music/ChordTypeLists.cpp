/*
 * Lays out the chord types for the selector outline and the name menus. Both rest on one order of
 * the type list: the major types first, then minor, then augmented, with the diminished type after
 * them. A group therefore starts at the sum of the sizes before it, and the three public functions
 * must keep reckoning it alike.
 */
#include "music/ChordTypeLists.h"

#include "music/ChordFiler.h"

namespace tonevane {

namespace {

// An index outside the type list gives an empty name, which lets the outline end on type -1 and
// keeps a menu at its full count of captions.
std::string NameOf(const ChordFiler& filer, int type) {
    if (type < 0 || type >= static_cast<int>(filer.Types().size())) return {};
    return filer.ShortName(type);
}

ChordOutlineItem Item(const ChordFiler& filer, int indent, int type) {
    return {static_cast<std::int16_t>(indent), NameOf(filer, type),
            static_cast<std::int16_t>(type)};
}

}  // namespace

std::vector<ChordOutlineItem> ChordSelectorOutline(const ChordFiler& filer) {
    std::vector<ChordOutlineItem> items;
    struct Group {
        int size, extra;
    };
    const Group groups[] = {
        {filer.NumberMajor, 3}, {filer.NumberMinor, 1}, {filer.NumberAugmented, 0}};
    int base = 0;
    for (const Group& g : groups) {
        if (g.size > 0) {
            items.push_back(Item(filer, 1, base));
            // Folded types come before the extras because a child belongs to the level-1 item
            // above it. With 10 major types the order is 0, then 4..9 beneath it, then 1, 2, 3 at
            // the top level.
            for (int t = base + g.extra + 1; t <= base + g.size - 1; ++t) {
                items.push_back(Item(filer, 2, t));
            }
            // A group smaller than its top-level extras still shows each of its types once.
            for (int t = base + 1; t <= base + g.extra && t < base + g.size; ++t) {
                items.push_back(Item(filer, 1, t));
            }
        }
        base += g.size;
    }
    items.push_back(Item(filer, 1, filer.NumberChordTypes - 1));
    return items;
}

std::vector<std::string> ChordMenuCaptions(const ChordFiler& filer, ChordMenu menu) {
    int first = 0;
    int count = 0;
    switch (menu) {
        case ChordMenu::Major:
            count = filer.NumberMajor;
            break;
        case ChordMenu::Minor:
            first = filer.NumberMajor;
            count = filer.NumberMinor;
            break;
        case ChordMenu::Augmented:
            first = filer.NumberMajor + filer.NumberMinor;
            count = filer.NumberAugmented;
            break;
        case ChordMenu::Diminished:
            return {};
    }
    std::vector<std::string> captions;
    for (int i = 0; i < count; ++i) captions.push_back(NameOf(filer, first + i));
    return captions;
}

// Undoes the numbering of ChordMenuCaptions: with 10 major types, item 2 of the Minor menu is type
// 12. The item is not checked against the group's size.
std::int16_t ChordTypeOfMenuItem(const ChordFiler& filer, ChordMenu menu, int item) {
    switch (menu) {
        case ChordMenu::Major:
            return static_cast<std::int16_t>(item);
        case ChordMenu::Minor:
            return static_cast<std::int16_t>(filer.NumberMajor + item);
        case ChordMenu::Augmented:
            return static_cast<std::int16_t>(filer.NumberMajor + filer.NumberMinor + item);
        case ChordMenu::Diminished:
            break;
    }
    // The diminished type follows the three groups, whatever the item. It matches the outline's
    // last entry when exactly one type follows them.
    return static_cast<std::int16_t>(filer.NumberMajor + filer.NumberMinor + filer.NumberAugmented);
}

}  // namespace tonevane
