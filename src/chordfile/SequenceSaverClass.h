#pragma once
// Opens and saves chord files for the File menu, the lessons item, the stored-chords task's save
// command and the offer before closing. Window-free: the program's objects and windows are
// reached through a ChordFilePort, the questions through the dialog service.
#include <optional>
#include <string>

#include "music/TuningPresets.h"

namespace tonevane {

class ChordObject;
class PickSequenceClass;
class SequenceClass;
class StrumOutline;
struct ChordFileData;

class ChordFilePort {
  public:
    virtual ~ChordFilePort() = default;
    virtual ChordObject& Chords() = 0;
    virtual SequenceClass& Sequence() = 0;
    virtual PickSequenceClass& Picks() = 0;
    virtual StrumOutline& Outline() = 0;
    virtual int TempoScroll() = 0;
    virtual int CapoFret() = 0;
    virtual OpenStringTable Tuning() = 0;  // 1..6 open strings, 7 the preset position

    // Opening, in this order: the sequencer's grid emptied (only while it is the current task),
    // every stored chord deleted with the opening mark on, then the file's state shown.
    virtual bool SequencerIsCurrent() = 0;
    virtual void EmptySequencerGrid() = 0;
    virtual void SetOpeningChordFile(bool on) = 0;
    virtual void DeleteAllStoredChords() = 0;
    // Slot n of the chord store (already filled) drawn in the strip.
    virtual void ShowStoredChord(int slot) = 0;
    // The tempo bar moved without rescaling the delays.
    virtual void ShowTempo(int tempoScroll) = 0;
    // The capo and tuning applied to the guitar (tuning list, note table, capo bar).
    virtual void ApplyTuning(int capo, const OpenStringTable& tuning) = 0;
    // The sequencer shows the sequence: initialised again, or entered.
    virtual void ShowSequencer() = 0;
    // The tutorial box shows the notes.
    virtual void ShowNotes(const std::string& notes) = 0;
    virtual void UpdateTitle() = 0;
    // The folder the lessons ship in.
    virtual std::string LessonsFolder() = 0;
};

class SequenceSaverClass {
  public:
    explicit SequenceSaverClass(ChordFilePort& port);
    // The title follows the sequence's name once a command has ended.
    ~SequenceSaverClass();
    SequenceSaverClass(const SequenceSaverClass&) = delete;
    SequenceSaverClass& operator=(const SequenceSaverClass&) = delete;

    // With chords stored, offers to save them; true unless the offer was taken and the save did
    // not happen (then whatever would throw the chords away must stop).
    bool TestSave();
    // Saves to the current path, asking for one when there is none; true when written.
    bool Save();
    // Saves, always asking for the path.
    bool SaveAs();
    // Opens a chord file; true when one was opened. A lesson opens from the lessons folder; a
    // file opened from there gets no save path, so a Save asks where to put the user's version.
    bool Retrieve(bool lesson = false);
    // Before the main window closes: the save offer, then, when the chords were not saved after
    // all, whether to close without saving. True: close.
    bool OfferSaveBeforeClosing();

    // The file dialog; kind 1 open, 2 save. The path, or nothing when cancelled (an error other
    // than cancelling is shown).
    std::optional<std::string> ChooseChordFile(int kind, const std::string& folder = {});

    // Opens path without dialogs (Retrieve after the dialog); true when opened.
    bool OpenPath(const std::string& path, bool lesson);
    long FileCancelled = 0;

  private:
    std::string SuggestedName() const;
    ChordFilePort& m_port;
    std::string m_path;
};

}  // namespace tonevane
