/*
 * Holds a strum as picks and bars at absolute positions in delay units, and converts it from the
 * pick store's relative delays and back into the riffs of a strum record. Limits are checked by
 * building that record and measuring it, so an edit is tried first and then kept, shortened or
 * taken back. Edits that move or add items finish by sorting, with the selection following its
 * item; callers must therefore not reuse an index from before the edit.
 */
#include "strums/StrumEditorModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/StringTable.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrummerClass.h"

namespace tonevane {

namespace {

constexpr double kDefaultBar = 768;
// Positions come back from the pick store as sums of scaled delays; a sum a hair under a whole
// unit must not lose that unit when the file keeps whole units only.
constexpr double kUnitSnap = 1e-6;

// 95.9999999 becomes 96, while a true fraction such as 95.4 is left alone.
double Snapped(double position) {
    const double whole = std::round(position);
    return std::fabs(position - whole) < kUnitSnap ? whole : position;
}

// Rounds down with the same tolerance: 95.7 gives 95, but 95.9999999 gives 96.
long WholeUnits(double units) { return static_cast<long>(std::floor(units + kUnitSnap)); }

std::string GapLimitReadout(double position) {
    return StrumEditorModel::DelayReadout(position) + " - a strum file holds at most " +
           std::to_string(kLargestSavedDelay) + " units between two picks";
}

std::string RiffLimitReadout() {
    return "A strum file holds at most " + std::to_string(kMostPicksInARiff) + " picks in a riff";
}

}  // namespace

void StrumEditorModel::TakeStrum(const PickSequenceClass& picks, const StrummerClass& strummer,
                                 bool edit, bool keepBars) {
    m_picks.clear();
    m_dotOfElement.clear();
    m_selected = EditorItem::None;
    m_selectedIndex = -1;
    // Kept bars are those of the editor, which may include bars without picks that the stored
    // strum cannot show.
    if (!keepBars || m_bars.empty()) {
        m_bars.clear();
        for (int bar = 1; bar <= strummer.MaxBar; ++bar) {
            m_bars.push_back(strummer.BarInterval(bar));
        }
        if (m_bars.empty()) m_bars.push_back(kDefaultBar);
    }

    // A missing attack counts as 128, which makes the factor below 1.
    const double attack = strummer.StrumAttack > 0 ? strummer.StrumAttack : 128;
    // Edit mode takes the attack back out of the delays to get file units: at attack 64 the factor
    // is 2, so a delay of 24 becomes 48. Practice shows the delays as they are played.
    const double c = edit ? 128.0 / attack : 1.0;
    const double tempo = picks.Tempo() > 0 ? picks.Tempo() : 1;
    double sum = 0;
    double riffStart = 0;
    int bar = 1;
    for (int e = 0; e <= picks.CurrentLimit; ++e) {
        const double delay = picks.Delay(e);
        // A negative delay is no pick but the end of a riff. The picks after it count from the bar
        // that ended the riff, so the sum starts again at 0.
        if (delay < 0) {
            riffStart = strummer.BarInterval(bar);
            ++bar;
            sum = 0;
            // Keeps the map in step with the store's elements; a riff end has no dot.
            m_dotOfElement.push_back(-1);
            continue;
        }
        sum += delay * c;
        EditorPick pick;
        // With the riff starting at 768, factor 2 and tempo 1, two stored delays of 5 give
        // positions 778 and 788.
        pick.Position = Snapped(riffStart + sum * tempo);
        pick.Volume = picks.Volume(e);
        pick.String = std::clamp(picks.Strings(e), 1, 6);
        m_dotOfElement.push_back(static_cast<int>(m_picks.size()));
        m_picks.push_back(pick);
    }
}

int StrumEditorModel::DotOfElement(int element) const {
    if (element < 0 || element >= static_cast<int>(m_dotOfElement.size())) return -1;
    // The map describes the pick order of the last TakeStrum; sorting and edits do not update it.
    return m_dotOfElement[static_cast<std::size_t>(element)];
}

void StrumEditorModel::Select(EditorItem item, int index) {
    const int count = item == EditorItem::Pick ? static_cast<int>(m_picks.size())
                                               : static_cast<int>(m_bars.size());
    // The other methods index with m_selectedIndex without checking, so a bad index has to end as
    // no selection here.
    if (item == EditorItem::None || index < 0 || index >= count) {
        m_selected = EditorItem::None;
        m_selectedIndex = -1;
        return;
    }
    m_selected = item;
    m_selectedIndex = index;
}

double StrumEditorModel::HeldPosition(double position) const {
    if (position >= LastBar()) position = LastBar() - 1;
    // Tested second, so that a last bar at 0 gives 0 and not -1. With the last bar at 768, a drop
    // at 800 is held at 767.
    if (position < 0) position = 0;
    return position;
}

void StrumEditorModel::SortPicks() {
    // Stable, so picks at one time keep their order; the selection follows its pick.
    std::vector<int> order(m_picks.size());
    // Indices are sorted instead of picks, because each new place must still tell which old index
    // it came from to find the selected pick again.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_picks[static_cast<std::size_t>(a)].Position <
               m_picks[static_cast<std::size_t>(b)].Position;
    });
    std::vector<EditorPick> sorted;
    sorted.reserve(m_picks.size());
    int selected = m_selectedIndex;
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted.push_back(m_picks[static_cast<std::size_t>(order[k])]);
        if (m_selected == EditorItem::Pick && order[k] == m_selectedIndex) {
            selected = static_cast<int>(k);
        }
    }
    m_picks = std::move(sorted);
    if (m_selected == EditorItem::Pick) m_selectedIndex = selected;
}

