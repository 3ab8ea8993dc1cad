#pragma once
// The subcommands of tonevane-data. Each returns the process exit code:
// 0 done, 1 the data is at fault, 2 the arguments are wrong.
#include <string>
#include <vector>

namespace tonevane::data_command {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;  // arguments, for the usage line
    const char* summary;
    int (*run)(const Args& args);
};

const std::vector<Command>& Commands();

}  // namespace tonevane::data_command
