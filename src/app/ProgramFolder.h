#pragma once
// The program folder: the folder that holds Chords.INI and the other shipped data files.
#include <string>

namespace tonevane {

// TONEVANE_HOME when set; else the executable's folder when it holds Chords.INI; else
// ../share/tonevane beside the executable.
std::string ProgramFolder();

// Program folder + "/" + name. A leading "\" or "/" of name is dropped (the data files name
// themselves like "\Chords.INI"). When the exact name is missing, a case-insensitive match in
// the folder is used, so data made on other systems loads.
std::string ProgramFile(const std::string& name);

// The folder where files the user changes live (CUSTOM.INI): the program folder when it is
// writable, else the per-user data folder (~/.local/share/tonevane), into which the shipped file
// is copied on first use.
std::string WritableProgramFile(const std::string& name);

}  // namespace tonevane
