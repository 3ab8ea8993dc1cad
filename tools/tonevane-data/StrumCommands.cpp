// strum-check: the strum files of the program folder (or the files named) checked line by line.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "base/ProgramFolder.h"
#include "strums/StrumFile.h"
#include "strums/StrumFileCheck.h"

namespace tonevane::data_command {

int RunStrumCheck(const Args& args) {
    std::vector<std::string> files = args;
    // Files named on the command line replace this pair instead of adding to it.
    if (files.empty()) files = {ProgramFile("STRUM.INI"), ProgramFile("CUSTOM.INI")};
    for (const auto& file : files) {
        // All names are looked at before the first file is checked, so a stray option gives the
        // usage line and no partial output. A file whose name starts with a dash can be given as
        // ./-name.
        if (!file.empty() && file[0] == '-') {
            std::fprintf(stderr, "usage: tonevane-data strum-check [FILE...]\n");
            return 2;
        }
    }
    int problems = 0;
    for (const auto& file : files) {
        const auto found = CheckStrumFile(file);
        for (const auto& line : found) std::printf("%s\n", line.c_str());
        // Each line found counts as one problem, and the total over all files sets the exit code.
        problems += static_cast<int>(found.size());
        if (found.empty()) {
            std::printf("%s: %d strums, no problems\n", file.c_str(), ReadStrumCount(file));
        }
    }
    return problems == 0 ? 0 : 1;
}

}  // namespace tonevane::data_command
