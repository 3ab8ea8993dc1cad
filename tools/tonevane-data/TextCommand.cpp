// tonevane-data text N: one numbered text of the program, exactly as shipped.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "base/StringTable.h"

namespace tonevane::data_command {

int RunText(const Args& args) {
    if (args.size() != 1 || args[0].empty() ||
        args[0].find_first_not_of("0123456789") != std::string::npos || args[0].size() > 6) {
        std::fprintf(stderr, "usage: tonevane-data text N\n");
        return 2;
    }
    const int n = std::stoi(args[0]);
    if (!HasText(n)) {
        std::fprintf(stderr, "there is no text %d (texts are 16..143 and 200..378)\n", n);
        return 1;
    }
    // In quotes, so leading and trailing blanks show.
    std::printf("\"%s\"\n", Text(n).c_str());
    return 0;
}

}  // namespace tonevane::data_command
