// The strum panel inside the real main window: start-up's strum steps, opening the panel from
// the strum-setup entry point, Cancel and OK.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/AppStrumEditor.h"
#include "app/AppStrumHost.h"
#include "app/MDIForm1.h"
#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/ProgramFolder.h"
#include "base/ScreenScale.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "frame/AppContext.h"
#include "frame/Task.h"
#include "frame/TaskDispatcher.h"
#include "guidance/ExpertClass.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/GuitarGraphics.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumEditorController.h"
#include "strums/StrummerClass.h"
#include "strums/ui/StrumEditor.h"
#include "strums/ui/StrumPanel.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// Puts a real main window and its strum wiring through the start-up steps, so each test begins
// with the first preset loaded, cell 0 filled and the panel still hidden. The tests share state
// through `ctx`, and a test that needs windows of its own resets `wiring` and `form` first.
class StrumPanelInMainWindow : public ::testing::Test {
  protected:
    StrumPanelInMainWindow() {
        ctx.SetFactory<ChordObject>(
            [this] { return std::make_unique<ChordObject>(ctx.Get<ChordFiler>()); });
        // The fretboard takes its chord from the same context, so a chord set through
        // `ctx.Get<ChordObject>()` is the one the guitar draws.
        ctx.SetFactory<FretboardModel>([this] {
            return std::make_unique<FretboardModel>(ctx.Get<ChordObject>(), ctx.Get<ChordFiler>());
        });
        form = std::make_unique<MDIForm1>(ctx);
        form->resize(1024, 700);
        form->show();
        wiring = std::make_unique<StrumPanelWiring>(ctx, *form, [] { return nullptr; });
        // The order matters. The outline needs its entries before a first strum can be chosen from
        // it, and the closed width has to be measured before a panel opens, since Cancel must
        // return to it. The pointer goes to 0 before the strum is selected, because the tests look
        // for the strum in cell 0.
        wiring->FillStrumOutline();
        wiring->RecordClosedWidth();
        ctx.Get<SequenceClass>().SetPointer(0);
        wiring->SelectFirstStrum();
        wiring->SetStrumTempo();
        QCoreApplication::processEvents();
    }
    ~StrumPanelInMainWindow() override {
        // The wiring was built on a reference to the window, so it goes first. Where a test has
        // already reset either pointer, the call does nothing.
        wiring.reset();
        form.reset();
    }

    // Members are built from top to bottom and destroyed from bottom to top: the test home is
    // there before the context and outlives it, and the scoped service goes before the dialogs it
    // refers to.
    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService scoped{dialogs};
    AppContext ctx;
    std::unique_ptr<MDIForm1> form;
    std::unique_ptr<StrumPanelWiring> wiring;
};

TEST_F(StrumPanelInMainWindow, StartUpLoadsTheFirstPresetIntoCellZeroAtTempoTwenty) {
    // Asked before anything here calls `Get` for the strummer, so it shows what start-up itself
    // left in the context.
    EXPECT_FALSE(ctx.Has<StrummerClass>());
    PickSequenceClass& picks = ctx.Get<PickSequenceClass>();
    EXPECT_DOUBLE_EQ(picks.Tempo(), 20 / 64.0);
    const SequenceCell& cell = ctx.Get<SequenceClass>().Cells().at(0);
    EXPECT_EQ(cell.StrumChoice, 0);
    EXPECT_EQ(cell.Limit, picks.CurrentLimit);
    EXPECT_GT(cell.Limit, 6) << "the first preset has a riff a beat";
    EXPECT_FALSE(wiring->Panel()->isVisible());
}

TEST_F(StrumPanelInMainWindow, OpeningWidensPicture4AndCancelClosesIt) {
    const int closed = form->Picture4->width();
    // An arbitrary value unlike the 22 that the open panel uses, so the check after Cancel can
    // tell a restored subscript from one left behind.
    ctx.Get<ChordObject>().Subscript = 3;
    wiring->OpenPanel();
    QCoreApplication::processEvents();
    EXPECT_TRUE(wiring->Panel()->isVisible());
    EXPECT_GT(form->Picture4->width(), closed + wiring->Panel()->Outline1->width());
    EXPECT_EQ(ctx.Get<ChordObject>().Subscript, 22);
    EXPECT_EQ(ctx.Get<ChordObject>().Root(), 8);
    EXPECT_EQ(ctx.Get<ExpertClass>().HelpContext(), 110);
    EXPECT_FALSE(form->SSTab1->isEnabled());

    wiring->Panel()->SSCommand1->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(wiring->Panel()->isVisible());
    EXPECT_EQ(form->Picture4->width(), closed);
    EXPECT_EQ(ctx.Get<ChordObject>().Subscript, 3);
    EXPECT_TRUE(form->SSTab1->isEnabled());
    // The strummer lasts no longer than the open panel, just as none remains after start-up.
    EXPECT_FALSE(ctx.Has<StrummerClass>());
}

