#include "Commands.h"

namespace tonevane::data_command {

// Declarations of each subcommand's entry point; add yours here and in the table.

const std::vector<Command>& Commands() {
    static const std::vector<Command> table = {
    };
    return table;
}

}  // namespace tonevane::data_command
