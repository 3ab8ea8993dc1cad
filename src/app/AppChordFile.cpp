/*
 * Joins the opening and saving of chord files to the running program. The file commands each build
 * a SequenceSaverClass on this object and leave the work to it; the other methods are the saver's
 * way to the program, giving it the chords, sequence, picks, tempo, capo and tuning, and the steps
 * that empty, refill and show them. Shared objects are looked up in AppContext when needed. MIDI
 * export uses no saver: it asks for a path, builds the file's content in memory and writes it in
 * one call.
 */
#include "app/AppChordFile.h"

#include <cerrno>

#include "app/AppStrumHost.h"
#include "app/AppTunerHost.h"
#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/ErrorClass.h"
#include "base/PrivateProfile.h"
#include "base/ProgramFolder.h"
#include "chordfile/ChordFile.h"
#include "frame/AppContext.h"
#include "frame/Task.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "guitar/ui/TunerPanel.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "sound/MCI.h"
#include "sound/SequenceExport.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumOutline.h"
#include "strums/StrumPanelController.h"
#include "strums/ui/StrumPanel.h"
#include "tasks/ChordStoring.h"
#include "tasks/ChordTaskEnv.h"

namespace tonevane {

namespace {
constexpr const char* kExportTitle = "Export MIDI";
constexpr const char* kExportFilter = "MIDI files(*.mid)|*.mid";
}  // namespace

AppChordFile::AppChordFile(AppContext& ctx, TunerWiring& tuner, StrumPanelWiring& strums,
                           ChordTaskEnv& tasks, std::function<void()> updateTitle)
    : m_ctx(ctx),
      m_tuner(tuner),
      m_strums(strums),
      m_tasks(tasks),
      m_updateTitle(std::move(updateTitle)) {}

// 0 retrieves and 1 saves; any other number, even a negative one, means Save As.
void AppChordFile::FileChoice(int choice) {
    SequenceSaverClass saver(*this);
    if (choice == 0) {
        saver.Retrieve();
    } else if (choice == 1) {
        saver.Save();
    } else {
        saver.SaveAs();
    }
}

void AppChordFile::Lessons() {
    SequenceSaverClass saver(*this);
    saver.Retrieve(true);
}

void AppChordFile::Save() {
    SequenceSaverClass saver(*this);
    saver.Save();
}

void AppChordFile::Open(const std::string& path) {
    SequenceSaverClass saver(*this);
    saver.OpenPath(path, false);
}

bool AppChordFile::Closing() {
    SequenceSaverClass saver(*this);
    return saver.OfferSaveBeforeClosing();
}

void AppChordFile::ExportMidi() {
    SequenceClass& sequence = Sequence();
    FileDialogRequest request;
    request.title = kExportTitle;
    request.filter = kExportFilter;
    request.defaultExt = "mid";
    // The dialog is asked to confirm overwriting, since nothing after it asks again.
    request.flags = kFilePathMustExist | kFileHideReadOnly | kFileOverwritePrompt;
    const std::optional<std::string> path = DialogService().SaveFile(request);
    // A cancelled dialog and an empty path both end the export without a message.
    if (!path || path->empty()) return;
    const MCI& mci = m_ctx.Get<MCI>();
    const std::string file =
        SequenceMidiFile(Chords(), sequence, Picks(), mci.InstrumentType, mci.MidiVolume);
    // Cleared so that a code left by some earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    if (!WriteFileAtomically(*path, file)) {
        RunError error = FileError(errno, *path);
        // If errno yields no error, the failed write is still reported, as a device error naming
        // the path.
        if (!error) error = RunError{kErrorDeviceIo, "The MIDI file cannot be written: " + *path};
        ErrorClass::ErrorMessage(error);
    }
}

ChordObject& AppChordFile::Chords() { return m_ctx.Get<ChordObject>(); }
SequenceClass& AppChordFile::Sequence() { return m_ctx.Get<SequenceClass>(); }
PickSequenceClass& AppChordFile::Picks() { return m_ctx.Get<PickSequenceClass>(); }
StrumOutline& AppChordFile::Outline() { return m_ctx.Get<StrumOutline>(); }
// This is the scroll bar's position, the same value ShowTempo puts back, not a tempo.
int AppChordFile::TempoScroll() { return m_strums.Controller().HScroll1(); }
int AppChordFile::CapoFret() { return m_ctx.Get<FretboardModel>().CapoFretPosition(); }

