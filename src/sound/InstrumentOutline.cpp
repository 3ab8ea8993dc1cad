/*
 * Reads programme names from the "General MIDI" section of a patch file and checks that file for
 * gaps. ReadInstrumentOutline builds the list without reporting anything, while CheckPatchFile
 * returns one text per fault, and an empty result means none was found.
 */
#include "sound/InstrumentOutline.h"

#include <filesystem>
#include <set>

#include "base/PrivateProfile.h"
#include "base/TrimAtNull.h"

namespace tonevane {

std::vector<InstrumentItem> ReadInstrumentOutline(const std::string& patchFile) {
    std::vector<InstrumentItem> items;
    const auto add = [&](int program, int indent) {
        // The key is asked for with a leading blank, which the lookup ignores.
        const std::string name = TrimAtNull(
            GetPrivateProfileString("General MIDI", " " + std::to_string(program), "", patchFile));
        // Ids count from 1 in list order, not by programme: 24 gets id 1 and programme 1 gets id
        // 17. A missing name leaves an empty string, so the list still has 127 items.
        items.push_back({static_cast<int>(items.size()) + 1, indent, program, name});
    };
    for (int p = 24; p <= 39; ++p) add(p, 1);
    for (int p = 1; p <= 23; ++p) add(p, 2);
    for (int p = 40; p <= 127; ++p) add(p, 2);
    return items;
}

std::vector<std::string> CheckPatchFile(const std::string& patchFile) {
    std::vector<std::string> faults;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(patchFile, ec)) {
        faults.push_back(patchFile + ": missing");
        return faults;
    }
    const auto keys = GetPrivateProfileKeys("General MIDI", patchFile);
    // Returning here gives one fault instead of 127 missing names.
    if (keys.empty()) {
        faults.push_back(patchFile + ": no section [General MIDI]");
        return faults;
    }
    std::set<int> programs;
    for (const auto& key : keys) {
        const bool digits =
            !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
        // A key that is not all digits becomes -1 and so fails the range check below.
        const long program = digits ? LeadingNumber(key) : -1;
        if (program < 1 || program > 127) {
            faults.push_back(patchFile + ": key \"" + key + "\" is no programme 1..127");
            continue;
        }
        programs.insert(static_cast<int>(program));
    }
    for (int p = 1; p <= 127; ++p) {
        // A key with an empty value is reported just like an absent one.
        if (!programs.count(p) ||
            GetPrivateProfileString("General MIDI", std::to_string(p), "", patchFile).empty()) {
            faults.push_back(patchFile + ": programme " + std::to_string(p) + " has no name");
        }
    }
    return faults;
}

}  // namespace tonevane
