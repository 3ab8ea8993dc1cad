/*
 * Holds the one table that ties each subcommand's name, argument text and summary to the function
 * that runs it. The functions are defined in the command sources and declared here by hand, so a
 * parameter list that differs from the definition shows up only at link time. The program's entry
 * point searches this table and prints its usage list from it, in table order.
 */
#include "Commands.h"

namespace tonevane::data_command {

// Declarations of each subcommand's entry point; add yours here and in the table.
int RunTypes(const Args& args);
int RunName(const Args& args);
int RunCheck(const Args& args);
int RunText(const Args& args);
int RunStrumCheck(const Args& args);
int RunShapes(const Args& args);
int RunBookCheck(const Args& args);
int RunGuitarCheck(const Args& args);
int RunPatchCheck(const Args& args);

const std::vector<Command>& Commands() {
    static const std::vector<Command> table = {
        {"types", "", "the chord types: index, short, long name, mask, record", RunTypes},
        {"name", "F1..F6 [--preset P] [--capo C]", "name the chord of six frets", RunName},
        {"check", "", "check the data files of the program folder", RunCheck},
        {"text", "N", "print text N of the string table", RunText},
        {"strum-check", "[FILE...]", "check STRUM.INI and CUSTOM.INI", RunStrumCheck},
        {"shapes", "ROOT TYPE", "the five chord-book shapes of a chord", RunShapes},
        {"book-check", "", "check every shape of chords.dat", RunBookCheck},
        {"guitar-check", "[NAME]", "check a guitar's geometry and pictures", RunGuitarCheck},
        {"patch-check", "[FILE]", "check PATCH.INI, the instrument names", RunPatchCheck},
    };
    return table;
}

}  // namespace tonevane::data_command
