/*
 * Maps controls and their current state to lines of the string table, for display as tips. The
 * functions keep no state: the caller passes in what the tip depends on, such as a note name or
 * the selected tab.
 */
#include "guidance/ControlTips.h"

#include <string>

#include "base/AsciiText.h"
#include "base/CommandCodes.h"
#include "base/StringTable.h"

namespace tonevane {

std::string ControlTip(TipControl control) {
    switch (control) {
        case TipControl::Label2:
            return Text(95);
        case TipControl::Standards:
            return Text(143);
        case TipControl::Panel3d2:
            return Text(138);
        case TipControl::Panel3D3:
            return Text(139);
        case TipControl::Command3D2:
            return Text(133);
        case TipControl::Command3D3:
            return Text(88);
        case TipControl::Command3d4:
            return Text(89);
        case TipControl::Command3D5:
            return Text(90);
        case TipControl::Command3D6:
            return Text(91);
        case TipControl::Frame3d2:
            return Text(134);
        case TipControl::Frame3d6:
            return Text(136);
        case TipControl::Outline1:
            return Text(105);
        case TipControl::Frame1:
            return Text(103);
        case TipControl::Frame2:
            return Text(104);
        case TipControl::SSFrame1:
            return Text(287);
        case TipControl::SSCommand1:
            return Text(79);
        case TipControl::SSCommand2:
            return Text(330);
        // These return an empty text on purpose, so that moving over them clears the tip.
        case TipControl::SSPanel1:
        case TipControl::SSPanel4:
        case TipControl::Panel3d4:
        case TipControl::Picture5:
            return "";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Buttons count from 0 and strings from 6 downwards: button 0 gives 6, button 5 gives 1.
std::string StringButtonTip(int i) { return Text(92) + std::to_string(6 - i); }

std::string RootButtonTip(const std::string& noteName) { return Text(137) + noteName; }

// A caption such as "&Sound On" is added as "sound on".
std::string SoundButtonTip(const std::string& soundMenuCaption) {
    std::string caption = soundMenuCaption;
    std::erase(caption, '&');  // the accelerator mark is not part of what the user reads
    return Text(140) + Lower(caption);
}

std::string TabStripTip(int selectedTab) {
    // Indexed by tab; the last number breaks the run, so it can't be computed from the tab.
    static const int texts[] = {98, 99, 100, 101, 266};
    if (selectedTab < 0 || selectedTab > 4) return "";
    return Text(texts[selectedTab]);
}

bool FretboardTipsShown(int currentTaskNumber) {
    return currentTaskNumber != kTaskStandard && currentTaskNumber != kTaskStored;
}

std::string StringLetterTip(bool showsX) { return Text(showsX ? 109 : 110); }

// Fret 0 is the open position, and anything below it gets the same text.
std::string FretPositionTip(int fret) { return Text(fret >= 1 ? 107 : 108); }

}  // namespace tonevane
