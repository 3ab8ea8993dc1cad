#pragma once
// A small chord sequence, pick store and chord store for the player's tests, and listeners that
// write down what they are told.
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "sound/PlayerModel.h"
#include "sound/SoundListener.h"

namespace tonevane::test {

// The sound tests only read the shipped texts, so they point at the built program folder.
inline void UseBuiltProgramFolder() {
    if (const char* source = std::getenv("TONEVANE_DATA_SOURCE")) {
        setenv("TONEVANE_HOME", source, 0);
    }
}

struct Element {
    int strings = 1;
    double delay = 0;
    double volume = 1;
};

// The elements of one riff as the strum reader stores them: raw pick delays scaled by attack and
// tempo, then the fixed interval -(|I / T - P|) - 1.
std::vector<Element> Riff(const std::vector<int>& strings, const std::vector<double>& rawDelays,
                          const std::vector<double>& volumes, double interval, int attack,
                          double tempo);

struct Cell {
    int chordNumber = 0;
    int strumChoice = 0;
    int limit = 0;
};

struct Chord {
    std::array<int, 7> mute{0, 0, 0, 0, 0, 0, 0};
    std::array<int, 7> note{0, 8, 13, 18, 23, 27, 32};  // open strings, standard tuning
};

class TableModel : public PlayerModel {
  public:
    std::vector<Element> picks;
    std::vector<Cell> cells{Cell{}};
    std::map<int, Chord> chords{{0, Chord{}}};
    int start = 0;
    int finish = 0;
    bool active = false;
    int pointer = 0;
    int current = 0;
    int resetCount = 0;

    // Cell 0 plays `strum` (a whole strum: its last element index is the limit).
    void StrumCellZero(std::vector<Element> strum);

    int SelectionStart() override { return start; }
    int SelectionFinish() override { return finish; }
    int CurrentCell() override { return current; }
    void SetCurrentCell(int cell) override { current = cell; }
    int CellChordNumber(int cell) override { return At(cell).chordNumber; }
    int CellStrumChoice(int cell) override { return At(cell).strumChoice; }
    int CellLimit(int cell) override { return At(cell).limit; }
    bool SequencerActive() override { return active; }
    void SetCurrentPointer(int firstPick) override { pointer = firstPick; }
    double PickDelay(int element) override { return Pick(element).delay; }
    int PickString(int element) override { return Pick(element).strings; }
    double PickVolume(int element) override { return Pick(element).volume; }
    void ResetPicks() override { ++resetCount; }
    int StringMute(int string) override { return ChordOf().mute.at(string); }
    int StringNote(int string) override { return ChordOf().note.at(string); }

  private:
    Cell At(int cell) const;
    Element Pick(int element) const;
    Chord ChordOf() const;
};

// Writes every call as a line, e.g. "line 3 on", "captions Stop Strum/Stop Strum FF0000".
class RecordingListener : public SoundListener {
  public:
    std::vector<std::string> calls;
    std::array<bool, 7> lit{};

    void ShowStringLine(int string, bool visible) override;
    void SetStrumCaptions(const StrumCaptions& captions) override;
    void SetSoundMenuCaption(const std::string& caption) override;
    void EnableStrumControls(bool enabled, int style) override;
    void SetPickMarkerBlack(int element, bool black) override;
    void PositionStrumPicture() override { calls.push_back("position marker"); }
    void ShowStrumMarker(bool visible) override {
        calls.push_back(visible ? "marker shown" : "marker hidden");
    }
    void ShowPlainMessage(const std::string& text) override { calls.push_back("box " + text); }
    int Count(const std::string& prefix) const;
};

class RecordingReporter : public MidiErrorReporter {
  public:
    std::vector<std::string> boxes;
    void ShowMessage(const std::string& text, int flags, const std::string& title,
                     int helpContext) override {
        boxes.push_back(std::to_string(flags) + " \"" + title + "\" \"" + text +
                        "\" help=" + std::to_string(helpContext));
    }
};

}  // namespace tonevane::test
