/*
 * Edits and plays the chord sequence in a grid of cells. Commands arrive through Exec, which
 * passes edits to m_editing and then refreshes the grid and the undo buttons through AfterEdit.
 * The grid reports selections, drops and keys back to this object, and CellsSelected turns them
 * into the sequence's Start, Finish and pointer, which later commands work on. m_selectionState
 * decides whether a command may act on the selection. Enter creates the view and Leave drops it;
 * m_view may also be null in between, so its uses are guarded.
 */
#include "tasks/SequencerTask.h"

#include <algorithm>

#include "base/AsciiText.h"
#include "base/ColourRef.h"
#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/ScreenScale.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"
#include "tasks/ChordStoring.h"

namespace tonevane {

namespace {

constexpr const char* kTutorialTips = "291 050 292 023 022";
constexpr std::size_t kCellNameLength = 10;
// The Limit a dropped cell gets when no strum is loaded at all.
constexpr std::int16_t kDefaultLimit = 6;
constexpr std::uint32_t kGrey = Rgb(192, 192, 192);  // the string buttons while the sequencer runs

}  // namespace

// The base class comes first, so m_env is ready for m_editing; the env parameter has been moved
// from by then and must not be used.
SequencerTask::SequencerTask(std::shared_ptr<ChordTaskEnv> env)
    : ChordTask(std::move(env)), m_editing(m_env.Sequence()) {}

SequencerTask::~SequencerTask() = default;

// ---------------------------------------------------------------- commands

void SequencerTask::Exec() {
    const int code = m_env.PendingCommand();
    if (code == kCodeLeaveTask) {
        Leave();
        m_env.SetPendingCommand(kCodeNone);
        return;
    }
    // Pasting comes before the check below because its target may lie past the last cell, where
    // the selection counts as outside and the other edits are refused.
    if (code == kCodeStore) Paste();
    if (m_selectionState == kSelectionOutside && code != kCodeEnterTask) {
        ShowSequencerTutorial(code);
        m_env.SetPendingCommand(kCodeNone);
        return;
    }
    // Shared command codes have their own meaning here: restart copies, delete-all inserts, and
    // store has already pasted above.
    switch (code) {
        case kCodeEnterTask:
            Enter();
            break;
        case kCodeListChoice:
            ApplyClickedStrum();
            break;
        case kCodeRestart:
            Copy();
            break;
        case kCodeDelete:
            DeleteChords();
            break;
        case kCodeDeleteAll:
            InsertChords();
            break;
        default:
            break;
    }
    ShowSequencerTutorial(code);
    // After every command Insert, Delete and Copy wait for a new selection.
    SetSelectionCommands(kSelectionOutside);
    m_env.SetPendingCommand(kCodeNone);
}

void SequencerTask::Enter() {
    m_env.Windows().MinimiseFretboard(true);
    m_env.Window().ShowTopPanel(false);
    m_env.Window().SetSequencerCaptions(true);
    m_env.Window().SetTabStripWhite(true);
    // The grid has to exist before Initialize, which selects cells and draws the sequence through
    // m_view. It stays hidden until the strum list is filled.
    m_view = m_env.Windows().MakeSequencerGrid(*this, *this);
    if (m_view) m_view->LayOutGrid();
    m_entered = true;
    Initialize();
    m_env.Window().SetStrumListColours(true);
    m_env.Windows().FillStrumList();
    if (m_view) {
        m_view->ShowGridWindow(true);
        m_view->ShowSequence();
    }
    // The player keeps time by the clock: the marker's move needs no calibration.
}

void SequencerTask::Initialize() {
    m_env.Expert().Init(kTutorialTips, kHelpSequencer);
    MainWindowPort& gui = m_env.Window();
    gui.EnableRootChoice(false);
    gui.EnableChordChoice(false);
    gui.ShowAllChordButtons(false);
    gui.EnableTaskChoice(true);
    gui.VisibleControls(true, true, true, true, kTrue);
    SetPaste(false);
    SetSelectionCommands(kSelectionOutside);
    m_env.Window().LockSetupControls(true);
    SequenceClass& sequence = m_env.Sequence();
    // Selects the whole sequence: the pointer on cell 1, the range from 1 to Last.
    sequence.SetPointer(1);
    sequence.Start = 1;
    sequence.Finish = sequence.Last;
    for (int string = 1; string <= 6; ++string) m_env.Window().SetStringButton(string, kGrey, true);
    sequence.Active = kTrue;
    // A chord file read meanwhile replaced the sequence: what was there cannot be undone into it.
    if (m_env.OpeningChordFile) m_editing.ClearHistory();
    UpdateUndoRedo();
    if (m_view) {
        m_view->SelectCells(0, 0);
        m_view->ShowSequence();
    }
}

void SequencerTask::Leave() {
    SequenceClass& sequence = m_env.Sequence();
    m_env.Window().ShowTopPanel(true);
    m_env.Window().ShowStripAndTabs(true);
    m_stripHidden = false;
    sequence.Active = 0;
    m_env.Window().LockSetupControls(false);
    m_env.Window().List1Clear();
    m_env.Window().SetStrumListColours(false);
    // Goes before the strum settings below, so that they reach free cell 0 and not the sequence
    // cell that was current.
    m_env.MakeWorkingChordCurrent();
    // The free cell plays the first strum whole, whatever its length.
    PickSequenceClass& picks = m_env.Context().Get<PickSequenceClass>();
    // A negative limit means there is no first strum to measure, and kDefaultLimit (6) is used; a
    // limit of 0 is kept.
    const int limit = picks.StrumLimit(0);
    sequence.SetStrumChoice(0);
    sequence.SetLimit(static_cast<std::int16_t>(limit >= 0 ? limit : kDefaultLimit));
    m_env.Windows().ApplyStrum(0);
    m_env.Window().SetTabStripWhite(false);
    m_env.Window().SetSequencerCaptions(false);
    m_selectionState = kSelectionInside;
    m_env.Window().EnablePasteButton(true);
    m_env.Window().EnableUndoRedo(false, false);
    m_env.Windows().ReleaseStrummer();
    if (m_view) {
        m_view->ShowMarker(0);
        m_view->ShowGridWindow(false);
    }
    // From here on the measures give their fallback values and the marker calls do nothing.
    m_view.reset();
    m_entered = false;
    m_env.Windows().MinimiseFretboard(false);
}

void SequencerTask::ApplyClickedStrum() {
    // CellsSelected sets this state while it moves the list to a cell's strum. A list choice
    // arriving then is no user's choice: it only resets the state, and the cell and the undo
    // history stay as they are.
    if (m_selectionState == kSettingList) {
        m_selectionState = kSelectionInside;
        return;
    }
    const int index = m_env.Window().List1ListIndex();
    // Nothing is selected in the list.
    if (index < 0) return;
    // The strum is applied by the window and not through m_editing, so the state before it is
    // taken here and recorded by hand to make the change undoable.
    const SequenceSnapshot before = m_editing.Snapshot();
    m_env.Windows().ApplyStrum(m_env.Window().List1ItemData(index));
    m_editing.Remember(before);
    UpdateUndoRedo();
}

// Common end of the edits. A result that would be too long is reported first; the grid and the
// undo buttons are refreshed either way.
void SequencerTask::AfterEdit(EditOutcome outcome) {
    if (outcome == EditOutcome::TooLong) {
        m_env.MsgBox(Text(375) + " " + std::to_string(kMaxSequenceCells) + ".", kMsgExclamation,
                     Text(376));
    }
    if (m_view) {
        m_view->SelectCells(0, 0);
        m_view->ShowSequence();
    }
    UpdateUndoRedo();
}

void SequencerTask::DeleteChords() { AfterEdit(m_editing.DeleteChords()); }

void SequencerTask::InsertChords() { AfterEdit(m_editing.InsertChords()); }

void SequencerTask::Copy() {
    m_editing.Copy();
    // The paste button follows what the copy holds, so an empty copy leaves it off.
    SetPaste(m_editing.CanPaste());
}

void SequencerTask::Paste() {
    const EditOutcome outcome = m_editing.Paste(m_pasteTarget);
    AfterEdit(outcome);
    // Only a completed paste turns the button off; after a refusal the copied cells can still be
    // pasted elsewhere.
    if (outcome == EditOutcome::Done) SetPaste(false);
}

void SequencerTask::Undo() {
    // With nothing to undo, the selection and the grid are left untouched.
    if (m_editing.Undo()) AfterEdit(EditOutcome::Done);
}

void SequencerTask::Redo() {
    if (m_editing.Redo()) AfterEdit(EditOutcome::Done);
}

void SequencerTask::UpdateUndoRedo() {
    m_env.Window().EnableUndoRedo(m_editing.CanUndo(), m_editing.CanRedo());
}

void SequencerTask::SetSelectionCommands(int state) {
    m_selectionState = state;
    m_env.Window().EnableSelectionCommands(state != kSelectionOutside);
}

void SequencerTask::SetPaste(bool on) { m_env.Window().EnablePasteButton(on); }

void SequencerTask::ShowSequencerTutorial(int code) {
    // Sets the tutorial's place for the command just run. The grid's events pass kCodeNone, which
    // just rolls the help on. The pending command is not touched here; Exec clears it itself.
    ExpertClass& expert = m_env.Expert();
    switch (code) {
        case kCodeEnterTask:
            expert.Ptr = 0;
            expert.MainMessage(Text(256), false);
            break;
        case kCodeListChoice:
            expert.Ptr = 4;
            expert.MainMessage(Text(289), false);
            break;
        case kCodeRestart:
            expert.Ptr = 4;
            expert.MainMessage(Text(349), false);
            break;
        case kCodeDelete:
            expert.Ptr = 0;
            expert.MainMessage(Text(290), true);
            break;
        case kCodeStore:
            expert.Ptr = 2;
            expert.RollHelp();
            break;
        case kCodeDeleteAll:
            expert.Ptr = 3;
            expert.MainMessage(Text(256), true);
            break;
        default:
            expert.RollHelp();
            break;
    }
}

void SequencerTask::ContextMoves(TaskControl control, int) {
    // The shared buttons do other work in this task, so it has its own tips instead of those of
    // ChordTaskTip. 0 leaves the current tip alone.
    int text = 0;
    switch (control) {
        case TaskControl::DeleteAll:
            text = 313;
            break;
        case TaskControl::Saver:
            text = 312;
            break;
        case TaskControl::Backer:
            text = 315;
            break;
        case TaskControl::Deleter:
            text = 314;
            break;
        case TaskControl::StrummerButton:
            text = 259;
            break;
        case TaskControl::Picture1:
            text = 263;
            break;
        default:
            break;
    }
    if (text) m_env.Window().ShowTip(Text(text));
}

// ---------------------------------------------------------------- the grid's events

void SequencerTask::CellsSelected(int first, int last) {
    SequenceClass& sequence = m_env.Sequence();
    // Kept even when it lies past the last cell, so that a paste can go there. Cell 0 is the free
    // cell, not part of the sequence, hence the minimum of 1.
    m_pasteTarget = std::max(1, first);
    const bool inside = m_pasteTarget <= sequence.Last;
    if (inside) {
        sequence.Start = m_pasteTarget;
        sequence.SetPointer(static_cast<std::int16_t>(sequence.Start));
    }
    // An end before Start or past Last becomes Last. With Last = 8, selecting 3 to 5 gives 3..5, 3
    // to 12 gives 3..8, and 0 to 0 gives 1..8, the whole sequence. A selection from cell 10 leaves
    // Start as it was.
    sequence.Finish = (last >= sequence.Start && last <= sequence.Last) ? last : sequence.Last;
    if (inside && sequence.Finish == sequence.Start) {
        // One cell: the list shows its strum without giving it to the cell again.
        m_selectionState = kSettingList;
        const PickSequenceClass& picks = m_env.Context().Get<PickSequenceClass>();
        m_env.Window().SetList1Index(picks.SetListIndexFromPointer(sequence.StrumChoice()));
    }
    // Has to follow the list update, since it replaces kSettingList with the real state of the
    // selection.
    SetSelectionCommands(inside ? kSelectionInside : kSelectionOutside);
    ShowSequencerTutorial(kCodeNone);
}

void SequencerTask::ChordDropped(int pictureIndex, int cell) {
    const int slot = pictureIndex + 1;
    ChordObject& chords = m_env.Chords();
    // Pictures 0 to 15 stand for slots 1 to 16. The range is tested first, so Record is not asked
    // for a slot outside it.
    if (slot < 1 || slot > 16 || chords.Record(slot).IsEmpty()) return;
    const int limit = m_env.Context().Get<PickSequenceClass>().StrumLimit(0);
    // A cell's Limit of 0 marks it empty, so a dropped chord plays at least two elements.
    const auto cellLimit =
        static_cast<std::int16_t>(limit < 0 ? kDefaultLimit : std::max(limit, 1));
    const EditOutcome outcome = m_editing.Drop(cell, static_cast<std::int16_t>(slot), 0, cellLimit);
    AfterEdit(outcome);
    // Scrolling waits until AfterEdit has redrawn the sequence, and a refused drop does not move
    // the view.
    if (outcome == EditOutcome::Done && m_view) m_view->ScrollToCell(cell);
    ShowSequencerTutorial(kCodeNone);
}

void SequencerTask::KeyPressed(SequencerKey key) {
    switch (key) {
        case SequencerKey::Space:
            StartStopPlaying();
            break;
        case SequencerKey::Delete:
            // Goes through the dispatcher and not straight to the edit, so that Exec also updates
            // the tutorial and the selection state. Without a selection inside the sequence the
            // key is ignored.
            if (m_selectionState == kSelectionInside)
                m_env.Dispatcher().ExecCurrentTask(kCodeDelete);
            break;
        case SequencerKey::Insert:
            if (m_selectionState == kSelectionInside)
                m_env.Dispatcher().ExecCurrentTask(kCodeDeleteAll);
            break;
    }
}

void SequencerTask::MenuRequested(int globalX, int globalY) {
    m_env.Window().PopUpEditMenu(globalX, globalY);
    ShowSequencerTutorial(kCodeNone);
}

void SequencerTask::PointerEntered() { m_env.Window().ShowTip(Text(255)); }

void SequencerTask::GridResized() {
    // A new size can change how cells are spread over rows, so the current cell is brought back
    // into view, but only while the sequencer is active.
    if (m_view && m_env.Sequence().Active) m_view->ScrollToCell(m_env.Sequence().Pointer());
}

// ---------------------------------------------------------------- playing

void SequencerTask::StartStopPlaying() {
    // Playing runs inside this call, and the task may be left meanwhile: it lives until the
    // call returns.
    const std::shared_ptr<Task> hold = m_env.Dispatcher().HoldCurrentTask();
    DispatcherHost& host = m_env.Host();
    // One key both starts and stops: what it does depends on whether the host is strumming now.
    const bool starting = !host.Strumming();
    // Set before the dispatch, because the playing runs inside it; set afterwards, the strip would
    // be hidden only once the music had ended.
    m_env.Window().ShowStripAndTabs(!starting);
    m_stripHidden = starting;
    if (m_view && starting) m_view->ScrollToCell(1);
    TaskDispatcher& dispatcher = m_env.Dispatcher();
    dispatcher.PendingCommand = kCodeStrum;
    dispatcher.DispatchCommand();
}

void SequencerTask::PlayerStopped() {
    // Brings back what StartStopPlaying hid, for when the player ends by itself.
    m_env.Window().ShowStripAndTabs(true);
    m_stripHidden = false;
}

void SequencerTask::PositionStrumPicture() {
    if (!m_view) return;
    const int cell = m_env.Sequence().Pointer();
    // Scrolls first, so that the marker is placed on a cell already in view.
    m_view->ScrollToCell(cell);
    m_view->ShowMarker(cell);
}

void SequencerTask::ShowStrumMarker(bool visible) {
    // Cell 0 is no grid cell, so passing it hides the marker.
    if (m_view) m_view->ShowMarker(visible ? m_env.Sequence().Pointer() : 0);
}

// ---------------------------------------------------------------- measures and cells

int SequencerTask::GridColumns() const { return m_view ? m_view->Grid().GridColumns() : 1; }
// Without a view the sizes are 0, while the column count above is 1.
int SequencerTask::TextRowHeight() const { return m_view ? m_view->Grid().TextRowHeight() : 0; }
int SequencerTask::ChordRowHeight() const { return m_view ? m_view->Grid().ChordRowHeight() : 0; }
int SequencerTask::ColumnWidth(int) const { return m_view ? m_view->Grid().ColumnWidth() : 0; }

double SequencerTask::GridFontSize() const {
    return SequencerGrid::FontPoints(CurrentScreenScale().FontFactor());
}

int SequencerTask::RowFromPointer() const {
    return m_view ? m_view->Grid().PairOf(m_env.Sequence().Pointer()) : 0;
}

int SequencerTask::ColumnFromPointer() const {
    return m_view ? m_view->Grid().ColumnOf(m_env.Sequence().Pointer()) : 1;
}

int SequencerTask::Height() const {
    // A pair is two grid rows, chord and text, so the rows are halved first: 8 rows with a pair
    // height of 100 give 4 * 100 = 400.
    return m_view ? m_view->Grid().GridRows() / 2 * m_view->Grid().PairHeight() : 0;
}

int SequencerTask::LastCell() const { return m_env.Sequence().Last; }

SequencerCellView SequencerTask::CellView(int cell) const {
    SequencerCellView view;
    const auto& cells = m_env.Sequence().Cells();
    // Cell 0, the free cell, is not shown, and negative numbers are refused before the cast to an
    // unsigned size. Each early return gives a view with filled still false.
    if (cell < 1 || static_cast<std::size_t>(cell) >= cells.size()) return view;
    const SequenceCell& c = cells[static_cast<std::size_t>(cell)];
    // Checked before Record is called, so only slots 1 to 16 are looked up; a Limit of 0 marks an
    // empty cell.
    if (c.Limit <= 0 || c.ChordNumber < 1 || c.ChordNumber > 16) return view;
    const ChordObject& chords = m_env.Chords();
    const ChordRecord& record = chords.Record(c.ChordNumber);
    if (record.IsEmpty()) return view;
    view.filled = true;
    // Both parts are trimmed before joining, so padding does not use up the ten characters a cell
    // can show.
    view.name = Trim(m_env.Filer().Notes(record.Root), " ") + Trim(record.Name, " ");
    // The test matters: resize on a shorter name would lengthen it with null characters. A name of
    // 13 characters keeps its first 10.
    if (view.name.size() > kCellNameLength) view.name.resize(kCellNameLength);
    view.diagram.shape = ShapeOf(record);
    view.diagram.capoFret = m_env.Fretboard().CapoFretPosition();
    view.diagram.leftHanded = m_env.Fretboard().Orientation() == -1;
    return view;
}

}  // namespace tonevane
