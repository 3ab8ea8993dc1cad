// tonevane-data: look at the program's data files from the command line.
#include <cstdio>
#include <string>

#include "Commands.h"

using namespace tonevane::data_command;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tonevane-data COMMAND [ARGS]\n");
    for (const auto& c : Commands()) {
        std::fprintf(stderr, "  %-12s %-32s %s\n", c.name, c.usage, c.summary);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string name = argv[1];
    // The command's own arguments start after its name. The argc test above keeps this range
    // valid; with no further arguments it is empty.
    Args args(argv + 2, argv + argc);
    for (const auto& c : Commands()) {
        // Names must match exactly, and the command's result becomes the exit code.
        if (name == c.name) return c.run(args);
    }
    return Usage();
}
