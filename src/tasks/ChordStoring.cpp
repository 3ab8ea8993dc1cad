/*
 * Keeps the chord store, the picture strip and the sequence in step as chords are stored, shown
 * and deleted. Record 0 is the working chord and stored chords start at slot 1, so slot n has
 * strip picture n - 1. Slots may have gaps: deleting empties a slot without moving the others, and
 * saving fills the first gap. Much of the work goes through the current record, so the pointer
 * must be set before a slot is displayed or deleted.
 */
#include "tasks/ChordStoring.h"

#include <string>

#include "base/AsciiText.h"
#include "base/Dialogs.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "guitar/FretboardModel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "sequencer/SequenceClass.h"

namespace tonevane {

ChordShape ShapeOf(const ChordRecord& record) {
    ChordShape shape;
    for (int s = 1; s <= 6; ++s) {
        shape.fret[s] = record.Fret[s];
        shape.mute[s] = record.Mute[s];
        shape.finger[s] = record.Finger[s];
    }
    return shape;
}

std::string StoredChordLabel(const ChordFiler& filer, const ChordRecord& record) {
    return Trim(filer.Notes(record.Root), " ") + Trim(record.Name, " ");
}

void ChordStoring::SaveSequenceChord(bool known) {
    ChordObject& chords = m_env.Chords();
    // The full-store and finger-span checks come before any change, so a refusal leaves the store
    // as it was.
    if (chords.Count() >= chords.Last()) {
        m_env.MsgBox(Text(47) + std::to_string(chords.Last()) + Text(306), kMsgExclamation,
                     Text(48));
        return;
    }
    const ChordShape working = ShapeOf(chords.Record(0));
    if (FingerSpanTooLarge(working, m_env.Fretboard().CapoFretPosition())) {
        if (m_env.MsgBox(Text(45), kMsgYesNoExclamation, Text(46)) != kAnswerYes) return;
    }
    // With LastChord 3 and slot 2 empty the chord goes into slot 2; with no gap the search ends at
    // 4 and LastChord grows to 4.
    int slot = 1;
    while (slot <= chords.LastChord && !chords.Record(slot).IsEmpty()) ++slot;
    if (slot > chords.LastChord) chords.LastChord = static_cast<std::int16_t>(slot);
    chords.SetCount(static_cast<std::int16_t>(chords.Count() + 1));
    // The new slot is made current before filling and display, since DisplaySavedChord reads the
    // current record; the pointer returns to the working chord at the end.
    chords.SetPointer(static_cast<std::int16_t>(slot));
    chords.FillStoreFromBase();
    DisplaySavedChord(slot, known);
    chords.SetPointer(0);
}

// The flag is only ever raised, so the caller must pass it in as false for the check to mean
// anything.
void ChordStoring::CheckSavedChord(bool& flag) {
    const ChordObject& chords = m_env.Chords();
    for (int s = 1; s <= 6; ++s) {
        if (chords.Mute(s) == kStringPlayed) flag = true;
    }
    if (!flag) m_env.MsgBox(Text(340), kMsgExclamation, Text(341));
}

void ChordStoring::DisplaySavedChord(int ptr, bool known) {
    ChordObject& chords = m_env.Chords();
    ChordTaskWindows& windows = m_env.Windows();
    StoredChordPictures& strip = windows.Picture1();
    const int index = ptr - 1;
    if (!strip.PictureExists(index)) strip.CreatePicture(index);
    strip.SetPictureVisible(index, true);
    // The name is set before the label is printed, because the label is built from the current
    // record.
    if (known) chords.SetName(m_env.LongName(chords.Subscript));
    DiagramRequest request;
    request.shape = ShapeOf(chords.Current());
    request.capoFret = m_env.Fretboard().CapoFretPosition();
    request.leftHanded = m_env.Fretboard().Orientation() == -1;
    strip.DrawChord(index, request);
    strip.PrintLabel(index, StoredChordLabel(m_env.Filer(), chords.Current()));
}

void ChordStoring::DeleteCurrentSlot() {
    ChordObject& chords = m_env.Chords();
    StoredChordPictures& strip = m_env.Windows().Picture1();
    const int slot = chords.Selection;
    // Slot 0 is the working chord, which has no picture and is not deleted here.
    if (slot < 1) return;
    const int index = slot - 1;
    // Read before the name is cleared below, because a blank name makes the record count as empty.
    const bool inUse = !chords.Current().IsEmpty();
    strip.EraseLabel(index);
    if (strip.PictureExists(index)) {
        // Picture 0 is hidden rather than removed, as the strip's measures and the positions of
        // later pictures are taken from it.
        if (index == 0) {
            strip.SetPictureVisible(0, false);
        } else {
            strip.RemovePicture(index);
        }
    }
    m_env.Window().EnableDeleteButtons(false);
    chords.SetName("");
    m_env.Sequence().RemoveChord(static_cast<std::int16_t>(slot));
    // A slot that was already free is not counted twice (Delete all walks free slots too).
    if (inUse) chords.SetCount(static_cast<std::int16_t>(chords.Count() - 1));
}

void ChordStoring::DeleteAll() {
    ChordObject& chords = m_env.Chords();
    const int last = chords.LastChord;
    // Goes through gaps as well as used slots; DeleteCurrentSlot acts on the current slot, so the
    // pointer is moved first.
    for (int i = 1; i <= last; ++i) {
        chords.SetPointer(static_cast<std::int16_t>(i));
        DeleteCurrentSlot();
    }
    Reset();
}

void ChordStoring::Reset() {
    // The chord store and the sequence are emptied in place rather than dropped and made
    // again: the fretboard and the main window hold them for the whole run.
    SequenceClass& sequence = m_env.Sequence();
    sequence.Cells().clear();
    sequence.Active = kFalse;
    sequence.Start = 0;
    sequence.Finish = 0;
    sequence.Last = 0;
    sequence.SequencerPointer = 0;
    sequence.Filename.clear();
    sequence.SongName = Text(316);
    sequence.Comments.clear();
    ChordObject& chords = m_env.Chords();
    // The range is inclusive and starts at 0, so the working chord is cleared along with the
    // stored ones.
    for (int n = 0; n <= chords.Last(); ++n) chords.Record(n) = ChordRecord{};
    chords.Selection = 0;
    chords.Subscript = 0;
    chords.LastChord = 0;
    chords.SetCount(0);
    m_env.Windows().ResetStrumState();
    // Set after the records are cleared, which would otherwise wipe the root again.
    chords.SetRoot(4);
    if (!m_env.OpeningChordFile) m_env.SetTaskTab(kTaskDesigner - 1);
    m_env.Sequence().SetPointer(0);
}

void ChordStoring::SelectFirstSlotInUse() {
    ChordObject& chords = m_env.Chords();
    // LastChord itself is not tested, so it is the result when each earlier slot is empty. With
    // LastChord 0 the result is slot 1.
    int slot = 1;
    while (slot < chords.LastChord && chords.Record(slot).IsEmpty()) ++slot;
    chords.SetPointer(static_cast<std::int16_t>(slot));
}

void ChordStoring::ShowCurrentSlot() {
    ChordObject& chords = m_env.Chords();
    ChordTaskWindows& windows = m_env.Windows();
    StoredChordPictures& strip = windows.Picture1();
    // The bound is copied because the loop rewrites LastChord.
    const int last = chords.LastChord;
    for (int i = 0; i < last; ++i) {
        if (!strip.PictureExists(i)) continue;
        // LastChord ends as the highest slot with a visible picture: if 4 was the last and only
        // pictures 0 and 1 remain visible, it becomes 2. With none visible it keeps its value.
        if (strip.PictureVisible(i)) chords.LastChord = static_cast<std::int16_t>(i + 1);
        strip.SetPictureBorder(i, i == chords.Selection - 1);
    }
    chords.FillBaseFromStore();
    m_env.Window().WriteNotes(false);
    m_env.Fretboard().SeeChordNotes(false);
    m_env.Fretboard().AutoHoldString(0);
    // Turns the delete buttons back on after DeleteCurrentSlot has disabled them.
    m_env.Window().EnableDeleteButtons(true);
}

}  // namespace tonevane