OpenStringTable AppChordFile::Tuning() {
    OpenStringTable tuning{};
    const FretboardModel& fretboard = m_ctx.Get<FretboardModel>();
    // Entries count from 1, and entry 0 stays zero. Entry 7 is not a string's note: ApplyTuning
    // uses it as the index in the tuning list.
    for (int i = 1; i <= 7; ++i) tuning[i] = fretboard.OpenString(i);
    return tuning;
}

bool AppChordFile::SequencerIsCurrent() {
    return m_ctx.Dispatcher().CurrentTaskNumber == kTaskSequencer;
}

void AppChordFile::EmptySequencerGrid() {
    Task* task = m_ctx.Dispatcher().CurrentTask();
    // Does nothing when there is no current task or the task has no chords to delete.
    if (task && task->HasDeleteChords()) task->DeleteChords();
}

void AppChordFile::SetOpeningChordFile(bool on) { m_tasks.OpeningChordFile = on; }

void AppChordFile::DeleteAllStoredChords() { ChordStoring(m_tasks).DeleteAll(); }

void AppChordFile::ShowStoredChord(int slot) {
    ChordStoring(m_tasks).DisplaySavedChord(slot, false);
}

void AppChordFile::ShowTempo(int tempoScroll) {
    // The delays in the file are already scaled by this tempo: the bar moves, they stay.
    PickSequenceClass& picks = Picks();
    // Must be true before the bar moves, so that whatever the move sets off sees it. It ends false
    // whatever it was on entry.
    picks.StrumChange = true;
    m_strums.Controller().SetHScroll1(tempoScroll);
    picks.StrumChange = false;
}

void AppChordFile::ApplyTuning(int capo, const OpenStringTable& tuning) {
    AppTunerHost& host = m_tuner.Host();
    FretboardModel& fretboard = m_ctx.Get<FretboardModel>();
    for (int i = 1; i <= 7; ++i) {
        // The notes go to both the fretboard and the host's saved tuning, and must be there before
        // the list entry is chosen below, since Custom keeps what it finds.
        fretboard.SetOpenString(i, tuning[i]);
        host.SetSavedTuning(i, tuning[i]);
    }
    fretboard.SetCapoFretPosition(static_cast<int16_t>(capo));
    // Choosing the list entry applies it (a preset sets its notes; Custom keeps the file's).
    host.SetTuningListIndex(tuning[7]);
    // Comes after the fret has been set on the fretboard model, so the capo is placed for the
    // file's fret and not the previous one.
    m_tuner.PositionCapo();
    m_tuner.Controls().ReleaseTuner();
}

void AppChordFile::ShowSequencer() {
    TaskDispatcher& dispatcher = m_ctx.Dispatcher();
    // Until the program has its sequencer, the stored chords are the nearest view of what was
    // opened.
    const int16_t task = dispatcher.HasTaskFactory(kTaskSequencer) ? kTaskSequencer : kTaskStored;
    if (dispatcher.CurrentTaskNumber == task && dispatcher.CurrentTask()) {
        // The task is already on show, so it is initialized again in place to take up the newly
        // opened chords.
        dispatcher.CurrentTask()->Initialize();
    } else {
        // Tabs count from 0 and tasks from 1, so task 3 would be tab 2.
        m_tasks.SetTaskTab(task - 1);
    }
}

void AppChordFile::ShowNotes(const std::string& notes) {
    m_ctx.Get<ExpertClass>().MainMessage(notes, false);
}

void AppChordFile::UpdateTitle() {
    // Calling an empty std::function throws, so an object built without a title callback skips
    // this step.
    if (m_updateTitle) m_updateTitle();
}

std::string AppChordFile::LessonsFolder() { return ProgramFile(kLessonsFolder); }

}  // namespace tonevane
