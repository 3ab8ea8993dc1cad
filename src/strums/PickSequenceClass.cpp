/*
 * Stores the picks of the loaded strums in one array, with an entry per strum saying where its
 * picks begin. SetSequence lets PlaceStrum choose the strum's range, grows the array to hold it
 * and writes the range to the sequence's cells. The setters come after that, since they work from
 * CurrentPointer and drop writes outside the array. PlaceStrum expects the entries in ascending
 * FirstPick order. Save and Retrieve share one layout, so a change to either needs the same change
 * in the other.
 */
#include "strums/PickSequenceClass.h"

#include <algorithm>
#include <cmath>

#include "base/LineText.h"
#include "sequencer/SequenceClass.h"
#include "strums/StrumOutline.h"

namespace tonevane {

void FreeCellPlacement::SetCellStrum(int cell, int strumChoice, int limit) {
    if (cell != 0) return;
    CellStrumChoice = strumChoice;
    CellLimit = limit;
}

PickSequenceClass::PickSequenceClass() = default;

// The bounds are those of the whole store, not of the strum: with CurrentPointer 20, subscript -3
// reaches pick 17, before this strum.
StrumPick* PickSequenceClass::At(int subscript) {
    const long index = static_cast<long>(CurrentPointer) + subscript;
    if (index < 0 || index >= static_cast<long>(m_store.size())) return nullptr;
    return &m_store[static_cast<std::size_t>(index)];
}

const StrumPick* PickSequenceClass::At(int subscript) const {
    return const_cast<PickSequenceClass*>(this)->At(subscript);
}

int PickSequenceClass::Strings(int subscript) const {
    const StrumPick* pick = At(subscript);
    return pick ? pick->Strings : 0;
}

double PickSequenceClass::Delay(int subscript) const {
    const StrumPick* pick = At(subscript);
    return pick ? pick->Delay : 0;
}

double PickSequenceClass::Volume(int subscript) const {
    const StrumPick* pick = At(subscript);
    return pick ? pick->Volume : 0;
}

void PickSequenceClass::SetStrings(int subscript, int strings) {
    if (StrumPick* pick = At(subscript)) pick->Strings = strings;
}

void PickSequenceClass::SetDelay(int subscript, double delay) {
    if (StrumPick* pick = At(subscript)) pick->Delay = delay;
}

void PickSequenceClass::SetVolume(int subscript, double volume) {
    if (StrumPick* pick = At(subscript)) pick->Volume = volume;
}

// Delays are rescaled relative to m_tempo, the factor they already carry, so it must change
// together with them. From factor 1 to 0.5 the ratio is 2: a delay of 120 becomes 240, and -61
// becomes -121, as only 60 of its units are stretched.
void PickSequenceClass::SetTempo(double f) {
    if (StrumChange) return;
    const double factor = f * m_practice;
    if (!(factor > 0)) return;
    const double ratio = m_tempo / factor;
    const std::size_t end =
        std::min(m_store.size(), static_cast<std::size_t>(std::max(Last, 0)) + 1);
    for (std::size_t i = 0; i < end; ++i) {
        double& delay = m_store[i].Delay;
        if (delay >= 0) {
            delay *= ratio;
        } else {
            // The extra unit that keeps an interval negative is not a part of the riff's time,
            // so it is not stretched with it: the riff stays I / T + 1 at every tempo.
            const double extra = std::min(1.0, -delay);
            delay = -((-delay - extra) * ratio) - extra;
        }
    }
    m_tempo = factor;
}

// The multiplier is kept even when StrumChange makes SetTempo do nothing, and applies at the next
// call that rescales. A multiplier of 0.5 with scroll value 32 gives 0.5 x 0.5 = 0.25.
void PickSequenceClass::SetPracticeTempo(double multiplier, int tempoScrollValue) {
    m_practice = multiplier;
    SetTempo(tempoScrollValue / 64.0);
}

void PickSequenceClass::PlaceStrum(int p, StrumPlacementHost& host, const StrumOutline& outline) {
    if (m_entries.empty()) {
        m_entries.push_back(StrumEntry{});
        NumberStrums = 1;
    }
    int e = -1;
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        if (m_entries[i].ListPosition == p) {
            e = i;
            break;
        }
    }
    if (e >= 0) {
        CurrentPointer = m_entries[e].FirstPick;
        // A strum in use keeps its range; should its file have grown since, the re-read is cut
        // to the room before the next strum rather than overwrite that strum.
        if (e + 1 < static_cast<int>(m_entries.size())) {
            // With this strum at 20 and the next at 30, the limit is at most 9, the pick at 29.
            CurrentLimit = std::min(CurrentLimit,
                                    std::max(0, m_entries[e + 1].FirstPick - CurrentPointer - 1));
        }
        if (Last == 0) Last = CurrentLimit;
        Last = std::max(Last, CurrentPointer + CurrentLimit);
    } else {
        // A last entry in use is kept and the new strum starts after Last: Last 9 and limit 5 give
        // FirstPick 10 and Last 15. One not in use is taken over with its FirstPick, so the strum
        // placed there before is overwritten.
        if (m_entries.back().InUse) {
            m_entries.push_back(StrumEntry{p, Last + 1, false});
            NumberStrums = static_cast<int>(m_entries.size());
        }
        e = static_cast<int>(m_entries.size()) - 1;
        m_entries[e].ListPosition = p;
        CurrentPointer = m_entries[e].FirstPick;
        Last = CurrentPointer + CurrentLimit;
    }
    if (SaveStrum) {
        if (host.SequencerActive() && host.List1Count() < e + 1) {
            host.List1AddItem(e, outline.List(outline.ListIndex()), m_entries[e].ListPosition);
        }
        m_entries[e].InUse = true;
    }
    CurrentStrum = e;
    SaveStrum = false;
}