// Same method as SortPicks: the old index of each bar shows where the selected one went.
void StrumEditorModel::SortBars() {
    std::vector<int> order(m_bars.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_bars[static_cast<std::size_t>(a)] < m_bars[static_cast<std::size_t>(b)];
    });
    std::vector<double> sorted;
    int selected = m_selectedIndex;
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted.push_back(m_bars[static_cast<std::size_t>(order[k])]);
        if (m_selected == EditorItem::Bar && order[k] == m_selectedIndex) {
            selected = static_cast<int>(k);
        }
    }
    m_bars = std::move(sorted);
    if (m_selected == EditorItem::Bar) m_selectedIndex = selected;
}

bool StrumEditorModel::ExtendLastBarPastPicks() {
    if (m_bars.empty()) m_bars.push_back(kDefaultBar);
    double last = -1;
    for (const EditorPick& pick : m_picks) last = std::max(last, pick.Position);
    // The last bar must lie strictly past the last pick: a pick at 768 on a bar at 768 moves the
    // bar to 769, and one at 800.5 would move it to 801. Without picks, last stays -1 and no bar
    // moves.
    if (last < m_bars.back()) return false;
    m_bars.back() = std::floor(last) + 1;
    return true;
}

StrumRecord StrumEditorModel::ToRecord(long attack, const std::string& title) const {
    StrumRecord record;
    record.Title = title;
    record.Attack = attack;
    std::vector<double> bars = m_bars;
    if (bars.empty()) bars.push_back(kDefaultBar);
    std::vector<EditorPick> picks = m_picks;
    // Sorts a copy, since Measure calls this in the middle of a move, when the picks may be out of
    // order.
    std::stable_sort(picks.begin(), picks.end(), [](const EditorPick& a, const EditorPick& b) {
        return a.Position < b.Position;
    });
    const int lastBar = static_cast<int>(bars.size());
    auto B = [&bars](int k) { return bars[static_cast<std::size_t>(k - 1)]; };
    // A riff runs from its start bar to the bar where the next riff starts, so a bar without
    // picks is part of the riff before it and the bars read back where they stand.
    double start = 0;
    int end = 1;  // the bar that ends the riff being filled, unless a later pick lies past it
    double previous = 0;
    StrumRiff riff;
    for (const EditorPick& pick : picks) {
        const double position = pick.Position;
        // With bars 384 and 768 and picks at 0, 100 and 400, the pick at 400 closes a riff of
        // interval 384 and becomes the first of the next, with delay 16. If the only pick is at
        // 400, the first riff is stored without picks.
        if (end <= lastBar && position >= B(end)) {
            // Goes on to the last bar at or before the pick. With bars 192, 384 and 768 and picks
            // at 0 and 400 the riff ends at 384, and the bar at 192 is absorbed.
            int s = end;
            while (s < lastBar && B(s + 1) <= position) ++s;
            riff.Interval = static_cast<double>(WholeUnits(B(s) - start + 0.5));
            record.Riffs.push_back(std::move(riff));
            riff = StrumRiff{};
            start = B(s);
            // The first delay of a riff is counted from its bar, not from the last pick of the
            // riff before.
            previous = start;
            end = s + 1;
        }
        riff.Strings.push_back(pick.String);
        riff.Volumes.push_back(std::round(std::clamp(pick.Volume, 0.0, 1.0) * 10) / 10);
        // Only the distance to the previous pick or bar is stored, so moving one pick also changes
        // the delay of the pick after it.
        riff.Delays.push_back(static_cast<double>(WholeUnits(position - previous)));
        previous = position;
    }
    // Adding 0.5 turns the rounding down into rounding to the nearest unit. For a pick past the
    // last bar the final riff starts on that bar and gets interval 0, which ExtendLastBarPastPicks
    // prevents.
    riff.Interval = static_cast<double>(WholeUnits(std::max(B(lastBar), start) - start + 0.5));
    record.Riffs.push_back(std::move(riff));
    record.Strings = record.CountElements();
    return record;
}

