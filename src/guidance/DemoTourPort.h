#pragma once
// What the demonstration tour asks of the program: where its controls are, a marker that
// travels to them, and the acts, carried out by the same handlers as the user's own clicks.
#include <optional>

namespace tonevane {

enum class DemoTarget {
    StrumButton,      // StrummerButton
    StoreButton,      // Saver
    ChordTypePanel,   // Panel3D3, for the chord type of outline item index
    RootButton,       // GroupPush3D1(index)
    StandardPicture,  // Standards(index)
    SelectorRow,      // outline item index of the open chord selector
    StoredPicture,    // Picture1(index) of the bottom strip
    TabStrip,         // the task tab strip, at tab index
};

struct DemoPoint {
    int x = 0;
    int y = 0;
    bool operator==(const DemoPoint&) const = default;
};

class DemoTourPort {
  public:
    virtual ~DemoTourPort() = default;

    // The centre of a control in the main window's pixels; nullopt when the control does not
    // exist (another chord-type file, a chord the book lacks), and the act is skipped.
    virtual std::optional<DemoPoint> TargetCentre(DemoTarget target, int index) = 0;

    // The on-screen marker that shows where the tour acts. The user's own pointer is never moved.
    virtual DemoPoint MarkerPosition() = 0;
    virtual void ShowMarker(bool visible) = 0;
    virtual void MoveMarker(DemoPoint at) = 0;

    virtual void HideDemoButton() = 0;
    virtual void EnableWindow(bool enabled) = 0;
    virtual void SetTabClicksSwitchTasks(bool on) = 0;

    // The acts.
    virtual void Strum(int passCounter) = 0;  // strums until the counter reaches -1
    virtual void Store() = 0;                 // command 20 to the current task
    virtual void PressRoot(int index) = 0;
    virtual void ShowShape(int index) = 0;
    virtual void OpenChordSelector() = 0;
    virtual void PickType(int index) = 0;
    virtual void PickStored(int index) = 0;
    virtual void SelectTab(int tab) = 0;
    virtual void ShowLessonsMessage() = 0;  // text 320

    virtual void LetEventsRun() = 0;
    // Waits msec while events run. False when the tour must end (a stop request, the window
    // closing); the wait then returns at once.
    virtual bool Wait(int msec) = 0;
};

}  // namespace tonevane