void PickSequenceClass::SetSequence(int strumType, int numberPicks, StrumPlacementHost& host,
                                    const StrumOutline& outline) {
    // Set before PlaceStrum, which reads it and may cut it; the cells below get the cut value.
    CurrentLimit = std::max(0, numberPicks);
    PlaceStrum(strumType, host, outline);
    // The store only grows here; picks left past Last stay in it but are neither rescaled nor
    // saved.
    if (m_store.size() < static_cast<std::size_t>(Last) + 1) {
        m_store.resize(static_cast<std::size_t>(Last) + 1);
    }
    const int start = host.SelectionStart();
    // While there is a single strum and the selection starts at cell 0, the strum goes to the
    // whole sequence; otherwise only to the selection.
    const int last = (start == 0 && NumberStrums == 1) ? host.LastCell() : host.SelectionFinish();
    for (int cell = start; cell <= last; ++cell)
        host.SetCellStrum(cell, CurrentPointer, CurrentLimit);
    host.SetCurrentCell(start);
}

void PickSequenceClass::Reset() {
    if (CurrentStrum >= 0 && CurrentStrum < static_cast<int>(m_entries.size())) {
        CurrentPointer = m_entries[CurrentStrum].FirstPick;
    }
}

void PickSequenceClass::FillList(StrumPlacementHost& host, StrumOutline& outline) const {
    host.List1Clear();
    for (int e = 0; e < static_cast<int>(m_entries.size()); ++e) {
        if (!m_entries[e].InUse) continue;
        const int position = m_entries[e].ListPosition;
        outline.SetListIndex(position);
        host.List1AddItem(e, outline.List(position), position);
    }
}

// 0 is also the index of a real entry, so a caller cannot tell a miss from a match on the first.
int PickSequenceClass::SetListIndexFromPointer(int strumChoice) const {
    for (int e = 0; e < static_cast<int>(m_entries.size()); ++e) {
        if (m_entries[e].FirstPick == strumChoice) return e;
    }
    return 0;
}

int PickSequenceClass::SetListIndexFromArray(int strumChoice) const {
    if (strumChoice < 0 || strumChoice >= static_cast<int>(m_entries.size())) return 0;
    return m_entries[strumChoice].ListPosition;
}

bool PickSequenceClass::NewStrum(int listIndex) const {
    for (const auto& entry : m_entries) {
        if (entry.ListPosition == listIndex && entry.InUse) return false;
    }
    return true;
}

// The tempo must be the one the picks are already scaled to, as no delay is changed here; 0 or
// less leaves m_tempo as it was. CurrentLimit keeps its value.
void PickSequenceClass::Restore(std::vector<StrumPick> picks, std::vector<StrumEntry> entries,
                                double tempo) {
    m_store = std::move(picks);
    m_entries = std::move(entries);
    Last = m_store.empty() ? 0 : static_cast<int>(m_store.size()) - 1;
    NumberStrums = static_cast<int>(m_entries.size());
    if (tempo > 0) m_tempo = tempo;
    CurrentStrum = 0;
    CurrentPointer = m_entries.empty() ? 0 : m_entries[0].FirstPick;
}

