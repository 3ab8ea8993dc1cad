// guitar-check [NAME]: the files of a guitar in the program folder (default "\ovat").
#include <cstdio>

#include "Commands.h"
#include "guitar/GuitarCheck.h"

namespace tonevane::data_command {

int RunGuitarCheck(const Args& args) {
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: tonevane-data guitar-check [NAME]\n");
        return 2;
    }
    std::string name = args.empty() ? "\\ovat" : args[0];
    if (name.empty() || (name[0] != '\\' && name[0] != '/')) name = "\\" + name;
    const auto faults = CheckGuitarFiles(name);
    for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
    if (!faults.empty()) return 1;
    std::printf("guitar %s: geometry and pictures are usable\n", name.c_str());
    return 0;
}

}  // namespace tonevane::data_command
