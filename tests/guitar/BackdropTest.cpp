// The guitar and background dialog offscreen, answered by the scripted dialog service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <fstream>

#include "support/TestHome.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "guitar/ui/Backdrop.h"

namespace tonevane {
namespace {

// Each test sets current and, if needed, stored, then calls Open and works the dialog by widget
// name. The callbacks only record, so applied and closed tell whether OK passed a look on and
// whether the dialog went away. The member order matters: scoped is built from dialogs, so dialogs
// must be declared before it.
struct BackdropTest : ::testing::Test {
    BackdropTest() : scoped(dialogs) {
        current.picture = "";
        current.colour = 8421440;
        current.scale = 1.8;
        current.hand = 1;
    }
    ~BackdropTest() override {
        // The QPointer turns null if the dialog has already deleted itself, which prevents a
        // second delete. Deleting here, before the members are destroyed, matters because the
        // callbacks hold this.
        if (dialog) delete dialog.data();
    }

    void Open() {
        BackdropActions actions;
        // Reads stored at the time of the call, so a test can change the count while the dialog is
        // open.
        actions.storedChords = [this] { return stored; };
        actions.apply = [this](const GuitarLook& chosen, const BackdropChanges& changes) {
            ++applied;
            appliedLook = chosen;
            appliedChanges = changes;
        };
        actions.showTip = [this](int tip, int) { tips.push_back(tip); };
        actions.closed = [this] { ++closed; };
        dialog = new Backdrop(current, "\\ovat", actions);
        dialog->Open(QRect(0, 0, 1024, 768));
        // Lets the events queued by opening the window run before a test clicks on anything.
        QApplication::processEvents();
    }

