/*
 * Holds the strums as one flat list and loads it from two INI files. Loading appends the preset
 * file's sections and then the custom file's, so with 40 presets position 42 is section "2" of the
 * custom file. The counts are overwritten while items are appended, so an outline that already has
 * items needs Clear first.
 */
#include "strums/StrumOutline.h"

#include <algorithm>

#include "base/PrivateProfile.h"
#include "base/ProgramFolder.h"
#include "base/TrimAtNull.h"
#include "strums/StrumFile.h"

namespace tonevane {

void StrumOutline::Clear() {
    m_items.clear();
    m_listIndex = -1;
    PresetStrumCount = 0;
    CustomStrumCount = 0;
}

void StrumOutline::AddItem(const std::string& text, int indent, long itemData) {
    m_items.push_back({text, indent, itemData});
}

std::string StrumOutline::List(int position) const {
    return Has(position) ? m_items[position].Text : std::string();
}

int StrumOutline::Indent(int position) const {
    return Has(position) ? m_items[position].Indent : 0;
}

long StrumOutline::ItemData(int position) const {
    return Has(position) ? m_items[position].ItemData : 0;
}

void StrumOutline::SetItemData(int position, long data) {
    if (Has(position)) m_items[position].ItemData = data;
}

// Any position outside the list drops the selection to -1 instead of keeping the old one, so
// asking for 0 in an empty outline selects nothing.
void StrumOutline::SetListIndex(int position) { m_listIndex = Has(position) ? position : -1; }

void StrumListClass::FillStrumTypeList(StrumOutline& outline) {
    FillStrumTypeList(outline, ProgramFile("STRUM.INI"), WritableProgramFile("CUSTOM.INI"));
}

void StrumListClass::FillStrumTypeList(StrumOutline& outline, const std::string& presetFile,
                                       const std::string& customFile) {
    int* counts[] = {&outline.PresetStrumCount, &outline.CustomStrumCount};
    const std::string* files[] = {&presetFile, &customFile};
    for (int f = 0; f < 2; ++f) {
        const int number = std::max(0, ReadStrumCount(*files[f]));
        // A count beyond the file's strum sections (a damaged or hand-edited "Number") lists
        // the strums that are there instead of millions of blank ones.
        int count = 0;
        for (int n = 0; n < number; ++n, ++count) {
            const std::string section = std::to_string(n);
            // Sections must run from "0" without a gap: with a count of 5 and no keys in section
            // "3", three strums are listed and section "4" is not reached.
            if (GetPrivateProfileKeys(section, *files[f]).empty()) break;
            const long indent = GetPrivateProfileInt(section, "Indent", 0, *files[f]);
            const std::string title =
                TrimAtNull(GetPrivateProfileString(section, "Title", "", *files[f]));
            const long attack = GetPrivateProfileInt(section, "Attack", 0, *files[f]);
            outline.AddItem(title, static_cast<int>(indent), attack);
        }
        *counts[f] = count;
    }
}

}  // namespace tonevane