TEST_F(StrumPanelInMainWindow, ChoosingAStrumAndOkKeepsItForTheStrumButton) {
    wiring->OpenPanel();
    StrumPanel& panel = *wiring->Panel();
    // Changing the current item is enough to apply the strum; the combo boxes in these tests need
    // their signal emitted by hand.
    panel.Outline1->setCurrentItem(panel.OutlineItem(3));
    panel.SSCommand2->click();
    PickSequenceClass& picks = ctx.Get<PickSequenceClass>();
    // `CurrentStrum` indexes the stored entries, not the outline, so the outline position is read
    // from the entry it leads to.
    EXPECT_EQ(picks.Entries().at(picks.CurrentStrum).ListPosition, 3);
    const SequenceCell& cell = ctx.Get<SequenceClass>().Cells().at(0);
    EXPECT_EQ(cell.StrumChoice, picks.CurrentPointer);
    EXPECT_EQ(cell.Limit, picks.CurrentLimit);
}

TEST_F(StrumPanelInMainWindow, ThePanelOutlivingItsWiringStaysQuiet) {
    wiring->OpenPanel();
    StrumPanel* panel = wiring->Panel();
    // The raw pointer was taken beforehand because the wiring can no longer be asked for it; the
    // window still owns the panel.
    wiring.reset();
    form->resize(900, 600);
    // Passes the present width back in, which runs the width setter without asking for a different
    // size.
    form->SetStringPanelWidth(form->StringPanelWidth());
    QCoreApplication::processEvents();
    // The window keeps the panel; a click on it reaches nothing (before, it reached a
    // controller that was gone).
    const int width = form->Picture4->width();
    panel->SSCommand2->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Picture4->width(), width);
}

// Customising at three screen sizes: the editor lies over the client area at the strum panel's
// height, its strings on the panel's string lines, and Cancel gives the window back.
TEST_F(StrumPanelInMainWindow, TheEditorsStringsLieOnThePanelsStringLinesAtEveryScreenSize) {
    // The loop builds its own window and wiring on the same context, so the fixture's pair goes
    // first, wiring before window.
    wiring.reset();
    form.reset();
    struct Size {
        int w, h;
    } sizes[] = {{1024, 768}, {1366, 768}, {1920, 1080}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        MDIForm1 f(ctx);
        f.ScaleControls(ScreenScale(size.w, size.h));
        f.resize(size.w, size.h);
        f.show();
        // Declared after `f`, so it is destroyed before the window at the end of each round.
        StrumPanelWiring w(ctx, f, [] { return nullptr; });
        w.FillStrumOutline();
        w.RecordClosedWidth();
        w.SelectFirstStrum();
        w.SetStrumTempo();
        QCoreApplication::processEvents();
        w.OpenPanel();
        // Qt emits `activated` only when a user picks an entry, not on `setCurrentIndex`, so the
        // test emits it itself.
        emit w.Panel()->Combo2->activated(StrumPanelController::kCustomise);
        QCoreApplication::processEvents();
        StrumEditor* editor = w.Editor().Window();
        ASSERT_TRUE(editor->isVisible());
        EXPECT_TRUE(w.Editor().Controller().IsCustomising());
        EXPECT_EQ(w.Panel()->SSCommand2->text().toStdString(), Text(322));
        EXPECT_EQ(editor->geometry().left(), f.ClientArea->geometry().left());
        EXPECT_EQ(editor->width(), f.ClientArea->width());
        EXPECT_EQ(editor->y(), f.Picture4->y());
        EXPECT_EQ(editor->height(), f.Picture4->height());
        const StrumEditorGeometry g = editor->Geometry();
        // The step of 5 visits just the outer strings, 1 and 6.
        for (int s = 1; s <= 6; s += 5) {
            // Both sides are measured from the top of the central widget, since the editor and
            // Picture3 have different parents or offsets.
            const double line =
                f.Picture3->mapTo(f.centralWidget(), QPoint(0, 0)).y() + f.StringLineY(s);
            // String 6 must match within half a pixel, while string 1 may be off by a twentieth of
            // Picture3's height: 10 pixels if that were 200 high.
            EXPECT_NEAR(editor->mapTo(f.centralWidget(), QPoint(0, 0)).y() + g.StringY(s), line,
                        s == 6 ? 0.5 : 0.05 * f.Picture3->height())
                << "string " << s;
        }
        // The first click leaves customising and gives the button its usual text back; only the
        // second closes the panel, so the next size starts from a closed one.
        w.Panel()->SSCommand1->click();  // Cancel Custom
        QCoreApplication::processEvents();
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(w.Panel()->SSCommand2->text().toStdString(), Text(200));
        w.Panel()->SSCommand1->click();  // and the panel
    }
}

