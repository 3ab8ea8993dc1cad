// tonevane-data patch-check [FILE]: the General MIDI instrument names of the MIDI dialog.
#include <cstdio>

#include "Commands.h"
#include "base/ProgramFolder.h"
#include "sound/InstrumentOutline.h"

namespace tonevane::data_command {

int RunPatchCheck(const Args& args) {
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: tonevane-data patch-check [FILE]\n");
        return 2;
    }
    const std::string file = args.empty() ? ProgramFile("\\PATCH.INI") : args[0];
    const auto faults = CheckPatchFile(file);
    for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
    if (faults.empty()) std::printf("%s: 127 programmes named\n", file.c_str());
    return faults.empty() ? 0 : 1;
}

}  // namespace tonevane::data_command
