/*
 * Runs the strum editor as three states, closed, practising and editing, between the strum panel,
 * the editor model and an optional view. Opening reads the picks of the panel's current strum into
 * the model. In edit mode a gesture goes to the model, which answers with an outcome; a changed
 * outcome is written to the section the strummer points at, the panel reloads it, and the model is
 * filled again from what was loaded. Saving or cancelling first points the strummer away from the
 * working section, since writes go wherever it was last pointed.
 */
#include "strums/StrumEditorController.h"

#include <cmath>
#include <optional>

#include "base/AsciiText.h"
#include "base/Dialogs.h"
#include "base/ErrorClass.h"
#include "base/StringTable.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumFile.h"
#include "strums/StrumOutline.h"
#include "strums/StrumPanelController.h"
#include "strums/StrumPick.h"
#include "strums/StrummerClass.h"

namespace tonevane {

namespace {

constexpr int kAttackOfNewStrum = 64;
constexpr int kNewStrumIndent = 2;
const char* const kNewStrumHeader = "Strum Editor - Edit new custom strum";
const char* const kNamePrompt = "Type your strum name";
const char* const kNotesPrompt = "HOW MANY NOTES TO ADD ?";
const char* const kBarsPrompt = "How many bars do you want? (Maximum two)";

// The number typed into an input box, or nothing when it is not one.
std::optional<double> TypedNumber(const std::string& text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const double value = std::stod(trimmed, &used);
        // The number must use up the whole text: "2x" stops after one character of two and is
        // refused. stod also reads "inf" and "nan", which the second test turns away.
        if (used != trimmed.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (...) {
        // stod throws both for text that is no number and for one too large for a double.
        return std::nullopt;
    }
}

// Halves go to the even neighbour, as the answers of the input boxes always have.
long NearestWhole(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    long whole = static_cast<long>(floor);
    // 2.5 has the even floor 2 and stays there, while 3.5 has the odd floor 3 and goes up to 4.
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

// Rounds to one decimal and builds the text by hand, so the ends read "0" and "1": 0.74 gives
// "0.7" and 0.96 gives "1".
std::string VolumeBoxText(double volume) {
    const long tenths = std::lround(volume * 10);
    if (tenths <= 0) return "0";
    if (tenths >= 10) return "1";
    return "0." + std::to_string(tenths);
}

}  // namespace

StrumEditorController::StrumEditorController(StrumPanelController& panel) : m_panel(panel) {}

std::string StrumEditorController::CleanTitle(const std::string& text) {
    std::string title;
    std::size_t characters = 0;
    // Counts characters while stepping by bytes, so an accented letter costs one of the 30, not
    // two. Skipped control characters cost nothing.
    for (std::size_t i = 0; i < text.size() && characters < kTitleCharacters;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8CharacterLength(lead);
        if (i + length > text.size()) break;  // a character cut short at the end
        if (lead >= 0x20 && lead != 0x7F) {
            title.append(text, i, length);
            ++characters;
        }
        i += length;
    }
    // Trimmed after the cut, so leading spaces have already used up part of the limit and a cut
    // that ends on a space leaves a shorter title.
    return Trim(title, " ");
}

void StrumEditorController::Changed() {
    if (m_view) m_view->EditorChanged();
}

void StrumEditorController::Take(bool keepBars) {
    // Remembered here because TakeStrum clears the selection; it is put back by index at the end,
    // and Select drops it if that index no longer exists.
    const EditorItem item = m_model.SelectedItem();
    const int index = m_model.SelectedIndex();
    StrummerClass& strummer = m_panel.Strummer();
    if (m_mode == Mode::Practice && strummer.ListIndex != m_shownPosition) {
        // Another strum chosen while practising: its own title and bars.
        m_shownPosition = strummer.ListIndex;
        m_title = CleanTitle(m_panel.Outline().List(m_shownPosition));
        m_header = Text(328) + m_title;
        // The bars held belong to the previous strum, so they are read afresh whatever the caller
        // asked.
        keepBars = false;
    }
    m_model.TakeStrum(m_panel.Picks(), strummer, m_mode == Mode::Edit, keepBars);
    m_model.Select(item, index);
}

void StrumEditorController::ShowForPractice() { Open(Mode::Practice); }
void StrumEditorController::ShowForEdit() { Open(Mode::Edit); }

void StrumEditorController::Open(Mode mode) {
    // From one practice to the other: the panel has just set the practice tempo.
    if (IsOpen()) Close(false);
    StrumOutline& outline = m_panel.Outline();
    StrummerClass& strummer = m_panel.Strummer();
    m_title = CleanTitle(outline.List(strummer.ListIndex));
    m_readout.clear();
    m_volumeText.clear();
    m_newDots = 0;
    if (mode == Mode::Practice) {
        m_mode = Mode::Practice;
        m_header = Text(328) + m_title;
        m_shownPosition = strummer.ListIndex;
        strummer.Change = true;
        if (m_view) m_view->SetPracticeActive(true);
        m_model = StrumEditorModel{};
        Take();
        if (m_view) m_view->EditorShown();
        return;
    }

    // Kept because the strummer is pointed at the working section below; Cancel and Save Custom
    // need the position the user started from.
    m_editedPosition = strummer.ListIndex;
    m_newStrum = true;
    // Positions from PresetStrumCount upwards are custom strums. With 40 presets, position 39
    // becomes a new strum without a question, and 40 asks. An answer other than Yes also makes a
    // new strum.
    if (m_editedPosition >= outline.PresetStrumCount) {
        const int answer = DialogService().MsgBox(Text(342), kMbYesNo | kMbIconQuestion, Text(343));
        m_newStrum = answer != kAnswerYes;
    }
    m_header = (m_newStrum ? Text(327) : Text(326)) + m_title;
    if (m_view) m_view->SetPracticeActive(false);
    m_mode = Mode::Edit;
    // NewStrumClicked moves this slider, so Cancel needs the old value to restore it.
    m_savedAttack = m_panel.HScroll2();
    m_model = StrumEditorModel{};
    // Must come before DecideFile below: the picks wanted are those of the strum being opened, not
    // those of the working section.
    Take();
    // A damaged or hand-made strum may have picks past its last bar; they need a riff.
    m_model.ExtendLastBarPastPicks();
    // From here WriteStrum goes to the working section, and the original strum stays untouched
    // until Save Custom.
    m_panel.Strummer().DecideFile(kEditorStrumPosition, outline);
    m_panel.Strummer().Change = true;
    if (m_view) m_view->EditorShown();
    // Puts a copy into the working section at once, so the panel already plays the editor's copy
    // before the first gesture.
    WriteStrum();
    Changed();
}

void StrumEditorController::Close(bool normalTempo) {
    // Set first, so that anything called below that asks IsOpen already gets false.
    m_mode = Mode::Closed;
    if (normalTempo) m_panel.Picks().SetPracticeTempo(1.0, m_panel.HScroll1());
    m_panel.Strummer().Change = false;
    if (m_view) m_view->SetPracticeActive(false);
    m_model = StrumEditorModel{};
    m_newDots = 0;
    m_readout.clear();
    m_volumeText.clear();
    if (m_view) m_view->EditorHidden();
}

// Only closes. Unlike Cancel it neither points the strummer back at the edited strum nor restores
// the attack.
void StrumEditorController::Unload() {
    if (IsOpen()) Close();
}

void StrumEditorController::Cancel() {
    if (!IsOpen()) return;
    // Read before Close, which resets the mode. Practice did not redirect the strummer, so it has
    // nothing to undo.
    const bool editing = m_mode == Mode::Edit;
    Close();
    if (!editing) return;
    // File position and attack are restored before ChangeStrum, which has to load the strum with
    // both already in place.
    m_panel.Strummer().DecideFile(m_editedPosition, m_panel.Outline());
    m_panel.SetHScroll2(m_savedAttack);
    m_panel.Strummer().StrumAttack = m_panel.HScroll2();
    m_panel.ChangeStrum();
}

void StrumEditorController::GetPickData() {
    if (!IsOpen()) return;
    // The strum shown is read again (an attack change): the bars stand as they are.
    Take(true);
    Changed();
}

// The result is a constant false, so that a failing caller can report and return in one statement.
bool StrumEditorController::Report(const std::string& why) {
    m_readout = why;
    ErrorClass::ErrorMessage(RunError{kErrorDeviceIo, why, 0});
    return false;
}

bool StrumEditorController::WriteStrum() {
    StrummerClass& strummer = m_panel.Strummer();
    // Checked before the file is touched: a strum over the limits is not written, and the text of
    // the problem becomes the error.
    const std::string problem = m_model.Problem();
    std::string why = problem;
    if (problem.empty() &&
        WriteStrumRecord(strummer.Filename, strummer.StrumNumber,
                         m_model.ToRecord(strummer.StrumAttack, m_title), &why)) {
        strummer.Change = false;
        m_panel.ChangeStrum();
        m_panel.Strummer().Change = true;
        // The bars are kept because the record stores riffs: a bar with no picks after it is
        // merged into the riff before and would vanish from the editor on reading back.
        Take(true);
        return true;
    }
    // Show what the player still plays, not the edit that did not reach the file, before the
    // error box stands over it.
    Take();
    Changed();
    return Report(why);
}

void StrumEditorController::Apply(const EditOutcome& outcome) {
    // An empty read-out leaves the earlier text standing. If the write below fails, its error
    // replaces the read-out set here.
    if (!outcome.Readout.empty()) m_readout = outcome.Readout;
    if (outcome.Changed) WriteStrum();
    Changed();
}

void StrumEditorController::SelectPick(int index) {
    if (m_mode != Mode::Edit) return;
    m_model.Select(EditorItem::Pick, index);
    // Select refuses an index out of range, so this test also guards the lookup below.
    if (m_model.SelectedItem() == EditorItem::Pick) {
        m_volumeText = VolumeBoxText(m_model.Picks()[static_cast<std::size_t>(index)].Volume);
    }
    Changed();
}

void StrumEditorController::SelectBar(int index) {
    if (m_mode != Mode::Edit) return;
    m_model.Select(EditorItem::Bar, index);
    m_volumeText.clear();
    Changed();
}

void StrumEditorController::DropPick(int index, double position, int string) {
    if (m_mode != Mode::Edit) return;
    Apply(m_model.MovePick(index, position, string));
}

void StrumEditorController::DropBar(int index, double position) {
    if (m_mode != Mode::Edit) return;
    Apply(m_model.MoveBar(index, position));
}

void StrumEditorController::DropNewDot(double position, int string) {
    if (m_mode != Mode::Edit || m_newDots <= 0) return;
    const EditOutcome outcome = m_model.AddPick(position, string);
    // Only a dot that was accepted is used up, and it is counted off before Apply redraws the
    // view.
    if (outcome.Changed) --m_newDots;
    Apply(outcome);
}

void StrumEditorController::Nudge(int direction) {
    if (m_mode != Mode::Edit) return;
    Apply(m_model.Nudge(direction));
}

void StrumEditorController::DeleteSelected() {
    if (m_mode != Mode::Edit) return;
    const EditOutcome outcome = m_model.DeleteSelected();
    if (outcome.Changed) m_volumeText.clear();
    Apply(outcome);
}

void StrumEditorController::VolumeTyped(const std::string& text) {
    if (m_mode != Mode::Edit) return;
    std::string box;
    const bool changed = m_model.SetVolumeText(text, box);
    // The box keeps what was typed unless the model had to limit it, so a half-typed number such
    // as "0." is not rewritten under the user's fingers.
    m_volumeText = box;
    if (changed) WriteStrum();
    Changed();
}

void StrumEditorController::AddPickClicked() {
    if (m_mode != Mode::Edit) return;
    const std::optional<std::string> answer =
        DialogService().InputBox(kNotesPrompt, Text(352), "1");
    if (!answer || Trim(*answer).empty()) return;
    // Far outside 1..11 adds nothing, and is never turned into a whole number that overflows.
    if (const std::optional<double> n = TypedNumber(*answer); n && *n > 0 && *n < 12) {
        const long count = NearestWhole(*n);
        // 0.4 passes the range test above but rounds to 0, so the whole number is tested again.
        // The count replaces any dots still waiting; it is not added to them.
        if (count >= 1 && count <= StrumEditorModel::kMostNewPicks) {
            m_newDots = static_cast<int>(count);
        }
    }
    if (m_view) m_view->TutorialMessage(Text(365));
    Changed();
}

void StrumEditorController::AddIntervalClicked(double barWidthUnits) {
    if (m_mode != Mode::Edit) return;
    // The width of a drawn bar, in delay units, tells the model how far left of the last bar the
    // new one must stand to be seen beside it.
    Apply(m_model.AddInterval(barWidthUnits));
    if (m_view) m_view->TutorialMessage(Text(364));
}

void StrumEditorController::NewStrumClicked() {
    if (m_mode != Mode::Edit) return;
    const std::optional<std::string> answer = DialogService().InputBox(kBarsPrompt, Text(350), "1");
    if (!answer) return;
    const std::optional<double> n = TypedNumber(*answer);
    // The open range 0 to 3 still lets 2.6 through, which rounds to 3; the model then clamps it to
    // kMostNewBars.
    if (!n || *n <= 0 || *n >= 3) return;
    // Rounding 0.5 to its even neighbour would give no bar at all.
    const int bars = static_cast<int>(std::max(1L, NearestWhole(*n)));
    m_model.NewStrum(bars);
    m_header = kNewStrumHeader;
    // The strum no longer derives from the one opened, so saving must add it instead of
    // overwriting that one.
    m_newStrum = true;
    m_volumeText.clear();
    m_newDots = 0;
    // The attack first, so the working section carries the attack the strum is played with.
    m_panel.SetHScroll2(kAttackOfNewStrum);
    m_panel.Strummer().StrumAttack = m_panel.HScroll2();
    WriteStrum();
    Changed();
}

void StrumEditorController::OKCustom() {
    if (m_mode != Mode::Edit) return;
    const std::optional<std::string> answer =
        DialogService().InputBox(kNamePrompt, Text(322), m_title);
    if (!answer) return;
    const std::string title = CleanTitle(*answer);
    // A blank name, or one made only of control characters, leaves the editor open with nothing
    // saved.
    if (title.empty()) return;

    StrumOutline& outline = m_panel.Outline();
    StrummerClass& strummer = m_panel.Strummer();
    // Positions count from 0, so a new strum goes right after the last custom one: with 40 presets
    // and 3 custom strums it gets 43. An edited strum goes back to its own place.
    const int position =
        m_newStrum ? outline.PresetStrumCount + outline.CustomStrumCount : m_editedPosition;
    strummer.DecideFile(position, outline);
    const std::string file = strummer.Filename;
    const int section = strummer.StrumNumber;
    StrumRecord record = m_model.ToRecord(strummer.StrumAttack, title);
    record.Indent = kNewStrumIndent;
    if (!m_newStrum) {
        // Read before the section is overwritten, so an edited strum keeps its own indent if that
        // is above 0.
        const int indent = ReadStrumRecord(file, section).Indent;
        if (indent > 0) record.Indent = indent;
    }
    std::string why = m_model.Problem();
    bool saved = why.empty() && WriteStrumRecord(file, section, record, &why);
    // The count is raised only after the record is written. If either step fails the count does
    // not cover the new section, and the next attempt uses the same position again.
    if (saved && m_newStrum && !WriteStrumCount(file, outline.CustomStrumCount + 1)) {
        why = "The number of custom strums could not be written to " + file + ".";
        saved = false;
    }
    if (!saved) {
        // Further edits still go to the working section; nothing was added.
        m_panel.Strummer().DecideFile(kEditorStrumPosition, outline);
        Report(why);
        Changed();
        return;
    }
    m_title = title;
    // The list is refilled before the selection, because the row of a new strum must exist to be
    // selected. ChangeStrum comes last, once the editor is closed and the strummer no longer uses
    // the working section.
    m_panel.RefillStrumTypeList();
    m_panel.SelectOutline(position);
    Close();
    m_panel.EditorClosed();
    m_panel.ChangeStrum();
}

void StrumEditorController::ShowDragReadout(double position) {
    // Shows the place under the mouse without touching the model; the pick or bar moves only when
    // it is dropped.
    m_readout = StrumEditorModel::DelayReadout(std::max(0.0, position));
    Changed();
}

void StrumEditorController::ShowPickReadout(int index) {
    if (m_mode != Mode::Edit) return;
    m_readout = m_model.PickReadout(index);
    Changed();
}

void StrumEditorController::ShowBarReadout(int index) {
    if (m_mode != Mode::Edit) return;
    m_volumeText.clear();
    m_readout = m_model.BarReadout(index);
    Changed();
}

}  // namespace tonevane
