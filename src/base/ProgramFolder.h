#pragma once
// The program folder: the folder that holds Chords.INI and the other shipped data files.
#include <string>
#include <vector>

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

// The files without which the program shows no texts, no chord types or no chord shapes
// (Strings.txt, Chords.INI, chords.dat) that the program folder lacks, by name.
std::vector<std::string> MissingProgramFiles();

// A message naming those files and the folder they were looked for in; empty when none is
// missing. In English, since the string table may be what is missing.
std::string MissingProgramFilesMessage();

}  // namespace tonevane