StrumEditorModel::Limits StrumEditorModel::Measure() const {
    Limits limits;
    // Attack and title are fillers; the limits depend only on the riffs. As delays restart at each
    // bar, a bar inside a long gap shortens it.
    const StrumRecord record = ToRecord(64, "");
    for (const StrumRiff& riff : record.Riffs) {
        limits.riffPicks = std::max(limits.riffPicks, riff.Picks());
        for (double delay : riff.Delays) limits.gap = std::max(limits.gap, delay);
    }
    return limits;
}

bool StrumEditorModel::Within(const Limits& now, const Limits& before) {
    // A strum that already broke a limit (a hand-made file) may be edited as long as the edit
    // does not make it worse.
    return now.gap <= std::max<double>(kLargestSavedDelay, before.gap) &&
           now.riffPicks <= std::max<long>(kMostPicksInARiff, before.riffPicks);
}

std::string StrumEditorModel::Problem() const {
    // Judges the strum as it stands, with no allowance for how it was before an edit, which Within
    // does make.
    const Limits limits = Measure();
    if (limits.gap > kLargestSavedDelay) {
        return "A gap of " + std::to_string(static_cast<long>(limits.gap)) +
               " units between two picks; a strum file holds at most " +
               std::to_string(kLargestSavedDelay) + ".";
    }
    if (limits.riffPicks > kMostPicksInARiff) return RiffLimitReadout() + ".";
    return "";
}

// Moves one item towards a target and returns whether it got there. Apply must set an absolute
// position, since it is called again for each trial place and once more for the final one.
template <class Apply>
bool StrumEditorModel::MoveWithin(double from, double to, Apply apply) {
    const Limits before = Measure();
    apply(to);
    if (Within(Measure(), before)) return true;
    // Walk out from where it was, a unit at a time, and stop before the first place that the
    // file could not hold.
    const double step = to > from ? 1 : -1;
    double reached = from;
    // Going from 100 to 200 with 151 the first place over a limit, the item ends at 150, even if
    // places further on would fit. The target is left out because it has already failed.
    for (double next = from + step; step > 0 ? next < to : next > to; next += step) {
        apply(next);
        if (!Within(Measure(), before)) break;
        reached = next;
    }
    apply(reached);
    return false;
}

EditOutcome StrumEditorModel::MovePick(int index, double position, int string) {
    EditOutcome outcome;
    if (index < 0 || index >= static_cast<int>(m_picks.size())) return outcome;
    EditorPick& pick = m_picks[static_cast<std::size_t>(index)];
    const EditorPick before = pick;
    const Limits limitsBefore = Measure();
    // Whole units, as the file keeps them, so the dot stands where the player plays it.
    position = std::floor(HeldPosition(position));
    // A string outside 1 to 6 means the pick stays on its string; Nudge passes 0 for this.
    if (string >= 1 && string <= 6) pick.String = string;
    auto place = [this, index](double p) { m_picks[static_cast<std::size_t>(index)].Position = p; };
    const bool whole = MoveWithin(before.Position, position, place);
    const double reached = m_picks[static_cast<std::size_t>(index)].Position;
    outcome.Readout = DelayReadout(reached);
    if (!whole) {
        // Say which limit it met where it was dropped.
        place(position);
        const bool riffFull =
            Measure().riffPicks > std::max<long>(kMostPicksInARiff, limitsBefore.riffPicks);
        place(reached);
        outcome.Readout = riffFull ? RiffLimitReadout() : GapLimitReadout(reached);
    }
    // Compared before SortPicks, while the index still names this pick. A drop on the same place
    // and string is no change, so nothing is written.
    outcome.Changed = !(m_picks[static_cast<std::size_t>(index)] == before);
    if (m_selected != EditorItem::Pick) Select(EditorItem::Pick, index);
    SortPicks();
    return outcome;
}

