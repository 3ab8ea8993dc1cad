/*
 * Turns an outline position into a file and section, then fills the pick store from that section.
 * DecideFile has to run first, since ReadCurrentStrum works from the Filename, StrumNumber and
 * ListIndex it sets. Each read also rebuilds the running interval sums that BarInterval answers
 * from.
 */
#include "strums/StrummerClass.h"

#include <cmath>

#include "base/PrivateProfile.h"
#include "base/ProgramFolder.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumFile.h"
#include "strums/StrumOutline.h"
#include "strums/StrumPick.h"

namespace tonevane {

void StrummerClass::DecideFile(int listPosition, const StrumOutline& outline) {
    if (listPosition < outline.PresetStrumCount && listPosition != kEditorStrumPosition) {
        Filename = ProgramFile("STRUM.INI");
        StrumNumber = listPosition;
    } else if (listPosition == kEditorStrumPosition) {
        Filename = WritableProgramFile("CUSTOM.INI");
        StrumNumber = kEditorStrumPosition;
    } else {
        Filename = WritableProgramFile("CUSTOM.INI");
        // Custom sections count from 0 after the presets: with 40 presets, position 42 is section
        // 2.
        StrumNumber = listPosition - outline.PresetStrumCount;
    }
    ListIndex = listPosition;
}

double StrummerClass::BarInterval(int bar) const {
    if (bar < 1 || bar > static_cast<int>(m_barInterval.size())) return 0;
    return m_barInterval[static_cast<std::size_t>(bar - 1)];
}

void StrummerClass::ReadCurrentStrum(PickSequenceClass& picks, StrumPlacementHost& host,
                                     const StrumOutline& outline) {
    const StrumRecord record = ReadStrumRecord(Filename, StrumNumber);
    picks.SetSequence(ListIndex, record.Strings - 1, host, outline);
    const int limit = picks.CurrentLimit;
    // Whatever the file leaves out reads as nothing rather than as the previous strum's picks.
    for (int e = 0; e <= limit; ++e) {
        picks.SetStrings(e, 0);
        picks.SetDelay(e, 0);
        picks.SetVolume(e, 0);
    }
    m_barInterval.clear();
    MaxBar = 0;
    if (record.Strings < 1 || record.Riffs.empty()) {
        // An empty strum: one interval, so the player has an element to wait on.
        picks.SetStrings(0, 1);
        picks.SetDelay(0, -1);
        return;
    }
    // A tempo of 0 or less counts as 1, which keeps the divisions below defined.
    const double tempo = picks.Tempo() > 0 ? picks.Tempo() : 1;
    const double attack = StrumAttack;
    int j = 0;
    double sum = 0;
    for (const StrumRiff& riff : record.Riffs) {
        double picked = 0;
        for (int i = 0; i < riff.Picks(); ++i) {
            const double delay = riff.Delays[i] * attack / 128 / tempo;
            // Elements past the store's limit are not written, yet their delays still count
            // towards the riff's closing interval.
            if (j + i <= limit) {
                picks.SetStrings(j + i, riff.Strings[i]);
                picks.SetDelay(j + i, delay);
                picks.SetVolume(j + i, riff.Volumes[i]);
            }
            picked += delay;
        }
        j += riff.Picks();
        sum += riff.Interval;
        m_barInterval.push_back(sum);
        MaxBar = static_cast<int>(m_barInterval.size());
        if (j <= limit) {
            // The extra -1 keeps the value negative even when the picks fill the interval exactly:
            // 768 units at tempo 1 with 600 picked gives -169, and with 768 picked gives -1.
            picks.SetDelay(j, -std::fabs(riff.Interval / tempo - picked) - 1);
            picks.SetStrings(j, 1);
        }
        j += 1;
    }
}

}  // namespace tonevane
