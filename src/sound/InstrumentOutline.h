#pragma once
// The MIDI dialog's instrument outline, read from PATCH.INI: the guitar and bass programmes
// 24..39 at the top level, every other programme under the last of them (39).
#include <string>
#include <vector>

namespace tonevane {

struct InstrumentItem {
    int position = 0;  // from 1; position 0 precedes the instruments
    int indent = 1;
    int program = 0;   // the item's data: the General MIDI programme sent
    std::string text;  // the name read ("" when PATCH.INI lacks it)
};

// Reads section "General MIDI" of `patchFile` (program folder + "/PATCH.INI" in the program).
std::vector<InstrumentItem> ReadInstrumentOutline(const std::string& patchFile);

// What is wrong with a PATCH.INI, one line a fault ("" faults: the file is sound): a missing
// file or section, programmes 1..127 without a name, keys that are no programme 1..127.
std::vector<std::string> CheckPatchFile(const std::string& patchFile);

}  // namespace tonevane
