/*
 * Holds the playing state of the fretboard: which markers are drawn, which places count as present
 * for the pointer, and what the current chord record says about each string. A layout gives the
 * markers their places, and the chord and all-notes displays copy those places into the positions
 * table, where an absent entry is minus the marker size. A pointer move tests that table and keeps
 * the result for the next press. A press or letter click first writes the string's Mute and then
 * runs SelectStringFret, which restyles the markers, updates the record and refreshes the letter.
 */
#include "guitar/FretboardModel.h"

#include <algorithm>

#include "base/CommandCodes.h"
#include "base/StringTable.h"
#include "guitar/FretboardListener.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"

namespace tonevane {
namespace {

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kStringButtonGrey = Rgb(192, 192, 192);

constexpr int kTipFretDown = 107;
constexpr int kTipLeaveOpen = 108;
constexpr int kTipInclude = 109;
constexpr int kTipMute = 110;

}  // namespace

FretboardModel::FretboardModel(ChordObject& chords, const ChordFiler& filer)
    : m_chords(chords), m_filer(filer) {
    // The note table starts zeroed, so it is filled from the initial tuning before anything can
    // read a fret's note.
    FillFretboardWithNotes();
}

void FretboardModel::Notify() {
    if (m_listener) m_listener->Changed();
}

// Without a listener no task is known, and clicks are accepted.
bool FretboardModel::IgnoredInTask() const {
    if (!m_listener) return false;
    const int task = m_listener->CurrentTask();
    return task == kTaskStandard || task == kTaskStored;
}

void FretboardModel::ApplyLayout(const FretboardLayout& layout) {
    // Taken before m_shapeWidth is overwritten, because absent entries are still stored as minus
    // the old size. If the size grows from 150 to 225, entries of -150 must be recognised so they
    // can become -225.
    const int32_t oldAbsent = -m_shapeWidth;
    m_layout = layout;
    m_orientation = layout.orientation;
    m_shapeWidth = layout.shapeWidth;
    m_middlePosition = layout.middlePosition;
    m_verticalAdjust = layout.verticalAdjust;
    m_nutPosition = layout.nutPosition;
    for (int m = 0; m < kMarkerCount; ++m) m_markers[m].size = layout.shapeWidth;
    for (int i = 1; i <= 6; ++i) {
        for (int j = 0; j <= 14; ++j) {
            MarkerLook& marker = m_markers[ShapeFromFretString(j, i)];
            marker.left = layout.columnLeft[j];
            marker.top = layout.markerTop[j][i];
        }
        const LayoutRect& l = layout.letters[i - 1];
        m_letterRects[i - 1] = {l.left, l.top, l.width, l.height};
        const LayoutRect& p = layout.pegs[i - 1];
        m_pegRects[i - 1] = {p.left, p.top, p.width, p.height};
    }
    m_capoBar = {layout.capoBar.left, layout.capoBar.top, layout.capoBar.width,
                 layout.capoBar.height};
    // The layout's bar lies at fret 0, so its left edge is replaced by the capo's column. The
    // clamp keeps the index within the 15 columns.
    m_capoBar.left = layout.CapoLeft(std::clamp<int>(m_capo, 0, 14));
    MovePositionsToLayout(oldAbsent);
    Notify();
}

// A new guitar size or hand moves the markers, and the hit test must follow them: present
// positions take the new places, absent ones stay absent at the new marker size (an old -d
// would reach into the window once the markers grow). Absent entries are exactly -d; a zoomed
// picture can put real markers at other values below 1.
void FretboardModel::MovePositionsToLayout(int32_t oldAbsent) {
    const int32_t absent = -m_shapeWidth;
    for (int j = 0; j <= 14; ++j) {
        const bool columnPresent = m_positions.Get(j, 0) != oldAbsent;
        m_positions.Set(j, 0, columnPresent ? m_layout.columnLeft[j] : absent);
        for (int i = 1; i <= 6; ++i) {
            const bool present = m_positions.Get(j, i) != oldAbsent;
            m_positions.Set(j, i, present ? m_layout.markerTop[j][i] : absent);
        }
    }
}

// Moves only the bar. Markers and table entries shown for the old capo stay until they are cleared
// or shown again.
void FretboardModel::SetCapoFretPosition(int16_t capo) {
    m_capo = capo;
    m_capoBar.left = m_layout.CapoLeft(std::clamp<int>(capo, 0, 14));
    m_capoVisible = capo > 0;
    Notify();
}

void FretboardModel::SetCapoBarVisible(bool on) {
    m_capoVisible = on;
    Notify();
}

// The order matters: SetCapoFretPosition sets the visibility from capo > 0, so the caller's choice
// has to be applied after it.
void FretboardModel::PlaceCapoBar(bool shown) {
    SetCapoFretPosition(m_capo);
    SetCapoBarVisible(shown);
}

void FretboardModel::ShowStringMarker(int string, bool visible) {
    if (string < 1 || string > 6) return;
    const int capo = std::clamp<int>(m_capo, 0, 14);
    const int m = ShapeFromFretString(capo, string);
    if (!visible) {
        const MarkerLook& look = m_markers[m];
        // A string with no visible marker at the capo is not flagged, so the later call to show it
        // does nothing.
        if (!look.visible) return;
        // The marker keeps its place and chord-note colour, so showing it again gives the dot
        // it was.
        int k = 1;
        // ShowNoteMarker recolours the marker from a chord note number, so that number is found
        // again from the border colour. The first match wins, and k stays 1 when no colour
        // matches.
        for (int c = 0; c < 7; ++c)
            if (m_noteColours[c] == look.borderColour) {
                k = c + 1;
                break;
            }
        // This call also writes the marker's place into the positions table. SelectStringFret
        // skips entries below 1, so the way back depends on that place being kept.
        ShowNoteMarker(false, k, m, string, capo);
        m_hiddenMarker[string] = true;
    } else {
        if (!m_hiddenMarker[string]) return;
        m_hiddenMarker[string] = false;
        // SelectStringFret works on the current string and fret, so both are borrowed here and put
        // back, leaving the player's own selection as it was.
        const int keepString = m_currentString, keepFret = m_currentFret;
        m_currentString = string;
        m_currentFret = capo;
        SelectStringFret(true, false);
        m_currentString = keepString;
        m_currentFret = keepFret;
    }
    Notify();
}

void FretboardModel::NoteColours(int k, uint32_t colour) { m_noteColours.at(k) = colour; }

void FretboardModel::SetOpenString(int i, int16_t value) { m_tuning.at(i) = value; }

// Row 0 is the open string without the capo, and each fret adds one semitone: an open note of 40
// gives 54 at fret 14. SetOpenString and the peg methods change only the tuning, so this must run
// after them before the frets give the new notes.
void FretboardModel::FillFretboardWithNotes() {
    for (int i = 1; i <= 6; ++i) {
        m_fretNotes[0][i] = m_tuning[i];
        for (int j = 1; j <= 14; ++j) m_fretNotes[j][i] = m_fretNotes[j - 1][i] + 1;
    }
}

// Open here means sounding at the capo: a tuning of 40 with the capo at 3 gives note 43 at fret 3.
// Mute is left to the caller.
void FretboardModel::ResetStringToOpen(int i) {
    ChordRecord& rec = m_chords.Current();
    rec.Note.at(i) = m_tuning.at(i) + m_capo;
    rec.Fret.at(i) = m_capo;
    rec.Interval.at(i) = 0;
    rec.Finger.at(i) = 0;
}

// The fret counts from the nut, not from the capo. A fret outside 0..14 throws from at() before
// the record is touched.
void FretboardModel::FretString(int i, int f) {
    ChordRecord& rec = m_chords.Current();
    const int16_t n = m_fretNotes.at(f).at(i);
    rec.Note.at(i) = n;
    rec.Fret.at(i) = static_cast<int16_t>(f);
    rec.Interval.at(i) = m_chords.NoteInterval(RelativeNoteNumber(n));
    rec.Mute.at(i) = kStringPlayed;
}

void FretboardModel::InitialiseStringsSilent(int16_t silence) {
    for (int i = 1; i <= 6; ++i) {
        ResetStringToOpen(i);
        // Set before UpdateStringLetter, which chooses between the note's name and X by this
        // value.
        m_chords.Current().Mute.at(i) = silence;
        UpdateStringLetter(i);
    }
}

// The place is entered in the positions table even when visible is false, so the position still
// counts as present; CancelChordNotes is what makes it absent.
void FretboardModel::ShowNoteMarker(bool visible, int k, int m, int i, int j) {
    MarkerLook& marker = m_markers.at(m);
    marker.visible = visible;
    marker.fillColour = marker.borderColour = m_noteColours.at(k - 1);
    marker.solid = false;
    marker.borderWidth = 2;
    m_positions.Set(j, 0, marker.left);
    m_positions.Set(j, i, marker.top);
}

// Visits every place up to fret 14 where a chord note lies on a string, starting at the capo; a
// chord note of 0 ends the chord. With the capo at 0, a string on relative note 5 reaches note 8
// after 3 frets and note 2 after 2 + 12 - 5 = 9.
template <typename Visit>
void FretboardModel::WalkChordNotePositions(Visit visit) const {
    const int capo = m_capo;
    for (int k = 1; k <= 7; ++k) {
        const int n = m_chords.RelativeNote(k);
        if (n == 0) break;
        for (int i = 1; i <= 6; ++i) {
            const int r = (i - 1) * 15;
            const int p = RelativeNoteNumber(m_fretNotes[std::clamp(capo, 0, 14)][i]);
            if (p == n) {
                visit(k, r + capo, i, capo);
                if (capo < 3) visit(k, r + capo + 12, i, capo + 12);
            } else {
                const int t = n > p ? n - p : n + 12 - p;
                if (t < 15 - capo) {
                    visit(k, r + capo + t, i, capo + t);
                    // The same note an octave higher must still fit on fret 14: with the capo at 1
                    // and t = 1 the frets are 2 and 14. At capo 2 no t of 1 or more fits.
                    if (capo < 2 && t < 3 - capo) visit(k, r + capo + t + 12, i, capo + t + 12);
                }
            }
        }
    }
}

void FretboardModel::SeeChordNotes(bool visible) {
    WalkChordNotePositions(
        [&](int k, int m, int i, int j) { ShowNoteMarker(visible, k, m, i, j); });
    Notify();
    if (m_listener) {
        m_listener->LetPendingEventsRun();
        m_listener->Repaint();
    }
}

// The places are worked out again from the present chord, capo and note table. It must therefore
// run before any of these change, or markers of the old chord stay behind.
void FretboardModel::CancelChordNotes() {
    const int32_t d = m_shapeWidth;
    WalkChordNotePositions([&](int, int m, int i, int j) {
        m_markers.at(m).visible = false;
        m_positions.Set(j, i, -d);
        m_positions.Set(j, 0, -d);
    });
    Notify();
    if (m_listener) m_listener->LetPendingEventsRun();
}

void FretboardModel::SeeAllNotes(int visible) {
    // Every marker is set afresh: none is held back for a flash any more.
    m_hiddenMarker.fill(false);
    const int32_t d = m_shapeWidth;
    const int capo = std::clamp<int>(m_capo, 0, 14);
    if (visible == -1) {
        for (int j = capo; j <= 14; ++j) {
            for (int i = 1; i <= 6; ++i) {
                MarkerLook& marker = m_markers[ShapeFromFretString(j, i)];
                marker.visible = true;
                marker.fillColour = marker.borderColour = kWhite;
                marker.solid = false;
                marker.borderWidth = 2;
                m_positions.Set(j, i, marker.top);
            }
        }
        // Markers 0..14 belong to string 1, and their left edge serves the whole column.
        for (int j = capo; j <= 14; ++j) m_positions.Set(j, 0, m_markers[j].left);
        Notify();
        if (m_listener) m_listener->Repaint();
    } else {
        for (int j = 0; j <= 14; ++j) {
            for (int i = 1; i <= 6; ++i) {
                m_markers[ShapeFromFretString(j, i)].visible = false;
                m_positions.Set(j, i, -d);
            }
        }
        // The columns below the capo keep their entries; no hit can reach them, since every
        // string entry is absent.
        for (int j = capo; j <= 14; ++j) m_positions.Set(j, 0, -d);
        Notify();
    }
}

// Replays the record onto the board as if each string had been picked. The markers must already be
// placed in the positions table, since SelectStringFret passes over absent ones. The last string
// handled this way stays the current one.
void FretboardModel::AutoHoldString(int seeRest) {
    for (int i = 1; i <= 6; ++i) {
        const ChordRecord& rec = m_chords.Current();
        if (rec.Mute.at(i) < 0) {
            UpdateStringLetter(i);
        } else {
            m_currentString = i;
            m_currentFret = rec.Fret.at(i);
            SelectStringFret(true, false);
        }
    }
}

void FretboardModel::UpdateStringLetter(int i) {
    const ChordRecord& rec = m_chords.Current();
    if (rec.Mute.at(i) < 0 && m_listener) m_listener->SetStringButton(i, kStringButtonGrey, false);
    if (rec.Mute.at(i) >= kStringNoNote) {
        m_letters.at(i - 1) = m_filer.Notes(RelativeNoteNumber(rec.Note.at(i)));
    } else {
        m_letters.at(i - 1).assign(1, 'X');
    }
    Notify();
}

// With wholeString the pass runs from the capo to fret 14, so picking fret 3 makes that marker
// solid and turns the string's other present markers into thin rings. Without it only the current
// fret is touched.
void FretboardModel::SelectStringFret(bool select, bool wholeString) {
    const int i = m_currentString;
    const int f = m_currentFret;
    if (i < 1 || i > 6 || f < 0 || f > 14) return;
    const int capo = std::clamp<int>(m_capo, 0, 14);
    const int first = wholeString ? capo : f;
    const int last = wholeString ? 14 : f;
    ChordRecord& rec = m_chords.Current();
    for (int j = first; j <= last; ++j) {
        // Absent entries are negative and are skipped, so a pick on an absent place leaves the
        // record's note alone.
        if (m_positions.Get(j, i) < 1) continue;
        const int m = ShapeFromFretString(j, i);
        MarkerLook& marker = m_markers[m];
        if (select) {
            // Mute must be set before the call. After a left click on a letter it is kStringMuted,
            // so no fret passes this test and the whole string becomes thin rings.
            if (j == f && rec.Mute.at(i) > kStringMuted) {
                marker.solid = true;
                marker.borderWidth = 2;
                if (m_listener) m_listener->SetStringButton(i, marker.borderColour, true);
                FretString(i, f);
                // A black centre sets the string held at the capo apart from a fretted one.
                if (j == m_capo) marker.fillColour = kBlack;
                marker.visible = true;
            } else {
                marker.solid = false;
                marker.borderWidth = 1;
                marker.visible = wholeString;
            }
        } else {
            marker.solid = false;
            marker.borderWidth = 2;
            ResetStringToOpen(i);
            // A muted string stays muted; any other state becomes kStringNoNote.
            if (rec.Mute.at(i) != kStringMuted) rec.Mute.at(i) = kStringNoNote;
        }
    }
    UpdateStringLetter(i);
}

// The hit is kept because MouseDown gets no coordinates and acts on the last move.
bool FretboardModel::PointerMove(int32_t x, int32_t y) {
    if (IgnoredInTask()) return false;
    m_hit = m_positions.HitTest(x, y, m_shapeWidth);
    if (m_listener) {
        if (m_hit.Hit()) {
            m_listener->ShowTip(Text(m_hit.fret == 0 ? kTipLeaveOpen : kTipFretDown));
            m_listener->SetCustomPointer(true);
        } else {
            m_listener->SetCustomPointer(false);
            m_listener->ShowTip("");
        }
    }
    return m_hit.Hit();
}

void FretboardModel::MouseDown(bool leftButton) {
    if (IgnoredInTask()) return;
    m_currentFret = m_hit.fret;
    m_currentString = m_hit.string;
    if (!m_hit.Hit()) return;
    m_chords.Current().Mute.at(m_currentString) = leftButton ? kStringPlayed : kStringNoNote;
    SelectStringFret(leftButton, true);
    if (m_listener) m_listener->CallTaskHelp();
}

void FretboardModel::LetterClick(int i, bool leftButton) {
    if (IgnoredInTask()) return;
    m_currentString = i;
    m_chords.Current().Mute.at(i) = leftButton ? kStringMuted : kStringNoNote;
    SelectStringFret(leftButton, true);
    if (m_listener) m_listener->CallTaskHelp();
}

void FretboardModel::LetterHover(int i) {
    if (IgnoredInTask() || !m_listener) return;
    // The caption doubles as the string's state: X means it is left out, so the tip offers to
    // include it.
    m_listener->ShowTip(Text(LetterCaption(i) == "X" ? kTipInclude : kTipMute));
}

void FretboardModel::PegSpinDown(int i) {
    m_tunedString = i;
    m_tuning.at(i) = static_cast<int16_t>(m_tuning.at(i) + 1);
    if (m_listener) m_listener->StartPegTimer();
}

// The note stops at 1, but the timer starts even when nothing changed.
void FretboardModel::PegSpinUp(int i) {
    m_tunedString = i;
    if (m_tuning.at(i) > 1) m_tuning.at(i) = static_cast<int16_t>(m_tuning.at(i) - 1);
    if (m_listener) m_listener->StartPegTimer();
}

int FretboardModel::LetterAt(int32_t x, int32_t y) const {
    for (int i = 1; i <= 6; ++i) {
        if (m_letterRects[i - 1].Contains(x, y)) return i;
    }
    return 0;
}

int FretboardModel::PegAt(int32_t x, int32_t y) const {
    for (int i = 1; i <= 6; ++i) {
        if (m_pegRects[i - 1].Contains(x, y)) return i;
    }
    return 0;
}

}  // namespace tonevane
