/*
 * Runs a fixed script of acts through the port, moving the marker to each control before operating
 * it. Proceed chains the acts; Do finds the target, pauses, travels and calls the port, and
 * SwitchTab does the like for the tab strip. Every wait goes through Wait, which turns a stop
 * request into false, and that false passes up through the callers until Proceed returns. The
 * window is disabled while the marker travels and enabled for the act itself.
 */
#include "guidance/StandardDemoClass.h"

#include <cmath>

namespace tonevane {

namespace {

// Restores what the tour takes from the user, however Proceed is left.
class TourGuard {
  public:
    // Holds a reference to the caller's m_running, so the flag is true exactly as long as the
    // guard lives.
    TourGuard(DemoTourPort& port, bool& running) : m_port(port), m_running(running) {
        m_running = true;
    }
    ~TourGuard() {
        m_port.ShowMarker(false);
        m_port.SetTabClicksSwitchTasks(true);
        m_port.EnableWindow(true);
        m_running = false;
    }
    TourGuard(const TourGuard&) = delete;
    TourGuard& operator=(const TourGuard&) = delete;

  private:
    DemoTourPort& m_port;
    bool& m_running;
};

}  // namespace

// A stop is remembered: once the port's wait fails or Stop is called, every later call returns
// false without waiting. The flag is read again after the port's wait because events run during it
// and may call Stop.
bool StandardDemoClass::Wait(int msec) {
    if (m_stopping) return false;
    if (!m_port.Wait(msec)) m_stopping = true;
    return !m_stopping;
}

bool StandardDemoClass::MoveTo(DemoPoint target) {
    const DemoPoint from = m_port.MarkerPosition();
    // Counting from 1 to kMoveSteps makes t exactly 1 on the last step, so the marker lands on the
    // target itself. The travel asks for 30 waits of 20 ms, 600 ms in all, then a rest of 500 ms.
    for (int i = 1; i <= kMoveSteps; ++i) {
        const double t = double(i) / kMoveSteps;
        m_port.MoveMarker({static_cast<int>(std::lround(from.x + t * (target.x - from.x))),
                           static_cast<int>(std::lround(from.y + t * (target.y - from.y)))});
        if (!Wait(kStepMsec)) return false;
    }
    return Wait(kAfterMoveMsec);
}

// The meaning of index depends on the act: a root, shape, type or stored picture number, but the
// pass counter for Strum. Store ignores it.
bool StandardDemoClass::Do(Act act, int index) {
    DemoTarget target = DemoTarget::StrumButton;
    switch (act) {
        case Act::Strum: target = DemoTarget::StrumButton; break;
        case Act::Store: target = DemoTarget::StoreButton; break;
        case Act::PressRoot: target = DemoTarget::RootButton; break;
        case Act::ShowShape: target = DemoTarget::StandardPicture; break;
        case Act::PickType: target = DemoTarget::ChordTypePanel; break;
        case Act::PickStored: target = DemoTarget::StoredPicture; break;
    }
    const std::optional<DemoPoint> at = m_port.TargetCentre(target, index);
    if (!at) return !m_stopping;  // nothing to show here: the tour goes on without it

    // A strum follows the act before it at once; every other act is framed by pauses.
    const bool paused = act != Act::Strum;
    if (paused && !Wait(kAroundActMsec)) return false;
    if (!MoveTo(*at)) return false;
    // The acts run with the window enabled; it is disabled again once their events have run, so
    // that the user's clicks do not mix with the script.
    m_port.EnableWindow(true);
    switch (act) {
        case Act::Strum: m_port.Strum(index); break;
        case Act::Store: m_port.Store(); break;
        case Act::PressRoot: m_port.PressRoot(index); break;
        case Act::ShowShape: m_port.ShowShape(index); break;
        case Act::PickStored: m_port.PickStored(index); break;
        case Act::PickType: {
            m_port.OpenChordSelector();
            // Lets the selector opened above handle its events before the position of its row is
            // asked for.
            m_port.LetEventsRun();
            m_port.EnableWindow(false);
            if (!Wait(kAfterMoveMsec)) return false;
            const std::optional<DemoPoint> row = m_port.TargetCentre(DemoTarget::SelectorRow, index);
            // A row without a position only skips the travel; the type is still picked.
            if (row && !MoveTo(*row)) return false;
            m_port.EnableWindow(true);
            m_port.PickType(index);
            break;
        }
    }
    m_port.LetEventsRun();
    m_port.EnableWindow(false);
    return paused ? Wait(kAroundActMsec) : !m_stopping;
}

// Tab clicks switch tasks only around SelectTab. The window is left enabled on return, so the
// caller or the next act has to disable it.
bool StandardDemoClass::SwitchTab(DemoPoint at, int tab) {
    if (!MoveTo(at)) return false;
    m_port.EnableWindow(true);
    m_port.SetTabClicksSwitchTasks(true);
    m_port.SelectTab(tab);
    m_port.LetEventsRun();
    m_port.SetTabClicksSwitchTasks(false);
    return !m_stopping;
}

void StandardDemoClass::Proceed() {
    // Events run during the tour, so Proceed can be called again from inside itself; the second
    // call does nothing.
    if (m_running) return;
    TourGuard guard(m_port, m_running);
    m_port.SetTabClicksSwitchTasks(false);
    m_port.EnableWindow(false);
    m_port.HideDemoButton();
    m_port.MoveMarker(m_port.MarkerPosition());
    m_port.ShowMarker(true);

    constexpr int kRootF = 8, kRootE = 7;  // GroupPush3D1 indexes: notes 9 (F) and 8 (E)
    constexpr int kStoredChordsTab = 3, kStandardChordsTab = 0;
    // The && chain keeps the acts in order and stops at the first false. An act whose control does
    // not exist returns true unless a stop is pending, so the rest of the chain still runs.
    const bool reachedTheStrip =
        Do(Act::Strum, -4) && Do(Act::Store, 0) &&
        Do(Act::PressRoot, kRootF) && Do(Act::ShowShape, 1) && Do(Act::Strum, -4) && Do(Act::Store, 0) &&
        Do(Act::PressRoot, kRootE) && Do(Act::PickType, 21) && Do(Act::ShowShape, 1) &&
        Do(Act::Strum, -3) && Do(Act::Store, 0);
    if (!reachedTheStrip) return;

    const std::optional<DemoPoint> strum = m_port.TargetCentre(DemoTarget::StrumButton, 0);
    const std::optional<DemoPoint> storedTab = m_port.TargetCentre(DemoTarget::TabStrip, kStoredChordsTab);
    if (storedTab) {
        // Just above the tab strip's page, level with the strum button.
        const DemoPoint at{strum ? strum->x : storedTab->x, storedTab->y};
        if (!Wait(kAroundActMsec) || !SwitchTab(at, kStoredChordsTab)) return;
        const bool replayed = Do(Act::PickStored, 1) && Do(Act::Strum, -2) && Do(Act::PickStored, 2) &&
                              Do(Act::Strum, -2) && Do(Act::PickStored, 0) && Do(Act::Strum, -2);
        if (!replayed) return;
    }
    if (const auto standardTab = m_port.TargetCentre(DemoTarget::TabStrip, kStandardChordsTab)) {
        const std::optional<DemoPoint> root2 = m_port.TargetCentre(DemoTarget::RootButton, 2);
        const DemoPoint at{root2 ? root2->x : standardTab->x, standardTab->y};
        if (!Wait(kAroundActMsec) || !SwitchTab(at, kStandardChordsTab)) return;
        // The travel of the next act should not start with the window enabled, as SwitchTab leaves
        // it.
        m_port.EnableWindow(false);
        if (!Wait(kAfterMoveMsec)) return;
    }
    if (!Do(Act::PickType, 0)) return;

    // The guard would do this only when Proceed returns, but the lessons message has to appear
    // with the window already usable and the marker gone.
    m_port.SetTabClicksSwitchTasks(true);
    m_port.EnableWindow(true);
    m_port.ShowMarker(false);
    m_port.ShowLessonsMessage();
    m_port.LetEventsRun();
}

}  // namespace tonevane
