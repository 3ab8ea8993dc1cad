#pragma once
// The demonstration tour in the running program: the tour's port over the main window, the
// demonstration button, the marker, and the tour object's lifetime (never destroyed while its own
// code runs, whatever releases it).
#include <QPointer>
#include <functional>
#include <memory>

#include "guidance/DemoTourPort.h"

class QWidget;

namespace tonevane {

class AppContext;
class ChordSelector;
class ChordStripWidget;
class DemoMarker;
class Guitar;
class MDIForm1;
class StandardChordClass;
class StandardChordPanel;
class StandardDemoClass;

class DemoTour : public DemoTourPort {
  public:
    struct Parts {
        MDIForm1* form = nullptr;
        Guitar* guitar = nullptr;
        StandardChordPanel* standards = nullptr;
        ChordStripWidget* strip = nullptr;
        ChordSelector* selector = nullptr;
    };
    // timeScale multiplies the tour's own pauses (1: as a user watches it; tests go faster).
    DemoTour(AppContext& ctx, Parts parts, double timeScale = 1.0);
    ~DemoTour() override;

    // Start-up's Yes: the demonstration button over the fretboard; releasing the mouse on it runs
    // the tour.
    void Offer();
    // Help > Demonstration: Standard chords, then the tour at once.
    void RunAgain();
    // Only with no chord stored and the tasks free to switch (no tuner, no strum panel open).
    bool MayRunAgain() const;
    // Hides the button and clears the demonstration flag; a running tour goes on to its end (or
    // to the end of its act, once stopped) and is dropped after.
    void Release();
    // Ends a running tour after its act in progress.
    void Stop();

    bool Running() const;
    // While the tour runs, a close request stops it and closes the window once it has wound down.
    bool MayClose();

    // DemoTourPort
    std::optional<DemoPoint> TargetCentre(DemoTarget target, int index) override;
    DemoPoint MarkerPosition() override;
    void ShowMarker(bool visible) override;
    void MoveMarker(DemoPoint at) override;
    void HideDemoButton() override;
    void EnableWindow(bool enabled) override;
    void SetTabClicksSwitchTasks(bool on) override;
    void Strum(int passCounter) override;
    void Store() override;
    void PressRoot(int index) override;
    void ShowShape(int index) override;
    void OpenChordSelector() override;
    void PickType(int index) override;
    void PickStored(int index) override;
    void SelectTab(int tab) override;
    void ShowLessonsMessage() override;
    void LetEventsRun() override;
    bool Wait(int msec) override;

  private:
    void Proceed();
    std::optional<DemoPoint> CentreOf(QWidget* w) const;

    AppContext& m_ctx;
    Parts m_parts;
    double m_timeScale;
    std::unique_ptr<StandardDemoClass> m_tour;
    QPointer<DemoMarker> m_marker;
    bool m_closeAfter = false;
};

}  // namespace tonevane