    template <typename W>
    W* Find(const char* name) {
        W* w = dialog->findChild<W*>(name);
        // ASSERT_NE cannot be used here because it returns without a value; the name in the
        // message identifies the missing widget.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService scoped;
    GuitarLook current;
    int stored = 0;
    QPointer<Backdrop> dialog;
    int applied = 0;
    int closed = 0;
    GuitarLook appliedLook;
    BackdropChanges appliedChanges;
    std::vector<int> tips;
};

TEST_F(BackdropTest, OkWithoutChangesClosesWithoutRebuilding) {
    Open();
    Click("SSCommand2");
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(!dialog || dialog->isHidden());
    EXPECT_EQ(dialogs.CallsText(), "");
}

TEST_F(BackdropTest, TheSizeBarGivesTheScaleAndOkSavesOnlyIt) {
    Open();
    // The bar counts in hundredths, so 250 becomes a scale of 2.5.
    Find<QScrollBar>("HScroll1")->setValue(250);
    Click("SSCommand2");
    ASSERT_EQ(applied, 1);
    EXPECT_TRUE(!dialog || dialog->isHidden());  // closed before the guitar is built again
    EXPECT_DOUBLE_EQ(appliedLook.scale, 2.5);
    EXPECT_TRUE(appliedChanges.scale);
    EXPECT_FALSE(appliedChanges.picture || appliedChanges.colour || appliedChanges.hand);
}

TEST_F(BackdropTest, TheHandStaysWhileChordsAreStored) {
    stored = 1;
    Open();
    // Answers are scripted before the click that needs them, because the dialog service is asked
    // during click().
    dialogs.AnswerMsgBox(kAnswerOk);
    Click("Option8");
    EXPECT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_NE(dialogs.CallsText().find(Text(42)), std::string::npos) << dialogs.CallsText();
    // The options show the hand that stays.
    EXPECT_TRUE(Find<QRadioButton>("Option7")->isChecked());
    EXPECT_EQ(dialog->Choices().Chosen().hand, 1);
    // The refused change leaves the look equal to the one the dialog opened with, so OK has
    // nothing to apply.
    Click("SSCommand2");
    EXPECT_EQ(applied, 0);
}

TEST_F(BackdropTest, AChordStoredWhileTheDialogIsOpenStopsTheHandChangeAtOk) {
    // With no chords stored the hand change is accepted without a message. OK asks for the count
    // again, finds 1, refuses the change, puts the option back and leaves the dialog open.
    Open();
    Click("Option8");
    EXPECT_EQ(dialogs.CallsText(), "");
    stored = 1;  // stored meanwhile: the dialog does not block the program
    dialogs.AnswerMsgBox(kAnswerOk);
    Click("SSCommand2");
    EXPECT_NE(dialogs.CallsText().find(Text(42)), std::string::npos);
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(Find<QRadioButton>("Option7")->isChecked());
    EXPECT_EQ(closed, 0);  // still open, showing the hand that stays
}

TEST_F(BackdropTest, APictureThatDoesNotLoadIsReportedOnceAndNotTaken) {
    const std::string path = (home.path() / "notes.bmp").string();
    std::ofstream(path) << "these are my notes, not a picture\n";
    Open();
    Click("Option5");
    // Two answers are queued: the path for the file dialog, then OK for the error box that follows
    // the failed load.
    dialogs.AnswerOpenFile(path).AnswerMsgBox(kAnswerOk);
    Click("SSCommand3");
    EXPECT_EQ(dialogs.Calls().size(), 2u) << dialogs.CallsText();  // the file dialog, one error
    EXPECT_EQ(dialog->Choices().Chosen().picture, "");
    Click("SSCommand2");
    EXPECT_EQ(applied, 0);
}

TEST_F(BackdropTest, AColourAfterAPictureClearsThePicture) {
    // Starting with a picture is what makes its removal a change: choosing a colour empties the
    // name, so both the picture and the colour flags are set.
    current.picture = (home.path() / "ovat.bmp").string();
    Open();
    Click("Option4");
    dialogs.AnswerColour(0x0000FF);
    Click("SSCommand3");
    Click("SSCommand2");
    ASSERT_EQ(applied, 1);
    EXPECT_EQ(appliedLook.picture, "");
    EXPECT_EQ(appliedLook.colour, 0x0000FFu);
    EXPECT_TRUE(appliedChanges.picture);
    EXPECT_TRUE(appliedChanges.colour);
}

TEST_F(BackdropTest, CancelAfterChangingEverythingSavesNothing) {
    const std::string picture = (home.path() / "ovat.bmp").string();
    Open();
    Find<QScrollBar>("HScroll1")->setValue(120);
    Click("Option8");
    Click("Option5");
    dialogs.AnswerOpenFile(picture);
    Click("SSCommand3");
    // The picture has reached the dialog's own choices by now, so the zero below shows that Cancel
    // drops accepted choices too.
    EXPECT_EQ(dialog->Choices().Chosen().picture, picture);
    Click("SSCommand1");
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(BackdropTest, AHandEditedScaleOutsideTheBarIsHeldAndKeptUnlessTheBarMoves) {
    for (double scale : {0.5, 7.0}) {
        SCOPED_TRACE(scale);
        current.scale = scale;
        Open();
        // 0.5 would be 50 and 7.0 would be 700 on the bar, whose ends are 100 and 300. Showing the
        // nearest end must not count as a change, or OK would overwrite the user's scale.
        EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), scale < 1 ? 100 : 300);
        EXPECT_EQ(dialogs.CallsText(), "");  // no error box
        Click("SSCommand2");
        EXPECT_EQ(applied, 0);
    }
}

TEST_F(BackdropTest, DefaultsBringBackTheShippedLookAndEscapeCancels) {
    current.scale = 2.6;
    current.colour = 0x112233;
    Open();
    Click("Defaults");
    // The default scale 1.8 is 180 on the bar. Defaults alters only the choices in the dialog, so
    // Escape can still discard them.
    EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), 180);
    EXPECT_EQ(dialog->Choices().Chosen().colour, 8421440u);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the results can be checked straight away.
    QApplication::sendEvent(dialog, &escape);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(!dialog || dialog->isHidden());
}

}  // namespace
}  // namespace tonevane
