#pragma once
// Shared pieces of the music tests: a program folder for the whole run, a listener that records
// the window side of the chord store, and small chord-type files written on the fly.
#include <filesystem>
#include <string>
#include <vector>

#include "music/ChordObjectListener.h"

namespace tonevane::test {

// The shipped Chords.INI of the private program folder the tests run against.
std::string ShippedChordTypes();

// Records each call as one line: "untick 3", "tick 4", "save items on", "cancel notes",
// "list clear", "list add C Major", "write notes on".
class RecordingChordListener : public ChordObjectListener {
  public:
    int task = 3;
    std::vector<std::string> calls;
    std::vector<std::string> listLines;  // List1 as it stands

    void CheckRootMenuItem(int item, bool checked) override;
    void EnableFileChoice(bool enable) override;
    void CancelChordNotes() override;
    void ClearFoundChords() override;
    void AddFoundChord(const std::string& line) override;
    void WriteNotes(bool success) override;
    int CurrentTask() const override { return task; }
};

// Writes a chord-type file holding typeLines as keys 0.. (all counted as major types, so the
// file reads whole), the usual note names and interval names; returns its path.
std::string WriteChordTypes(const std::filesystem::path& folder,
                            const std::vector<std::string>& typeLines);

}  // namespace tonevane::test
