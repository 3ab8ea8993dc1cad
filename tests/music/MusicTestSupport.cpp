/*
 * Provides the music tests with a listener that logs calls as text and a generator of small
 * chord-type files. The overrides here append to one shared log, so a test can check order across
 * different kinds of call.
 */
#include "music/MusicTestSupport.h"

#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "base/ProgramFolder.h"
#include "support/TestHome.h"

namespace tonevane::test {

namespace {

// One private program folder for the whole test run; the string table reads it once.
[[maybe_unused]] const bool kHome = test::OneProgramFolderForTheRun();

}  // namespace

std::string ShippedChordTypes() { return ProgramFile("\\Chords.INI"); }

void RecordingChordListener::CheckRootMenuItem(int item, bool checked) {
    calls.push_back((checked ? "tick " : "untick ") + std::to_string(item));
}
void RecordingChordListener::EnableFileChoice(bool enable) {
    calls.push_back(enable ? "save items on" : "save items off");
}
void RecordingChordListener::CancelChordNotes() { calls.push_back("cancel notes"); }
// Empties only the current list; the log keeps the earlier additions.
void RecordingChordListener::ClearFoundChords() {
    calls.push_back("list clear");
    listLines.clear();
}
void RecordingChordListener::AddFoundChord(const std::string& line) {
    calls.push_back("list add " + line);
    listLines.push_back(line);
}
void RecordingChordListener::WriteNotes(bool success) {
    calls.push_back(success ? "write notes on" : "write notes off");
}

std::string WriteChordTypes(const std::filesystem::path& folder,
                            const std::vector<std::string>& typeLines) {
    const auto path = folder / "Chords.INI";
    // Truncates an earlier file in the same folder, which must already exist because ofstream
    // creates no directories.
    std::ofstream out(path);
    out << "[Total Chords]\nTotal=" << typeLines.size() << "\nNumMajor=" << typeLines.size()
        << "\nNumMinor=0\nNumAugmented=0\nNumDiminished=0\n[Chord Types]\n";
    // Type keys start at 0, while notes and intervals run from 1 to 12.
    for (std::size_t i = 0; i < typeLines.size(); ++i) out << i << "=" << typeLines[i] << "\n";
    out << "[Notes]\n";
    // Semitones up from A: key 4 is C, key 11 is G.
    const char* notes[] = {"A", "Bb", "B", "C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab"};
    for (int n = 1; n <= 12; ++n) out << n << "=" << notes[n - 1] << "\n";
    out << "[Intervals]\n";
    // Key d lies d - 1 semitones above the root, so 8 is the 5th.
    const char* intervals[] = {"Root", "b9",  "9th", "b3rd", "3rd", "4th",
                               "b5",   "5th", "#5",  "6th",  "b7",  "7th"};
    for (int d = 1; d <= 12; ++d) out << d << "=" << intervals[d - 1] << "\n";
    // The stream's destructor flushes the file before the caller can open it.
    return path.string();
}

}  // namespace tonevane::test
