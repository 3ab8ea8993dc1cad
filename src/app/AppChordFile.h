#pragma once
// The chord files put into the running program: the chord-file port over the shared objects,
// the tuner, the strum panel and the chord tasks, and the File menu's commands that use it.
#include <functional>
#include <string>

#include "chordfile/SequenceSaverClass.h"

namespace tonevane {

class AppContext;
class ChordTaskEnv;
class StrumPanelWiring;
class TunerWiring;

class AppChordFile : public ChordFilePort {
  public:
    AppChordFile(AppContext& ctx, TunerWiring& tuner, StrumPanelWiring& strums, ChordTaskEnv& tasks,
                 std::function<void()> updateTitle);

    // File > Open (0), Save (1), Save As (2); Help > Lessons; the stored-chords task's save.
    void FileChoice(int choice);
    void Lessons();
    void Save();
    // Opens path without the file dialog (a file named on the command line).
    void Open(const std::string& path);
    // Before the main window closes; false: the user chose to stay.
    bool Closing();
    // File > Export MIDI: the sequence once through, as the player plays it.
    void ExportMidi();

    ChordObject& Chords() override;
    SequenceClass& Sequence() override;
    PickSequenceClass& Picks() override;
    StrumOutline& Outline() override;
    int TempoScroll() override;
    int CapoFret() override;
    OpenStringTable Tuning() override;
    bool SequencerIsCurrent() override;
    void EmptySequencerGrid() override;
    void SetOpeningChordFile(bool on) override;
    void DeleteAllStoredChords() override;
    void ShowStoredChord(int slot) override;
    void ShowTempo(int tempoScroll) override;
    void ApplyTuning(int capo, const OpenStringTable& tuning) override;
    void ShowSequencer() override;
    void ShowNotes(const std::string& notes) override;
    void UpdateTitle() override;
    std::string LessonsFolder() override;

  private:
    AppContext& m_ctx;
    TunerWiring& m_tuner;
    StrumPanelWiring& m_strums;
    ChordTaskEnv& m_tasks;
    std::function<void()> m_updateTitle;
};

}  // namespace tonevane
