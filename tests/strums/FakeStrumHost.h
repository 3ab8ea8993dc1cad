/*
 * FakeStrumHost hands the panel references to objects it owns: pick store, strummer, placement,
 * player and window. The player and the window write into the host's own log vector, so their
 * calls and the host's stand in one list in the order they were made, which Logged searches.
 * RecordingPlacement keeps no log; its public fields are set by a test beforehand and read
 * afterwards. The strummer alone comes and goes during a test, built on first use and dropped by
 * ReleaseStrummer.
 */
#pragma once
// A strum panel host without windows over the real chord store and fretboard model: it keeps the
// sequence as plain values and writes every call the panel makes to the world into a log.
#include <memory>
#include <string>
#include <vector>

#include "frame/MainWindowPort.h"
#include "guitar/FretboardModel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumPanelHost.h"
#include "strums/StrummerClass.h"

namespace tonevane::test {

// The sequence's cells and List1 as the pick store sees them.
class RecordingPlacement : public StrumPlacementHost {
  public:
    struct Cell {
        int strumChoice = 0;
        int limit = 0;
    };
    bool active = false;
    int start = 0;
    int finish = 0;
    int last = 0;
    // Stays -1 until SetCurrentCell is called, so a test can tell "never set" from cell 0.
    int current = -1;
    std::vector<Cell> cells = std::vector<Cell>(1);
    struct Item {
        std::string text;
        int data;
    };
    std::vector<Item> list1;

    bool SequencerActive() const override { return active; }
    int SelectionStart() const override { return start; }
    int SelectionFinish() const override { return finish; }
    int LastCell() const override { return last; }
    // Grows the row on demand, and skipped cells keep zeros: with one cell, SetCellStrum(3, 5, 8)
    // makes four, of which 1 and 2 hold {0, 0}. The cell must not be negative, and last is not
    // moved along.
    void SetCellStrum(int cell, int strumChoice, int limit) override {
        if (cell >= static_cast<int>(cells.size())) cells.resize(cell + 1);
        cells[cell] = {strumChoice, limit};
    }
    void SetCurrentCell(int cell) override { current = cell; }
    int List1Count() const override { return static_cast<int>(list1.size()); }
    void List1AddItem(int index, const std::string& text, int itemData) override {
        // An index past the end appends instead of running off the list. A negative one turns into
        // a huge unsigned number and appends too.
        const auto at = std::min<std::size_t>(static_cast<std::size_t>(index), list1.size());
        list1.insert(list1.begin() + static_cast<long>(at), Item{text, itemData});
    }
    void List1Clear() override { list1.clear(); }
};

class FakePlayer : public StrumPlayer {
  public:
    // Holds the log by reference, so the vector must outlive the player.
    explicit FakePlayer(std::vector<std::string>& log) : m_log(log) {}
    bool toggle = false;
    bool MIDIToggle() const override { return toggle; }
    void SetMIDIToggle(bool on) override { toggle = on; }
    // Flips before logging, so the line names the state just entered. SetMIDIToggle changes the
    // same flag without a line.
    void StartStopStrum() override {
        toggle = !toggle;
        m_log.push_back(toggle ? "StartStopStrum start" : "StartStopStrum stop");
    }
    void PlayNote(int note, bool on) override {
        m_log.push_back("PlayNote " + std::to_string(note) + (on ? " on" : " off"));
    }

  private:
    std::vector<std::string>& m_log;
};

// The main window as the strum panel uses it, writing into the host's log.
class LoggingWindow : public MainWindowPort {
  public:
    explicit LoggingWindow(std::vector<std::string>& log) : m_log(log) {}

    void PositionGuitar() override { m_log.push_back("PositionGuitar"); }
    void EnableTaskEditing(bool on) override { Enable("TaskEditing", on); }
    void EnableRootChoice(bool on) override { Enable("RootChoice", on); }
    void EnableChordChoice(bool on) override { Enable("ChordChoice", on); }
    void EnableSetup(bool on) override { Enable("Setup", on); }
    void EnableTaskChoice(bool on) override { Enable("TaskChoice", on); }
    void EnableFileChoice(bool on) override { Enable("FileChoice", on); }
    void EnableOpenPrint(bool on) override { Enable("OpenPrint", on); }
    // This call and VisibleControls leave no line, so a test cannot tell from the log whether they
    // were made.
    void ShowAllChordButtons(bool) override {}
    void VisibleControls(bool, bool, bool, bool, std::int16_t) override {}
    void ClearChordHeading() override { m_log.push_back("ClearChordHeading"); }
    void PressRootButton(int index) override {
        m_log.push_back("PressRootButton " + std::to_string(index));
    }
    void PressStringButton(int index) override {
        m_log.push_back("PressStringButton " + std::to_string(index));
    }
    void WriteNotes(bool known) override {
        m_log.push_back(known ? "WriteNotes 1" : "WriteNotes 0");
    }