EditOutcome StrumEditorModel::MoveBar(int index, double position) {
    EditOutcome outcome;
    if (index < 0 || index >= static_cast<int>(m_bars.size())) return outcome;
    const std::vector<double> bars = m_bars;
    position = std::round(std::max(0.0, position));
    const bool whole =
        MoveWithin(bars[static_cast<std::size_t>(index)], position, [this, index](double p) {
            m_bars[static_cast<std::size_t>(index)] = p;
            // Runs for each trial place, so the measured strum has its last bar past the picks.
            // With a single bar and the last pick at 700, a drop at 500 ends at 701.
            ExtendLastBarPastPicks();
        });
    if (m_selected != EditorItem::Bar || m_selectedIndex != index) Select(EditorItem::Bar, index);
    SortBars();
    SortPicks();
    outcome.Changed = m_bars != bars;
    // Read through the selection, because sorting may have given the bar a new index.
    const double at = m_bars[static_cast<std::size_t>(m_selectedIndex)];
    outcome.Readout = Text(325) + std::to_string(std::lround(at));
    if (!whole)
        outcome.Readout += " - a strum file holds at most " + std::to_string(kLargestSavedDelay) +
                           " units between two picks";
    return outcome;
}

EditOutcome StrumEditorModel::Nudge(int direction) {
    const double step = direction > 0 ? 1 : -1;
    if (m_selected == EditorItem::Pick) {
        // Select and the sorts keep the index valid while something is selected, so it needs no
        // test here.
        const EditorPick& pick = m_picks[static_cast<std::size_t>(m_selectedIndex)];
        return MovePick(m_selectedIndex, pick.Position + step, 0);
    }
    if (m_selected == EditorItem::Bar) {
        return MoveBar(m_selectedIndex, m_bars[static_cast<std::size_t>(m_selectedIndex)] + step);
    }
    return {};
}

EditOutcome StrumEditorModel::AddPick(double position, int string) {
    EditOutcome outcome;
    const Limits before = Measure();
    EditorPick pick;
    pick.Position = std::floor(HeldPosition(position));
    pick.String = std::clamp(string, 1, 6);
    pick.Volume = 1;
    // Appended out of order for the trial, which is fine because ToRecord sorts its own copy;
    // m_picks itself is sorted only once the pick is accepted.
    m_picks.push_back(pick);
    if (!Within(Measure(), before)) {
        m_picks.pop_back();
        // Adds the refused pick once more, only to see which limit it broke, and takes it out
        // again before returning.
        const Limits with = [&] {
            m_picks.push_back(pick);
            const Limits l = Measure();
            m_picks.pop_back();
            return l;
        }();
        outcome.Readout = with.riffPicks > std::max<long>(kMostPicksInARiff, before.riffPicks)
                              ? RiffLimitReadout()
                              : GapLimitReadout(pick.Position);
        return outcome;
    }
    SortPicks();
    outcome.Changed = true;
    outcome.Readout = DelayReadout(pick.Position);
    return outcome;
}

EditOutcome StrumEditorModel::AddInterval(double barWidthUnits) {
    EditOutcome outcome;
    if (m_bars.empty()) m_bars.push_back(kDefaultBar);
    // With the last bar at 768 and a bar 20 units wide, the new one stands at 748. No limit is
    // measured, because one more bar can only shorten gaps and split riffs.
    const double at = std::round(std::max(0.0, m_bars.back() - barWidthUnits));
    m_bars.push_back(at);
    // Selected before sorting, so that SortBars carries the selection to the new bar's final
    // index.
    Select(EditorItem::Bar, static_cast<int>(m_bars.size()) - 1);
    ExtendLastBarPastPicks();
    SortBars();
    SortPicks();
    outcome.Changed = true;
    outcome.Readout =
        Text(325) + std::to_string(std::lround(m_bars[static_cast<std::size_t>(m_selectedIndex)]));
    return outcome;
}

