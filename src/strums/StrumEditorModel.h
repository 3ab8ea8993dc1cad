#pragma once
// The strum editor's picture of one strum, without its window: the picks (time from the start of
// the strum in delay units, string, volume) and the bars that bound the fixed intervals, the
// selection, the edits the mouse and the tool panel make, and the turning of picks and bars back
// into riffs for the strum file. Every edit that the file could not hold (a gap of more than 999
// units, more picks in a riff than a value holds) stops at the limit and says why.
#include <string>
#include <vector>

#include "strums/StrumFile.h"

namespace tonevane {

class PickSequenceClass;
class StrummerClass;

struct EditorPick {
    double Position = 0;  // delay units from the start of the strum
    double Volume = 1;    // 0..1 in tenths
    int String = 1;       // 1..6
    bool operator==(const EditorPick&) const = default;
};

enum class EditorItem { None, Pick, Bar };

// What an edit did: whether the strum changed (and must be written), and the read-out under the
// strings ("Delay 120", "Interval 2= 768", or why the edit stopped short).
struct EditOutcome {
    bool Changed = false;
    std::string Readout;
};

class StrumEditorModel {
  public:
    static constexpr double kTwoBarsUnits = 2.0 * 768;
    static constexpr int kMostNewPicks = 11;
    static constexpr int kMostNewBars = 2;

    // GetPickData: the current strum of the pick store (elements 0..CurrentLimit at
    // CurrentPointer) and its bars. edit: positions in file units (the attack undone); practice:
    // positions as played (attack applied). The tempo is undone in both. keepBars: the picks
    // only, after a read-back of the strum shown; the file joins a bar that has no picks after it
    // to the riff before, so the editor's own bars are the ones to keep.
    void TakeStrum(const PickSequenceClass& picks, const StrummerClass& strummer, bool edit,
                   bool keepBars = false);

    const std::vector<EditorPick>& Picks() const { return m_picks; }
    const std::vector<double>& Bars() const { return m_bars; }  // Bar(1) is Bars()[0]
    double LastBar() const { return m_bars.empty() ? 0 : m_bars.back(); }
    // The dot that element e of the strum is drawn as, or -1 for a fixed interval (practice).
    int DotOfElement(int element) const;

    EditorItem SelectedItem() const { return m_selected; }
    int SelectedIndex() const { return m_selectedIndex; }
    void Select(EditorItem item, int index);

    // Dropping pick i at position (units) on string (1..6; 0 keeps its string).
    EditOutcome MovePick(int index, double position, int string);
    // Dropping bar i (0-based) at position.
    EditOutcome MoveBar(int index, double position);
    // The arrow keys: the selected pick or bar one unit right (+1) or left (-1).
    EditOutcome Nudge(int direction);
    // A black dot dropped at position on string: a new pick of volume 1.
    EditOutcome AddPick(double position, int string);
    // Add Interval: a new bar just left of the last one (barWidthUnits wide), selected.
    EditOutcome AddInterval(double barWidthUnits);
    // Delete: the selected pick (when there is more than one) or bar (not the only, not the last).
    EditOutcome DeleteSelected();
    // The volume box: the text as typed; returns the text the box should show (held to 0..1).
    // The selected pick gets the value in tenths; false when there is no pick or no number.
    bool SetVolumeText(const std::string& text, std::string& boxText);
    // New Strum: bars 1..n (1 or 2) of six picks at 10..60 units on strings 1..6.
    void NewStrum(int bars);
    // A strum whose picks run past its last bar (a damaged or hand-made file): the last bar is
    // moved one unit past the last pick, so every pick has a riff.
    bool ExtendLastBarPastPicks();

    // The riffs these picks and bars make, in file units; the "Attack" and "Title" as given.
    StrumRecord ToRecord(long attack, const std::string& title) const;
    // Why the record cannot be saved (a gap over 999 units, or a riff with too many picks), or "".
    std::string Problem() const;

    // "Delay " + the whole part of position.
    static std::string DelayReadout(double position);
    // Mouse-over read-outs: "Delay " + index + "= " + whole position; "Interval " + index + "= ".
    std::string PickReadout(int index) const;
    std::string BarReadout(int index) const;

  private:
    void SortPicks();
    void SortBars();
    // Position held within 0 and one unit left of the last bar.
    double HeldPosition(double position) const;
    // The largest gap and the largest riff of the current picks and bars.
    struct Limits {
        double gap = 0;
        int riffPicks = 0;
    };
    Limits Measure() const;
    static bool Within(const Limits& now, const Limits& before);
    // Moves *value from its old place to target a unit at a time, stopping at the last place
    // where the file can hold the strum; true when it got all the way.
    template <class Apply>
    bool MoveWithin(double from, double to, Apply apply);

    std::vector<EditorPick> m_picks;
    std::vector<double> m_bars;
    std::vector<int> m_dotOfElement;
    EditorItem m_selected = EditorItem::None;
    int m_selectedIndex = -1;
};

}  // namespace tonevane