  private:
    // Puts switch calls into one form: Enable("Setup", true) logs "EnableSetup 1".
    void Enable(const std::string& what, bool on) {
        m_log.push_back("Enable" + what + (on ? " 1" : " 0"));
    }
    std::vector<std::string>& m_log;
};

class FakeStrumHost : public StrumPanelHost {
  public:
    // The body runs once every member is built, so the root is set on a chord store that already
    // has its filer.
    FakeStrumHost() : player(log), window(log) { chords.SetRoot(4); }
    static constexpr int kStandard[7] = {0, 8, 13, 18, 23, 27, 32};

    std::vector<std::string> log;
    // The filer must stay above chords, and both above fretboard: members are built in this order
    // and the later ones take references to the earlier.
    ChordFiler filer;
    ChordObject chords{filer};
    FretboardModel fretboard{chords, filer};
    std::unique_ptr<PickSequenceClass> picks = std::make_unique<PickSequenceClass>();
    // Null until Strummer() is first called and again after ReleaseStrummer, so a test reading it
    // directly must come after a use.
    std::unique_ptr<StrummerClass> strummer;
    int strummerReleases = 0;
    RecordingPlacement placement;
    FakePlayer player;
    LoggingWindow window;
    // Not owned. A test that needs the editor points this at its own object, as the StrumEditor
    // fixture does.
    StrumEditorLink* editor = nullptr;

    int task = 1;
    int closedWidth = 1215;
    int panelWidth = 1215;
    std::vector<int> msgBoxAnswers;
    std::string tutorialTips;

    // Whether a message starting with text was logged.
    bool Logged(const std::string& text) const {
        // rfind from position 0 can only match at the start of a line, so "EnableSetup" finds both
        // "EnableSetup 1" and "EnableSetup 0", but "Setup" finds neither.
        for (const auto& line : log)
            if (line.rfind(text, 0) == 0) return true;
        return false;
    }

    PickSequenceClass& Picks() override { return *picks; }
    StrummerClass& Strummer() override {
        if (!strummer) strummer = std::make_unique<StrummerClass>();
        return *strummer;
    }
    // References handed out by Strummer() die here, and the next call builds a fresh object. The
    // counter rises even when there was nothing to release.
    void ReleaseStrummer() override {
        strummer.reset();
        ++strummerReleases;
    }
    StrumPlacementHost& Placement() override { return placement; }
    StrumPlayer& Player() override { return player; }
    ChordObject& Chords() override { return chords; }
    FretboardModel& Fretboard() override { return fretboard; }
    MainWindowPort& Window() override { return window; }
    StrumEditorLink* Editor() override { return editor; }

    int CurrentTask() const override { return task; }
    // Read from the placement, so both interfaces give the panel the same answer.
    bool SequencerActive() const override { return placement.active; }
    void ProcessEvents() override {}
    void RaiseStrumCommand() override { log.push_back("RaiseStrumCommand"); }
    void InitializeCurrentTask() override { log.push_back("InitializeCurrentTask"); }

    int ClosedPanelWidth() const override { return closedWidth; }
    void SetPanelWidth(int twips) override { panelWidth = twips; }
    void MoveGuitarBesidePanel(int twips) override {
        log.push_back("MoveGuitarBesidePanel " + std::to_string(twips));
    }
    void KeepShownChordInView() override { log.push_back("KeepShownChordInView"); }
    void EnableSequencerWindow(bool on) override { Enable("SequencerWindow", on); }

    void MakeFreeCellCurrent() override { log.push_back("MakeFreeCellCurrent"); }

    void TutorialInit(const std::string& idList, int helpContext) override {
        tutorialTips = idList;
        log.push_back("TutorialInit " + idList + " " + std::to_string(helpContext));
    }
    void RollHelp() override {}
    // Answers 1 at once whatever buttons the flags ask for; flags, title and text go into one log
    // line.
    int MsgBox(const std::string& text, int flags, const std::string& title) override {
        log.push_back("MsgBox " + std::to_string(flags) + " " + title + " | " + text);
        return 1;
    }

  private:
    void Enable(const std::string& what, bool on) {
        log.push_back("Enable" + what + (on ? " 1" : " 0"));
    }
};

}  // namespace tonevane::test