EditOutcome StrumEditorModel::DeleteSelected() {
    EditOutcome outcome;
    const Limits before = Measure();
    if (m_selected == EditorItem::Bar) {
        const int last = static_cast<int>(m_bars.size()) - 1;
        // The last bar ends the strum and cannot be deleted, so at least one bar remains.
        if (m_bars.size() < 2 || m_selectedIndex >= last) return outcome;
        const std::vector<double> bars = m_bars;
        m_bars.erase(m_bars.begin() + m_selectedIndex);
        // Removing a bar joins two riffs: the next pick is then counted from an earlier point and
        // the joined riff holds the picks of both. If that breaks a limit, the old bars come back
        // and the selection stays.
        if (!Within(Measure(), before)) {
            m_bars = bars;
            outcome.Readout = "The bar stays: without it a gap would be longer than the " +
                              std::to_string(kLargestSavedDelay) + " units a strum file holds";
            return outcome;
        }
    } else if (m_selected == EditorItem::Pick) {
        // A strum keeps at least one pick.
        if (m_picks.size() < 2) return outcome;
        const std::vector<EditorPick> picks = m_picks;
        // The neighbours' delays add up: with picks at 0, 100 and 200, deleting the middle one
        // leaves a gap of 200.
        m_picks.erase(m_picks.begin() + m_selectedIndex);
        if (!Within(Measure(), before)) {
            m_picks = picks;
            outcome.Readout = "The pick stays: without it a gap would be longer than the " +
                              std::to_string(kLargestSavedDelay) + " units a strum file holds";
            return outcome;
        }
    } else {
        return outcome;
    }
    // The old index would now name the item that followed the deleted one.
    m_selected = EditorItem::None;
    m_selectedIndex = -1;
    outcome.Changed = true;
    return outcome;
}

bool StrumEditorModel::SetVolumeText(const std::string& text, std::string& boxText) {
    // The text is handed back as typed unless the value is out of range. That correction is made
    // even when no pick is selected, though the method then returns false.
    boxText = text;
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    std::size_t used = 0;
    double value = 0;
    try {
        // Only the leading number counts, so "0.5x" sets 0.5.
        value = std::stod(text.substr(first), &used);
    } catch (...) {
        return false;
    }
    // Tested before the clamping, so "inf" is refused and does not become 1.
    if (!std::isfinite(value)) return false;
    if (value > 1) {
        value = 1;
        boxText = "1";
    } else if (value < 0) {
        value = 0;
        boxText = "0";
    }
    if (m_selected != EditorItem::Pick) return false;
    // Stored to the nearest tenth: 0.25 gives 0.3, while the box still shows 0.25.
    m_picks[static_cast<std::size_t>(m_selectedIndex)].Volume = std::floor(value * 10 + 0.5) / 10;
    return true;
}

void StrumEditorModel::NewStrum(int bars) {
    m_picks.clear();
    m_bars.clear();
    // Until the next TakeStrum no element has a dot, and DotOfElement answers -1.
    m_dotOfElement.clear();
    m_selected = EditorItem::None;
    m_selectedIndex = -1;
    bars = std::clamp(bars, 1, kMostNewBars);
    for (int i = 1; i <= bars; ++i) {
        m_bars.push_back(kDefaultBar * i);
        for (int s = 1; s <= 6; ++s) {
            // Each bar gets one pick per string, 10 units apart at full volume: 10 to 60 in the
            // first bar and 778 to 828 in the second. They are created in time order, so no sort
            // is needed.
            m_picks.push_back(EditorPick{kDefaultBar * (i - 1) + 10.0 * s, 1, s});
        }
    }
}

std::string StrumEditorModel::DelayReadout(double position) {
    return Text(324) + std::to_string(WholeUnits(position));
}

std::string StrumEditorModel::PickReadout(int index) const {
    if (index < 0 || index >= static_cast<int>(m_picks.size())) return "";
    // Picks are numbered from 1 for the reader, so index 0 at position 10 ends in "1= 10".
    return Text(324) + std::to_string(index + 1) + "= " +
           std::to_string(WholeUnits(m_picks[static_cast<std::size_t>(index)].Position));
}

std::string StrumEditorModel::BarReadout(int index) const {
    if (index < 0 || index >= static_cast<int>(m_bars.size())) return "";
    return Text(325) + std::to_string(index + 1) + "= " +
           std::to_string(std::lround(m_bars[static_cast<std::size_t>(index)]));
}

}  // namespace tonevane
