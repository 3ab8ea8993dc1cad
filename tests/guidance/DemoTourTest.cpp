// The demonstration tour on a recording port with a virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "guidance/StandardDemoClass.h"

namespace tonevane {
namespace {

// Stands in for the window: each act becomes a line of text in acts, and the remaining overrides
// only keep the last state set, so a test can compare the whole run with a list and then look at
// what was left behind.
struct RecordingPort : DemoTourPort {
    std::vector<std::string> acts;
    bool enabled = true;
    bool tabClicks = true;
    bool marker = false;
    bool buttonHidden = false;
    DemoPoint at{400, 300};
    long elapsedMsec = 0;
    int moves = 0;
    // Target and index pairs that TargetCentre reports as having no control.
    std::set<std::pair<DemoTarget, int>> missing;
    std::function<void(const std::string&)> onAct;
    int failWaitAfterMsec = -1;  // Wait answers false from this time on
    bool actsWhileDisabled = false;

    // Gives each control its own point as long as indexes stay below 100: index 21 of a target
    // whose value is 2 lies at (221, 71).
    std::optional<DemoPoint> TargetCentre(DemoTarget target, int index) override {
        if (missing.count({target, index})) return std::nullopt;
        return DemoPoint{100 * static_cast<int>(target) + index, 50 + index};
    }
    DemoPoint MarkerPosition() override { return at; }
    void ShowMarker(bool visible) override { marker = visible; }
    void MoveMarker(DemoPoint p) override {
        at = p;
        ++moves;
    }
    void HideDemoButton() override { buttonHidden = true; }
    void EnableWindow(bool on) override { enabled = on; }
    void SetTabClicksSwitchTasks(bool on) override { tabClicks = on; }
    // The act is stored before onAct runs, so an act whose hook stops the tour or throws still
    // appears in acts. The actsWhileDisabled flag is never cleared, so one early slip shows at the
    // end.
    void Record(const std::string& act) {
        if (!enabled) actsWhileDisabled = true;
        acts.push_back(act);
        if (onAct) onAct(act);
    }
    void Strum(int n) override { Record("strum " + std::to_string(n)); }
    void Store() override { Record("store"); }
    void PressRoot(int k) override { Record("root " + std::to_string(k)); }
    void ShowShape(int k) override { Record("shape " + std::to_string(k)); }
    void OpenChordSelector() override { Record("selector"); }
    void PickType(int k) override { Record("type " + std::to_string(k)); }
    void PickStored(int k) override { Record("stored " + std::to_string(k)); }
    void SelectTab(int tab) override {
        // The extra entry makes any comparison with the expected acts fail if the tour selects a
        // tab while tab clicks are switched off.
        if (!tabClicks) acts.push_back("tab refused");
        Record("tab " + std::to_string(tab));
    }
    void ShowLessonsMessage() override { Record("lessons"); }
    void LetEventsRun() override {}
    // Advances the virtual clock without sleeping. The limit is checked before the time is added:
    // with a limit of 700, waits of 400 succeed twice, reaching 800, and the third is refused.
    bool Wait(int msec) override {
        if (failWaitAfterMsec >= 0 && elapsedMsec >= failWaitAfterMsec) return false;
        elapsedMsec += msec;
        return true;
    }
};

// The exact order matters, since tests compare against it entry by entry. "selector" occurs twice,
// before "type 21" and before "type 0".
const std::vector<std::string> kWholeTour = {
    "strum -4", "store",    "root 8",   "shape 1",  "strum -4", "store",  "root 7",   "selector",
    "type 21",  "shape 1",  "strum -3", "store",    "tab 3",    "stored 1", "strum -2", "stored 2",
    "strum -2", "stored 0", "strum -2", "tab 0",    "selector", "type 0", "lessons"};

// Holds for every way a tour can end: completed, stopped, cut short or thrown out of.
void ExpectRestored(const RecordingPort& port) {
    EXPECT_TRUE(port.enabled);
    EXPECT_TRUE(port.tabClicks);
    EXPECT_FALSE(port.marker);
}

TEST(DemoTourTest, TheWholeTourActsInOrderThroughTheUsersOwnHandlers) {
    RecordingPort port;
    StandardDemoClass tour(port);
    tour.Proceed();
    EXPECT_EQ(port.acts, kWholeTour);
    EXPECT_FALSE(port.actsWhileDisabled);  // every act runs with the window enabled
    EXPECT_TRUE(port.buttonHidden);
    ExpectRestored(port);
    EXPECT_FALSE(tour.Running());
    // Every act but the last is reached by a marker move of 30 steps; picking a type moves twice.
    EXPECT_EQ(port.moves % StandardDemoClass::kMoveSteps, 1);  // plus the first placement
    EXPECT_GT(port.elapsedMsec, 20 * 1000);                    // the tour takes its time
}

TEST(DemoTourTest, StopEndsTheTourAfterTheActInProgress) {
    RecordingPort port;
    StandardDemoClass tour(port);
    // Stop is called from inside the act, while Proceed is still running; the "store" that would
    // come next must not follow.
    port.onAct = [&](const std::string& act) {
        if (act == "strum -4") tour.Stop();
    };
    tour.Proceed();
    EXPECT_EQ(port.acts, std::vector<std::string>{"strum -4"});
    ExpectRestored(port);
}

TEST(DemoTourTest, AWaitCutShortByAClosingWindowEndsTheTourCleanly) {
    // Each time must fall before the tour's last wait, or the tour would finish and the size check
    // would fail. Shortening the tour below 30 seconds means lowering the last value; 0 refuses
    // the very first wait.
    for (int failAt : {0, 700, 5000, 30000}) {
        SCOPED_TRACE(failAt);
        RecordingPort port;
        port.failWaitAfterMsec = failAt;
        StandardDemoClass tour(port);
        tour.Proceed();
        EXPECT_LT(port.acts.size(), kWholeTour.size());
        EXPECT_TRUE(tour.Stopping());
        ExpectRestored(port);
    }
}

TEST(DemoTourTest, AFailingActStillGivesTheWindowBack) {
    RecordingPort port;
    port.onAct = [](const std::string& act) {
        if (act == "store") throw std::runtime_error("bad data");
    };
    StandardDemoClass tour(port);
    // The exception must reach the caller, yet the window state has to be restored on the way out.
    EXPECT_THROW(tour.Proceed(), std::runtime_error);
    ExpectRestored(port);
    EXPECT_FALSE(tour.Running());
}

TEST(DemoTourTest, ActsWhoseControlsDoNotExistAreSkipped) {
    RecordingPort port;
    port.missing = {{DemoTarget::ChordTypePanel, 21}, {DemoTarget::StoredPicture, 2}};
    StandardDemoClass tour(port);
    tour.Proceed();
    std::vector<std::string> expected;
    for (const std::string& act : kWholeTour) {
        if (act == "type 21" || act == "stored 2") continue;
        expected.push_back(act);
    }
    // The selector is not opened for a type that is not there.
    expected.erase(std::find(expected.begin(), expected.end(), "selector"));
    EXPECT_EQ(port.acts, expected);
    ExpectRestored(port);
}

}  // namespace
}  // namespace tonevane