void PickSequenceClass::MarkInUse(int entry, bool inUse) {
    if (entry >= 0 && entry < static_cast<int>(m_entries.size())) m_entries[entry].InUse = inUse;
}

}  // namespace tonevane

namespace tonevane {

namespace {
// Far beyond any strum set a person makes, but a file cannot make the program hold more.
constexpr int kMostPicks = 1000000;
// Delays are scaled by attack and tempo, so a pick's wait can stretch well past its 999 units.
constexpr double kLongestDelay = 1e7;
// Scroll positions, which SetPracticeTempo divides by 64: factors from 0.03125 to 1.
constexpr int kSlowestTempo = 2;
constexpr int kFastestTempo = 64;
}  // namespace

// Cell 0 does not count as a use. With entries 0, 1 and 2 and cells that play only the last,
// entries 0 and 2 are written. The picks up to Last go out regardless, so each FirstPick stays
// right without renumbering.
void PickSequenceClass::Save(LineWriter& out, int tempoScroll,
                             const std::vector<SequenceCell>& cells, int lastCell,
                             const StrumOutline& outline) {
    std::vector<int> written;
    for (int e = 0; e < static_cast<int>(m_entries.size()); ++e) {
        bool used = false;
        for (int c = 1; c <= lastCell && c < static_cast<int>(cells.size()); ++c) {
            if (cells[static_cast<std::size_t>(c)].StrumChoice == m_entries[e].FirstPick) used = true;
        }
        MarkInUse(e, used);
        if (e == 0 || used) written.push_back(e);
    }
    const int last = std::max(Last, 0);
    out.Integer(last);
    out.Integer(tempoScroll);
    for (int i = 0; i <= last; ++i) {
        const StrumPick pick =
            i < static_cast<int>(m_store.size()) ? m_store[static_cast<std::size_t>(i)] : StrumPick{};
        out.Integer(pick.Strings);
        out.Single(pick.Delay);
        out.Single(pick.Volume);
    }
    out.Integer(static_cast<long long>(written.size()));
    for (int e : written) {
        const StrumEntry& entry = m_entries[static_cast<std::size_t>(e)];
        out.Integer(entry.ListPosition);
        out.Integer(entry.FirstPick);
        // Retrieve takes a non-zero mark as in use, so entry 0 comes back in use even if no cell
        // plays it.
        out.Integer(-1);
        out.Integer(outline.ItemData(entry.ListPosition));
    }
}

StrumSection PickSequenceClass::Retrieve(LineReader& in, int listCount) {
    StrumSection section;
    const int last = static_cast<int>(in.Integer(0, kMostPicks, "highest pick"));
    section.Tempo = static_cast<int>(in.Integer(kSlowestTempo, kFastestTempo, "tempo"));
    for (int i = 0; i <= last; ++i) {
        const std::string where = " of pick " + std::to_string(i);
        StrumPick pick;
        pick.Strings = static_cast<int>(in.Integer(0, 6, "string" + where));
        pick.Delay = in.Single(-kLongestDelay, kLongestDelay, "delay" + where);
        pick.Volume = in.Single(0, 1, "volume" + where);
        section.Picks.push_back(pick);
    }
    // Each strum needs a first pick of its own, so there cannot be more strums than picks.
    const int count = static_cast<int>(in.Integer(0, last + 1, "number of strums"));
    for (int e = 0; e < count; ++e) {
        const std::string where = " of strum " + std::to_string(e + 1);
        StrumEntry entry;
        entry.ListPosition = static_cast<int>(in.Integer(0, kEditorStrumPosition, "list position" + where));
        if (entry.ListPosition >= listCount && entry.ListPosition != kEditorStrumPosition) {
            in.Fail("the list position" + where + " " + std::to_string(entry.ListPosition) +
                    " names no strum of the strum list (" + std::to_string(listCount) +
                    " strums)");
        }
        // Strictly ascending: after a first pick of 10 the next may be 11 at the lowest.
        // PlaceStrum relies on this order when it cuts a strum to the room before the next.
        const int lowest = section.Entries.empty() ? 0 : section.Entries.back().FirstPick + 1;
        entry.FirstPick = static_cast<int>(in.Integer(lowest, last, "first pick" + where));
        entry.InUse = in.Integer(-32768, 32767, "in-use mark" + where) != 0;
        section.Entries.push_back(entry);
        section.ItemData.push_back(static_cast<long>(in.Integer(-32768, 32767, "attack" + where)));
    }
    return section;
}

}  // namespace tonevane
