#include "sound/InstrumentOutline.h"

#include "app/PrivateProfile.h"
#include "app/TrimAtNull.h"

namespace tonevane {

std::vector<InstrumentItem> ReadInstrumentOutline(const std::string& patchFile) {
    std::vector<InstrumentItem> items;
    const auto add = [&](int program, int indent) {
        // The key is asked for with a leading blank, which the lookup ignores.
        const std::string name = TrimAtNull(
            GetPrivateProfileString("General MIDI", " " + std::to_string(program), "", patchFile));
        items.push_back({static_cast<int>(items.size()) + 1, indent, program, name});
    };
    for (int p = 24; p <= 39; ++p) add(p, 1);
    for (int p = 1; p <= 23; ++p) add(p, 2);
    for (int p = 40; p <= 127; ++p) add(p, 2);
    return items;
}

}  // namespace tonevane
