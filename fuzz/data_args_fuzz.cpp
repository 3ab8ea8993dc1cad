// tonevane-data's arguments: any words after any command end in a result, a usage line or a
// reported fault. The commands that check the whole program folder take seconds and read no
// argument, so they are left to the tests.
#include <cstdlib>
#include <cstring>

#include "Commands.h"
#include "FuzzInput.h"

namespace {

// The commands read the program folder of the build that made this target.
const bool kHomeSet = [] {
    setenv("TONEVANE_HOME", TONEVANE_FUZZ_HOME, 0);
    return true;
}();

}  // namespace

// Fields: the command name, then its arguments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane::data_command;
    const auto fields = tonevane::fuzz::Fields(data, size);
    for (const Command& command : Commands()) {
        if (fields[0] != command.name) continue;
        if (std::strcmp(command.name, "check") == 0 ||
            std::strcmp(command.name, "book-check") == 0) {
            return 0;
        }
        const int status = command.run(Args(fields.begin() + 1, fields.end()));
        TONEVANE_FUZZ_CHECK(status >= 0 && status <= 2, "status " + std::to_string(status));
    }
    return 0;
}