// The sequencer as the strum panel and the editor see it: it records what is asked of its window.
class SequencerStandIn : public Task, public SequencerMembers {
  public:
    // Only `SetWindowState` adds to this list, so a test can compare it whole.
    std::vector<std::string> calls;
    void Exec() override {}
    void Initialize() override {}
    void ContextMoves(TaskControl, int) override {}
    SequencerMembers* Sequencer() override { return this; }
    void PositionStrumPicture() override {}
    int GridColumns() const override { return 8; }
    int TextRowHeight() const override { return 300; }
    int ChordRowHeight() const override { return 900; }
    int RowFromPointer() const override { return 0; }
    int ColumnFromPointer() const override { return 0; }
    int ColumnWidth(int) const override { return 1000; }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void ZOrder(int) override {}
    // Returns the last state set, so code that reads the state before changing it gets a true
    // answer.
    int WindowState() const override { return m_state; }
    void SetWindowState(int state) override {
        m_state = state;
        calls.push_back("window state " + std::to_string(state));
    }
    void SetMousePointer(int) override {}
    int Height() const override { return 3000; }
    void ShowStrumMarker(bool) override {}
    void PlayerStopped() override {}
    double GridFontSize() const override { return 9; }

  private:
    int m_state = 0;
};

TEST_F(StrumPanelInMainWindow, InTheSequencerTheEditorMinimisesTheSequencerWindow) {
    auto sequencer = std::make_shared<SequencerStandIn>();
    TaskDispatcher& dispatcher = ctx.Dispatcher();
    dispatcher.RegisterTaskFactory(kTaskSequencer, [sequencer] { return sequencer; });
    dispatcher.PendingCommand = kCodeEnterTask;
    dispatcher.RunSequencerTask();
    // Non-zero marks the sequence as active; the last line of the test sets it back to 0.
    ctx.Get<SequenceClass>().Active = -1;
    wiring->OpenPanel();
    emit wiring->Panel()->Combo2->activated(StrumPanelController::kPractise);
    QCoreApplication::processEvents();
    EXPECT_TRUE(wiring->Editor().Window()->isVisible());
    wiring->Panel()->SSCommand1->click();  // Cancel Practice
    // The comparison is exact: one change to state 1 when the editor opens and one back to 0 on
    // Cancel, so a repeated or missing call fails.
    EXPECT_EQ(sequencer->calls, (std::vector<std::string>{"window state 1", "window state 0"}));
    ctx.Get<SequenceClass>().Active = 0;
}

// The real guitar in the client area beside the opened panel: a chord high on the neck moves the
// guitar left until its markers stand clear of the panel; a chord at the nut leaves it in place.
TEST_F(StrumPanelInMainWindow, AChordUnderTheOpenPanelMovesTheGuitarLeftUntilItShows) {
    ChordFiler& filer = ctx.Get<ChordFiler>();
    filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    ChordObject& chords = ctx.Get<ChordObject>();
    // The guitar is a local with a Qt parent. It is destroyed when the test body ends, before the
    // fixture deletes the window, and so takes itself off the parent's list of children in time.
    Guitar guitar(ctx.Get<FretboardModel>(), form->ClientArea);
    {
        GuitarGraphics graphics(guitar, GuitarSettings{});
        graphics.SetScreenFactors(ScreenFactors{1.0, 1.0, 1.0});
        graphics.DisplayGuitar();
    }
    guitar.Model().FillFretboardWithNotes();
    guitar.move(0, 0);
    guitar.show();
    // The callback refers to the local guitar, so the host is declared after it and goes first.
    AppStrumHost host(ctx, *form, [&guitar] { return &guitar; });
    form->SetStringPanelWidth(7500);
    QCoreApplication::processEvents();
    // Converted through global coordinates into those of the client area, the guitar's parent, so
    // it compares directly with `guitar.x()`.
    const int panelLeft =
        form->ClientArea->mapFromGlobal(form->Picture4->mapToGlobal(QPoint(0, 0))).x();
    ASSERT_GT(panelLeft, 0);

    struct Case {
        int fret;
        bool moves;
    };
    for (const Case c : {Case{0, false}, Case{14, true}}) {
        // Back to the origin, so that one case's shift cannot carry over into the next.
        guitar.move(0, 0);
        ChordRecord& rec = chords.Current();
        for (int s = 1; s <= 6; ++s) {
            rec.Fret[s] = static_cast<int16_t>(c.fret);
            rec.Mute[s] = kStringPlayed;
        }
        // Checks the set-up first: with the guitar at x 0, the marker on string 1 must lie past
        // the panel's left edge only in the case that should move.
        ASSERT_EQ(guitar.MarkerCentre(c.fret, 1).x() > panelLeft, c.moves)
            << c.fret << " at " << guitar.MarkerCentre(c.fret, 1).x() << " panel " << panelLeft;
        host.KeepShownChordInView();
        EXPECT_EQ(guitar.x() < 0, c.moves) << c.fret;
        for (int s = 1; s <= 6; ++s) {
            // Guitar offset plus marker centre gives the place in the client area. With a marker
            // at 700 and the panel at 600, the guitar would have to stand left of -100.
            EXPECT_LT(guitar.x() + guitar.MarkerCentre(c.fret, s).x(), panelLeft) << c.fret;
        }
    }
}

}  // namespace
}  // namespace tonevane
