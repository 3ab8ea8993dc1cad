#pragma once
// The pending command codes. Their values are fixed: the windows and the tuner compare
// against them, and the demonstration tour raises them by number.
#include <cstdint>

namespace tonevane {

constexpr int16_t kCodeNone = 0;            // nothing pending
constexpr int16_t kCodeEnterTask = 1;       // enter the current task
constexpr int16_t kCodeLeaveTask = 2;       // leave the current task
constexpr int16_t kCodeNewChord = 4;        // a new root or chord type was chosen
constexpr int16_t kCodeListChoice = 5;      // an entry of the task's list was chosen
constexpr int16_t kCodeStrum = 13;          // start or stop strumming
constexpr int16_t kCodeRestart = 17;        // restart the chord (the sequencer: copy)
constexpr int16_t kCodeDelete = 18;         // delete
constexpr int16_t kCodeShowStandard = 19;   // show standard shape i
constexpr int16_t kCodeStore = 20;          // store the chord (the sequencer: paste)
constexpr int16_t kCodeShowStored = 21;     // show stored chord i
constexpr int16_t kCodeDeleteAll = 23;      // delete all (the sequencer: insert)
constexpr int16_t kCodeSound = 26;          // switch sound on or off
constexpr int16_t kCodeOpenTuner = 101;     // open the tuner
constexpr int16_t kCodeTuningPreset = 110;  // a tuning preset was chosen
constexpr int16_t kCodeCapoMoved = 111;     // the capo moved (through the main window's Timer1)
constexpr int16_t kCodePegTurned = 205;     // a string was retuned (through the fretboard's Timer1)

// Task numbers; the tab index of the task strip is the task number minus 1.
constexpr int16_t kTaskStandard = 1;
constexpr int16_t kTaskDesigner = 2;
constexpr int16_t kTaskUnknown = 3;
constexpr int16_t kTaskStored = 4;
constexpr int16_t kTaskSequencer = 5;

// Output-copy modes.
constexpr int16_t kCopyNone = 0;
constexpr int16_t kCopyClipboard = 1;
constexpr int16_t kCopyPrinting = 2;

// Floating-window states.
constexpr int16_t kFloatNone = 0;
constexpr int16_t kFloatAboutShown = 1;
constexpr int16_t kFloatAboutHidden = 2;  // unload the About box at the next activation
constexpr int16_t kFloatSelectorOpen = 5;

// Help contexts.
constexpr int16_t kHelpStandard = 10;
constexpr int16_t kHelpDesigner = 20;
constexpr int16_t kHelpUnknown = 30;
constexpr int16_t kHelpStored = 40;
constexpr int16_t kHelpSequencer = 50;
constexpr int16_t kHelpTuner = 80;
constexpr int16_t kHelpDemoQuestion = 90;
constexpr int16_t kHelpMidiError = 100;
constexpr int16_t kHelpStrumPanel = 110;

}  // namespace tonevane
