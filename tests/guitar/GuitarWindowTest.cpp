// The fretboard window offscreen: built by GuitarGraphics from the shipped guitar, driven with
// real mouse events, looked at through its rendered pixels.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cmath>
#include <fstream>

#include "base/PrivateProfile.h"
#include "base/ProgramFolder.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "frame/TaskDispatcher.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/GuitarGraphics.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

// These packed colours hold red in the lowest byte, so in the recorded call text yellow reads
// 65535 (255 + 255 x 256) and grey reads 12632256.
constexpr uint32_t kGrey = Rgb(192, 192, 192);
constexpr uint32_t kYellow = Rgb(255, 255, 0);

// The main window around the fretboard and what the fretboard's signals told, as plain state.
struct RecordingHost : MainWindowPort {
    // Counted up by CountingTask through a reference, so it tells how many clicks reached the
    // current task's Help.
    int helps = 0;
    int pegTurns = 0;
    int availableTwips = 0;
    int demoY = -1;
    // Starts as a text that differs from the empty tip, so a test expecting "" fails if ShowTip
    // was not called at all.
    std::string tip = "unset";
    // One list in call order for several callbacks, so a test can compare the exact sequence.
    // Display fills it too, so tests clear it before the step they look at.
    std::vector<std::string> calls;

    void ShowTip(const std::string& text) override { tip = text; }
    void SetStringButton(int string, uint32_t colour, bool enabled) override {
        // The tests compare this text literally: string number, colour as a decimal number, then
        // on or off, as in "button 2 65535 on".
        calls.push_back("button " + std::to_string(string) + " " + std::to_string(colour) +
                        (enabled ? " on" : " off"));
    }
    int AvailableWidthTwips() override { return availableTwips; }
    void PlaceStringPanel(bool right) override {
        calls.push_back(right ? "panel right" : "panel left");
    }
    void SetBackColour(uint32_t colour) override {
        calls.push_back("back " + std::to_string(colour));
    }
    void SetBusyPointer(bool busy) override { calls.push_back(busy ? "busy" : "normal"); }
    // The callbacks from here on record nothing, so they leave no entries in the exact call lists
    // the tests compare.
    void EnableTaskChoice(bool) override {}
    void EnableFileChoice(bool) override {}
    void EnableOpenPrint(bool) override {}
    void ShowAllChordButtons(bool) override {}
    void EnableSetup(bool) override {}
    void EnableChordChoice(bool) override {}
    void EnableRootChoice(bool) override {}
    void VisibleControls(bool, bool, bool, bool, int16_t) override {}
    void PositionGuitar() override {}
};

// The task the clicks go to: the Unknown chords task's number, counting its Help.
class CountingTask : public Task {
  public:
    // Keeps a reference to the host's counter, so the host has to outlive the task. The fixture
    // declares the host before the dispatcher, which is therefore destroyed first.
    explicit CountingTask(int& helps) : m_helps(helps) {}
    void Exec() override {}
    void Initialize() override {}
    void ContextMoves(TaskControl, int) override {}
    bool HasHelp() const override { return true; }
    void Help() override { ++m_helps; }

  private:
    int& m_helps;
};

// Runs a real event loop for the given time so that queued signals and timers are delivered.
// Sending a mouse event alone does not do that, which is how the peg test tells a deferred signal
// from an immediate one.
void RunEventsFor(int msec) {
    QEventLoop loop;
    QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    loop.exec();
}

class GuitarWindowTest : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration, not of this list: the test home and the
    // scripted dialogs exist before the filer, the chords and the model that builds on both.
    GuitarWindowTest() : chords(filer), model(chords, filer) {
        filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
        // Stored settings would otherwise carry over from one test to the next, and the setters
        // test relies on finding its keys absent.
        QSettings("tonevane", "tonevane").clear();
        guitar = std::make_unique<Guitar>(model);
        dispatcher.RegisterTaskFactory(
            kTaskUnknown, [this] { return std::make_shared<CountingTask>(host.helps); });
        // The task number and the pending enter command are set before RunUnknownTask, so the task
        // made by the factory above is in place before the window is attached and any click
        // arrives.
        dispatcher.CurrentTaskNumber = kTaskUnknown;
        dispatcher.PendingCommand = kCodeEnterTask;
        dispatcher.RunUnknownTask();
        guitar->Attach(&dispatcher, &host);
        // These connections have no receiver object, so they last as long as the guitar. Capturing
        // this is sound because the guitar is the last member declared and so the first destroyed.
        QObject::connect(guitar.get(), &Guitar::PegTurned, [this] { ++host.pegTurns; });
        QObject::connect(guitar.get(), &Guitar::DemoButtonPressed,
                         [this](int y) { host.demoY = y; });
        QObject::connect(guitar.get(), &Guitar::Displayed,
                         [this] { host.calls.push_back("displayed"); });
    }

    // Builds or rebuilds the same guitar window; tests call it repeatedly to change hand, width or
    // files. The GuitarGraphics is local and gone on return, so what the tests look at afterwards
    // lives in the guitar and its model.
    void Display(GuitarSettings settings = GuitarSettings{}) {
        GuitarGraphics graphics(*guitar, settings);
        // Factors of 1 stand for the design screen, so positions convert at 15 twips to the pixel
        // throughout these tests.
        graphics.SetScreenFactors(ScreenFactors{1.0, 1.0, 1.0});
        graphics.DisplayGuitar();
        // The notes depend on the open strings, so they are filled in again after each display. A
        // test that changes the tuning later has to repeat both of these calls.
        guitar->Model().FillFretboardWithNotes();
        guitar->Model().InitialiseStringsSilent(-1);
    }

    void CMajor() {
        // Notes are numbered in semitones with the low E string at 8, so C, four semitones lower,
        // is 4.
        chords.SetRoot(4);
        chords.Subscript = 0;
        chords.SetNotes();
    }

    // Delivers the event synchronously, so its direct effects can be checked as soon as this
    // returns. Positions are in the window's own pixels.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton) {
        // Qt's set of held buttons no longer contains the button whose release is being reported,
        // hence none on release. On a press it contains the button, and on a plain move it is
        // empty.
        QMouseEvent event(
            type, at, guitar->mapToGlobal(at), button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
            Qt::NoModifier);
        QApplication::sendEvent(guitar.get(), &event);
    }

    // A real pointer arrives before it presses, so the move comes first. It can therefore also
    // change the tip and the pointer shape.
    void Click(QPointF at, Qt::MouseButton button) {
        Mouse(QEvent::MouseMove, at);
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }

    // Renders the whole window anew on each call, so it shows the current state. Loops over many
    // pixels take one image and read from that instead.
    QColor PixelAt(QPointF at) { return guitar->grab().toImage().pixelColor(at.toPoint()); }

    // A pixel wholly inside the left side of a marker's ring (the ring is 2 pixels wide).
    QPoint RingPixel(int fret, int string) const {
        const MarkerLook& m =
            guitar->Model().Marker(FretboardModel::ShapeFromFretString(fret, string));
        // Marker positions are in twips. With left at 1507 the ring's side spans pixels 100.47 to
        // 102.47, and floor(100.47 + 1) = 101 names the pixel covering 101 to 102, free of blended
        // edges. The centre row is used because the ring's side runs upright there.
        return QPoint(int(std::floor(m.left / 15.0 + 1)),
                      int(guitar->MarkerCentre(fret, string).y()));
    }

    bool CustomPointer() const {
        // The attribute is set only while the widget has a cursor of its own. Without that check,
        // cursor() would answer with an inherited or default one.
        return guitar->testAttribute(Qt::WA_SetCursor) &&
               guitar->cursor().shape() == Qt::BitmapCursor;
    }

    test::TestHome home;
    ScriptedDialogs dialogs;
    // Refers to dialogs, so it is declared after it and destroyed before it.
    ScopedDialogService dialogService{dialogs};
    ChordFiler filer;
    ChordObject chords;
    FretboardModel model;
    RecordingHost host;
    TaskDispatcher dispatcher;
    // Declared last so that it is destroyed first, while the model, host and dispatcher it was
    // given still exist.
    std::unique_ptr<Guitar> guitar;
};

TEST_F(GuitarWindowTest, DisplayGuitarBuildsTheWindowFromTheShippedGuitar) {
    Display();
    // The minimum keeps a shorter list as it is; a plain resize to 5 would pad it with empty
    // strings and blur the failure message.
    host.calls.resize(std::min<size_t>(host.calls.size(), 5));  // then the strings' buttons
    // 8421440 is 64 + 128 x 256 + 128 x 65536, the same red 64, green 128, blue 128 that the
    // corner pixel is compared with below.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"busy", "panel right", "back 8421440", "normal",
                                                    "displayed"}));
    EXPECT_TRUE(dialogs.Calls().empty()) << dialogs.CallsText();
    EXPECT_TRUE(guitar->isVisible());
    // The window is the picture's own size; the zoomed guitar is shown from its head end.
    EXPECT_EQ(guitar->size(), QSize(kDesignPictureWidth, kDesignPictureHeight));
    EXPECT_GT(guitar->Model().VerticalAdjust(), 0);
    const QImage shot = guitar->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(64, 128, 128));  // the background colour
    // On the low E string at fret 5 the pixels are the guitar's, not the background.
    EXPECT_NE(PixelAt(guitar->MarkerCentre(5, 1)), QColor(64, 128, 128));
    // Markers of frets 0..14 on every string lie inside the window with a margin.
    for (int j = 0; j <= 14; ++j) {
        for (int i = 1; i <= 6; ++i) {
            const QPointF c = guitar->MarkerCentre(j, i);
            // Fret 0 is the open string, so this checks 15 x 6 = 90 centres against a rectangle
            // drawn in by 10 pixels on each side.
            EXPECT_TRUE(QRectF(10, 10, guitar->width() - 20, guitar->height() - 20).contains(c))
                << j << " " << i;
        }
    }
}

TEST_F(GuitarWindowTest, ChordNotesShowAsRingsInTheirColours) {
    Display();
    CMajor();
    guitar->Model().SeeChordNotes(true);
    const QImage shot = guitar->grab().toImage();
    // Semitones above the low E: 0 is E, 3 is G, 8 is C and 12 is E again. The third of the chord
    // is green, the fifth red and the root yellow.
    for (const auto& [fret, colour] :
         std::vector<std::pair<int, QColor>>{{0, QColor(0, 255, 0)},
                                             {3, QColor(255, 0, 0)},
                                             {8, QColor(255, 255, 0)},
                                             {12, QColor(0, 255, 0)}}) {
        EXPECT_EQ(shot.pixelColor(RingPixel(fret, 1)), colour) << "fret " << fret;
    }
    // No ring where C major has no note on the low E (fret 1 is F).
    const QColor none = shot.pixelColor(RingPixel(1, 1));
    EXPECT_NE(none, QColor(0, 255, 0));
    EXPECT_NE(none, QColor(255, 0, 0));
    EXPECT_NE(none, QColor(255, 255, 0));
}

TEST_F(GuitarWindowTest, CapoThreeHidesTheLowFretsAndShowsTheBar) {
    // Set before Display, so the window is laid out with the capo already in place.
    guitar->Model().SetCapoFretPosition(3);
    Display();
    CMajor();
    guitar->Model().SeeChordNotes(true);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_FALSE(guitar->Model().Marker(FretboardModel::ShapeFromFretString(j, i)).visible);
        }
    }
    EXPECT_TRUE(guitar->Model().CapoBarVisible());
    // The bar's white body shows above the high E string at the capo fret's column.
    const PlacedControl& bar = guitar->Model().CapoBar();
    EXPECT_EQ(bar.left, guitar->Model().Marker(3).left);
    // Probes the middle of the bar's width, 5 pixels below its top edge, after converting twips to
    // pixels.
    EXPECT_EQ(PixelAt(QPointF((bar.left + bar.width / 2.0) / 15, bar.top / 15.0 + 5)),
              QColor(Qt::white));
}

TEST_F(GuitarWindowTest, LeftClickMakesASolidDotAndRightClickRestoresTheRings) {
    Display();
    CMajor();
    guitar->Model().SeeChordNotes(true);
    const QPointF target = guitar->MarkerCentre(3, 2);  // C on the A string
    Mouse(QEvent::MouseMove, target);
    EXPECT_EQ(host.tip, Text(107));
    EXPECT_TRUE(CustomPointer());
    // Drops what Display and the move recorded, so the comparison below sees just the calls made
    // by the click.
    host.calls.clear();
    Click(target, Qt::LeftButton);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"button 2 " + std::to_string(kYellow) + " on"}));
    EXPECT_EQ(host.helps, 1);
    const QColor dot = PixelAt(target);
    // Limits rather than an exact colour: enough to tell a yellow filling, the root's colour, from
    // the wood or a ring's empty middle.
    EXPECT_GT(dot.red(), 200);
    EXPECT_GT(dot.green(), 200);
    EXPECT_LT(dot.blue(), 160);
    EXPECT_EQ(chords.Current().Fret[2], 3);
    // The Mute values seen in these tests are 0 for a string stopped at a fret, -1 for one back on
    // its open note with its button off, and -2 for one crossed out with an X.
    EXPECT_EQ(chords.Current().Mute[2], 0);
    EXPECT_EQ(guitar->Model().LetterCaption(2), "C");

    host.calls.clear();
    Click(target, Qt::RightButton);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"button 2 " + std::to_string(kGrey) + " off"}));
    EXPECT_EQ(host.helps, 2);
    EXPECT_NE(PixelAt(target), dot);
    // A border 2 pixels wide marks the ring look, so the marker has gone back to a ring and not
    // merely changed its filling.
    EXPECT_EQ(guitar->Model().Marker(FretboardModel::ShapeFromFretString(3, 2)).borderWidth, 2);
    EXPECT_EQ(chords.Current().Mute[2], -1);
    EXPECT_EQ(guitar->Model().LetterCaption(2), "A");
}

TEST_F(GuitarWindowTest, LetterClickMutesWithAnXAndAnotherButtonIncludes) {
    Display();
    guitar->Model().SeeAllNotes(-1);
    const QPointF letter = guitar->LetterCentre(6);
    Mouse(QEvent::MouseMove, letter);
    EXPECT_EQ(host.tip, Text(110));
    EXPECT_TRUE(CustomPointer());
    Click(letter, Qt::LeftButton);
    EXPECT_EQ(guitar->Model().LetterCaption(6), "X");
    // The list still holds the calls from Display, so only its last entry is compared.
    EXPECT_EQ(host.calls.back(), "button 6 " + std::to_string(kGrey) + " off");
    EXPECT_EQ(chords.Current().Mute[6], -2);
    // The tip is worked out on a move, so the pointer is moved to the same spot again to get the
    // text for a string that is now muted.
    Mouse(QEvent::MouseMove, letter);
    EXPECT_EQ(host.tip, Text(109));
    Click(letter, Qt::RightButton);
    EXPECT_EQ(guitar->Model().LetterCaption(6), "E");
    EXPECT_EQ(chords.Current().Mute[6], -1);
    EXPECT_EQ(host.helps, 2);
}

// The white text of a letter lies inside its black box: the box's outermost pixel columns stay
// black in the rows of the text, and some white shows inside.
void ExpectLetterTextOnBlack(const QImage& shot, QRectF box, const std::string& what) {
    // Both limits leave room for the smoothing of the text's edges; pixels of in-between
    // brightness count as neither white nor black.
    auto white = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    auto black = [](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; };
    // Picks the outermost columns that lie wholly within the box. For a box from 10.3 to 30.6
    // these are ceil(10.3) = 11 and floor(30.6) - 1 = 29, since pixel 29 covers 29 to 30.
    const int left = int(std::ceil(box.left())), right = int(std::floor(box.right())) - 1;
    int whitePixels = 0;
    // Seven rows around the middle cross the letters whatever their exact height. Text wider than
    // its box would turn an edge column white here.
    for (int y = int(box.center().y()) - 3; y <= int(box.center().y()) + 3; ++y) {
        EXPECT_TRUE(black(shot.pixelColor(left, y))) << what << " row " << y;
        EXPECT_TRUE(black(shot.pixelColor(right, y))) << what << " row " << y;
        for (int x = left; x <= right; ++x) whitePixels += white(shot.pixelColor(x, y));
    }
    EXPECT_GT(whitePixels, 0) << what;
}

TEST_F(GuitarWindowTest, TwoLetterNotesStandOnTheirBlackBoxForEitherHand) {
    for (const int16_t hand : {int16_t(1), int16_t(-1)}) {
        GuitarSettings settings;
        settings.hand = hand;
        Display(settings);
        // Open strings Ab, F#, Ab, C# between the two E strings, as a custom tuning can give them.
        const int16_t notes[] = {0, 8, 12, 22, 24, 29, 32};
        // Strings count from 1, so entry 0 is a filler. From the low E at 8, 12 is four semitones
        // up, Ab; 22 is F#, 24 is Ab, 29 is C# and 32 is E two octaves higher.
        for (int s = 1; s <= 6; ++s) guitar->Model().SetOpenString(s, notes[s]);
        guitar->Model().FillFretboardWithNotes();
        guitar->Model().InitialiseStringsSilent(-1);
        // If the tuning had not taken effect, the captions would be single letters and the box
        // checks below would pass without testing the wider text, so the test stops here.
        ASSERT_EQ(guitar->Model().LetterCaption(4), "Ab");
        ASSERT_EQ(guitar->Model().LetterCaption(2), "Ab");
        ASSERT_EQ(guitar->Model().LetterCaption(3), "F#");
        ASSERT_EQ(guitar->Model().LetterCaption(5), "C#");
        // The nut side of every box stays where the layout put it, so no marker is covered.
        for (int s = 1; s <= 6; ++s) {
            const double designedHalf = Guitar::LetterWidthTwips() / 15.0 / 2;
            const QRectF box = guitar->LetterBox(s);
            // Right-handed letters stand left of the nut, so the box's right edge must stay at
            // centre + half the designed width. Left-handed, the sides swap and the sign of hand
            // turns it into centre - half. A wider box may grow only away from the nut.
            const double nutSide = hand == 1 ? box.right() : box.left();
            EXPECT_NEAR(nutSide, guitar->LetterCentre(s).x() + hand * designedHalf, 0.01) << s;
        }
        const QImage shot = guitar->grab().toImage();
        for (int s = 1; s <= 6; ++s) {
            ExpectLetterTextOnBlack(shot, guitar->LetterBox(s),
                                    "hand " + std::to_string(hand) + " string " +
                                        std::to_string(s) + " " + guitar->Model().LetterCaption(s));
        }
    }
}

TEST_F(GuitarWindowTest, PointerOverAGapGivesTheDefaultPointerAndNoTip) {
    Display();
    guitar->Model().SeeAllNotes(-1);
    Mouse(QEvent::MouseMove, guitar->MarkerCentre(0, 1));
    EXPECT_EQ(host.tip, Text(108));
    EXPECT_TRUE(CustomPointer());
    // Midway between the markers of frets 13 and 14 on the low E, and far above the strings.
    const QPointF gap =
        QPointF((guitar->MarkerCentre(13, 1).x() + guitar->MarkerCentre(14, 1).x()) / 2,
                guitar->MarkerCentre(13, 1).y());
    const int d = guitar->Model().ShapeWidth() / 15;
    // Guards the choice of the gap point. With markers 20 pixels wide and columns 25 apart, the
    // midpoint is 12.5 pixels from each centre, outside both radii of 10; with columns closer than
    // a marker's width it would hit one.
    ASSERT_GT(guitar->MarkerCentre(14, 1).x() - guitar->MarkerCentre(13, 1).x(), d);
    for (const QPointF& at : {gap, QPointF(guitar->MarkerCentre(7, 6).x(), 4.0)}) {
        Mouse(QEvent::MouseMove, at);
        EXPECT_EQ(host.tip, "");
        EXPECT_FALSE(CustomPointer());
        // A click on nothing must not reach the task, which the count of zero helps after the loop
        // confirms.
        Click(at, Qt::LeftButton);
    }
    EXPECT_EQ(host.helps, 0);
    // Absent markers cannot be hit either.
    guitar->Model().SeeAllNotes(0);
    Mouse(QEvent::MouseMove, guitar->MarkerCentre(5, 3));
    EXPECT_EQ(host.tip, "");
}

// The tutorial tells users to click "the green tuning pegs": turnable pegs read clearly green,
// the others stay plain metal. Counted over each peg's face, its arrows and edge left out.
TEST_F(GuitarWindowTest, TurnablePegsAreGreenAndTheOthersMetal) {
    Display();
    auto greenShare = [this](int string) {
        const QImage shot = guitar->grab().toImage();
        const QPointF up = guitar->PegCentre(string, true), down = guitar->PegCentre(string, false);
        // The square examined is centred midway between the two points PegCentre gives, and
        // reaches from there by their full distance in each direction. Points 10 pixels apart give
        // 21 x 21 = 441 pixels.
        const QPointF c = (up + down) / 2;
        const double half = std::abs(down.y() - up.y());
        int green = 0, all = 0;
        for (int y = int(c.y() - half); y <= int(c.y() + half); ++y) {
            for (int x = int(c.x() - half); x <= int(c.x() + half); ++x) {
                const QColor p = shot.pixelColor(x, y);
                ++all;
                // Green has to exceed both other channels by more than 40, so greys, whose
                // channels are nearly equal, are not counted whatever their brightness.
                green += p.green() > p.red() + 40 && p.green() > p.blue() + 40;
            }
        }
        return all ? double(green) / all : 0.0;
    };
    // The limits of 0.05 and 0.5 lie far apart, so small differences in rendering do not decide
    // the result. The last pass shows that switching the pegs off also takes the colour away
    // again.
    for (int s = 1; s <= 6; ++s) EXPECT_LT(greenShare(s), 0.05) << "disabled peg " << s;
    guitar->SetPegsEnabled(true);
    for (int s = 1; s <= 6; ++s) EXPECT_GT(greenShare(s), 0.5) << "enabled peg " << s;
    guitar->SetPegsEnabled(false);
    for (int s = 1; s <= 6; ++s) EXPECT_LT(greenShare(s), 0.05) << "disabled again " << s;
}

TEST_F(GuitarWindowTest, PegsTurnOnlyWhileEnabledAndHandTheTurnOnLater) {
    Display();
    Click(guitar->PegCentre(1, false), Qt::LeftButton);
    // The low E string is still at 8, so a click on a disabled peg changes nothing.
    EXPECT_EQ(guitar->Model().OpenString(1), 8);
    guitar->SetPegsEnabled(true);
    Click(guitar->PegCentre(1, false), Qt::LeftButton);  // the down arrow raises the note
    EXPECT_EQ(guitar->Model().OpenString(1), 9);
    EXPECT_EQ(host.pegTurns, 0);  // not inside the click
    // PegTurned is delivered from the event loop after the click has been handled, so the loop has
    // to run before the count can rise.
    RunEventsFor(30);
    EXPECT_EQ(host.pegTurns, 1);
    Click(guitar->PegCentre(6, true), Qt::LeftButton);
    // The up arrow lowers the note by a semitone: the high E string goes from 32 to 31.
    EXPECT_EQ(guitar->Model().OpenString(6), 31);
    EXPECT_EQ(guitar->Model().TuningPeg(), 6);
    RunEventsFor(30);
    EXPECT_EQ(host.pegTurns, 2);
}

TEST_F(GuitarWindowTest, LeftHandedMirrorsEverythingAboutTheCentre) {
    Display();
    // The right-handed positions are copied out now, because the second Display lays out the same
    // guitar object again.
    std::vector<QPointF> right;
    for (int j = 0; j <= 14; ++j) right.push_back(guitar->MarkerCentre(j, 2));
    const QPointF rightPeg = guitar->PegCentre(1, true);
    host.calls.clear();
    GuitarSettings left;
    left.hand = -1;
    Display(left);
    // With the list cleared, entry 0 is "busy" and entry 1 the panel's side, the same order as in
    // the right-handed display.
    EXPECT_EQ(host.calls[1], "panel left");
    const double w = guitar->width();
    for (int j = 0; j <= 14; ++j) {
        // Mirroring maps x to width - x, so in a window 600 wide a marker at 100 moves to 500.
        // Heights must not change at all.
        EXPECT_NEAR(guitar->MarkerCentre(j, 2).x(), w - right[j].x(), 0.1) << j;
        EXPECT_DOUBLE_EQ(guitar->MarkerCentre(j, 2).y(), right[j].y());
    }
    EXPECT_NEAR(guitar->PegCentre(1, true).x(), w - rightPeg.x(), 0.1);
    // The letters stand right of the nut.
    EXPECT_GT(guitar->LetterCentre(1).x(), guitar->MarkerCentre(0, 1).x());
}

TEST_F(GuitarWindowTest, OnAWideClientAreaTheWindowShowsMoreOfTheGuitar) {
    Display();
    const QPointF fret14 = guitar->MarkerCentre(14, 1);
    // 15 twips make a pixel, so this offers 1000 pixels. The first Display ran with 0 available
    // and got the design width.
    host.availableTwips = 1000 * 15;
    Display();
    EXPECT_EQ(guitar->size(), QSize(1000, kDesignPictureHeight));
    // The extra width is added at the body end, so the markers keep their places.
    EXPECT_EQ(guitar->MarkerCentre(14, 1), fret14);
    // The body shows at the right where the window used to end.
    EXPECT_NE(guitar->grab().toImage().pixelColor(980, 140), QColor(64, 128, 128));
    host.availableTwips = 5000 * 15;
    Display();
    // 5000 pixels are on offer, but the window grows no wider than the picture it shows.
    EXPECT_EQ(guitar->width(), 1332);  // the whole zoomed picture: 740 x 1.8
}

TEST_F(GuitarWindowTest, TheHiddenDemoButtonHandsOnWhereItWasPressed) {
    Display();
    QPushButton* button = guitar->DemoButton();
    EXPECT_FALSE(button->isVisible());
    button->show();
    // Built by hand because the Mouse helper sends its events to the guitar, not to this child
    // button.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 5), button->mapToGlobal(QPointF(3, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    EXPECT_EQ(host.demoY, 75);  // 5 pixels, in twips
}

TEST_F(GuitarWindowTest, ABackgroundPictureLeavesTheMainWindowColourAlone) {
    const std::string path = (home.path() / "back.png").string();
    // One flat colour, so the corner pixel is the same whether the picture is repeated, stretched
    // or placed once from the corner.
    QImage back(40, 20, QImage::Format_RGB32);
    back.fill(QColor(200, 30, 60));
    ASSERT_TRUE(back.save(QString::fromStdString(path)));
    GuitarSettings settings;
    settings.picture = QString::fromStdString(path);
    Display(settings);
    // Searching backwards from position 0 tries only the start of the text, so this looks for
    // entries beginning with "back", the ones SetBackColour records.
    for (const auto& call : host.calls) EXPECT_EQ(call.rfind("back", 0), std::string::npos) << call;
    EXPECT_EQ(guitar->grab().toImage().pixelColor(0, 0), QColor(200, 30, 60));
}

TEST_F(GuitarWindowTest, BrokenGuitarFilesAreReportedAndTheMarkersStayUsable) {
    std::filesystem::remove(home.file("ovat.bmp"));
    // Display asks its message box while it runs, so an answer is queued beforehand for each
    // report expected.
    dialogs.AnswerMsgBox(kAnswerOk);
    Display();
    // An assertion, not an expectation, because the next line reads the first entry and must not
    // run on an empty list.
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[0].find("53 was generated"), std::string::npos) << dialogs.Calls()[0];
    EXPECT_EQ(guitar->size(), QSize(kDesignPictureWidth, kDesignPictureHeight));
    guitar->Model().SeeAllNotes(-1);
    Click(guitar->MarkerCentre(4, 3), Qt::LeftButton);
    EXPECT_EQ(chords.Current().Fret[3], 4);

    dialogs.ClearCalls();
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Display reads the file.
    std::ofstream(home.file("ovatM.bmp")) << "not a picture";
    // The picture removed above is still missing and the overlay is now unreadable as well, so two
    // reports come and two answers are needed.
    dialogs.AnswerMsgBox(kAnswerOk).AnswerMsgBox(kAnswerOk);
    Display();
    ASSERT_EQ(dialogs.Calls().size(), 2u) << dialogs.CallsText();  // the picture, then the overlay
    EXPECT_NE(dialogs.Calls()[1].find("481 was generated"), std::string::npos)
        << dialogs.Calls()[1];

    dialogs.ClearCalls();
    // Puts a readable picture back under the removed name. copy_file fails if the target exists,
    // so this depends on the removal at the top of the test.
    std::filesystem::copy_file(home.file("ovatL.bmp"), home.file("ovat.bmp"));
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::black);
    // The overlay is now a valid bitmap of the wrong size, so one report is expected, about the
    // sizes rather than about reading.
    small.save(QString::fromStdString(home.file("ovatM.bmp").string()), "BMP");
    dialogs.AnswerMsgBox(kAnswerOk);
    Display();
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[0].find("differ in size"), std::string::npos) << dialogs.Calls()[0];
}

TEST_F(GuitarWindowTest, ACutShortBitmapIsReportedInsteadOfPaintedFromWhateverMemoryHeld) {
    // The header of the shipped picture with only a few rows of its pixels.
    std::string bytes;
    {
        // The block closes the input before the same file is opened again for truncation.
        std::ifstream in(home.file("ovat.bmp"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes sure that cutting at 4000 bytes really drops some of the file.
    ASSERT_GT(bytes.size(), 4000u);
    std::ofstream(home.file("ovat.bmp"), std::ios::binary | std::ios::trunc)
        << bytes.substr(0, 4000);
    dialogs.AnswerMsgBox(kAnswerOk);
    Display();
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[0].find("481 was generated"), std::string::npos)
        << dialogs.Calls()[0];
    EXPECT_NE(dialogs.Calls()[0].find("cut short"), std::string::npos) << dialogs.Calls()[0];
    EXPECT_EQ(guitar->size(), QSize(kDesignPictureWidth, kDesignPictureHeight));
}

TEST_F(GuitarWindowTest, HostileBackgroundPicturesAreReportedAndTheColourShows) {
    const std::string fifo = (home.path() / "back.bmp").string();
    // Opening a named pipe for reading normally waits until somebody opens it for writing, and
    // nobody does here. A loader that opened it like a plain file would hang the test instead of
    // reporting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A colour count whose table size wraps in 32 bits once read past the file by far.
    for (const std::string& picture :
         {test::Fixture("guitar/colour-count-wraps.bmp").string(), fifo}) {
        // Both recordings are cleared for each picture, so the count of one report holds for this
        // round alone.
        dialogs.ClearCalls();
        host.calls.clear();
        dialogs.AnswerMsgBox(kAnswerOk);
        GuitarSettings settings;
        settings.picture = QString::fromStdString(picture);
        Display(settings);
        ASSERT_EQ(dialogs.Calls().size(), 1u) << picture << dialogs.CallsText();
        EXPECT_NE(dialogs.Calls()[0].find("481 was generated"), std::string::npos)
            << dialogs.Calls()[0];
        EXPECT_EQ(guitar->grab().toImage().pixelColor(0, 0), QColor(64, 128, 128)) << picture;
    }
}

TEST_F(GuitarWindowTest, AGeometryOutOfRangeIsReportedAndTheShippedOneStandsIn) {
    // Copies the whole set under a new name, "ovat" + "ML.bmp" to "wildML.bmp" and so on, so that
    // the changed coordinate is the only thing wrong with it.
    for (const char* suffix : {".bmp", "L.bmp", "M.bmp", "ML.bmp", ".INI"}) {
        std::filesystem::copy_file(home.file(std::string("ovat") + suffix),
                                   home.file(std::string("wild") + suffix));
    }
    // 2000000000 still fits a signed 32-bit number, whose limit is 2147483647, so it reads as a
    // valid integer and a range check has to catch it. Scaled by 1.8 it would be 3600000000,
    // beyond that limit.
    WritePrivateProfileString("Coords", "5", "2000000000", home.file("wild.INI").string());
    dialogs.AnswerMsgBox(kAnswerOk);
    GuitarSettings settings;
    settings.guitar = QStringLiteral("\\wild");
    Display(settings);
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[0].find("[Coords] 5 is out of range"), std::string::npos)
        << dialogs.Calls()[0];
    EXPECT_NE(dialogs.Calls()[0].find("shipped guitar is used instead"), std::string::npos)
        << dialogs.Calls()[0];
    // The same margin check the shipped guitar passes, so the replacement geometry is really in
    // use and not just announced.
    for (int j = 0; j <= 14; ++j) {
        for (int i = 1; i <= 6; ++i) {
            const QPointF c = guitar->MarkerCentre(j, i);
            EXPECT_TRUE(QRectF(10, 10, guitar->width() - 20, guitar->height() - 20).contains(c))
                << j << " " << i;
        }
    }
}

// Works on the stored settings directly without the fixture, so it clears them itself before and
// after.
TEST(GuitarSettingsTest, AbsentOrUnusableSettingsGiveTheDefaults) {
    QSettings store("tonevane", "tonevane");
    store.clear();
    GuitarSettings s = GuitarSettings::Read();
    EXPECT_EQ(s.guitar, "\\ovat");
    EXPECT_DOUBLE_EQ(s.scale, 1.8);
    EXPECT_EQ(s.hand, 1);
    EXPECT_EQ(s.colour, 8421440u);
    EXPECT_TRUE(s.picture.isEmpty());
    store.setValue("Guitar size/Scale factor", "2.5");
    store.setValue("Guitar size/Left handed", "-1");
    // 255 fills only the lowest byte, which is pure red.
    store.setValue("Background/Colour", "255");
    s = GuitarSettings::Read();
    EXPECT_DOUBLE_EQ(s.scale, 2.5);
    EXPECT_EQ(s.hand, -1);
    EXPECT_EQ(s.colour, 255u);
    // A negative scale, a hand that is neither 1 nor -1 and a colour that is not a number must
    // each give way to the default, not be passed on.
    store.setValue("Guitar size/Scale factor", "-3");
    store.setValue("Guitar size/Left handed", "0");
    store.setValue("Background/Colour", "nonsense");
    s = GuitarSettings::Read();
    EXPECT_DOUBLE_EQ(s.scale, 1.8);
    EXPECT_EQ(s.hand, 1);
    EXPECT_EQ(s.colour, 8421440u);
    store.clear();
}

TEST_F(GuitarWindowTest, SettersSaveTheirTextAndIgnoreWhatTheyMust) {
    GuitarGraphics graphics(*guitar, GuitarSettings{});
    // Zero is no usable scale and 5 is neither hand. The keys must stay absent, which shows that
    // nothing was written, not even a default.
    graphics.SetScaleSize(0);
    graphics.SetOrientation(5);
    QSettings store("tonevane", "tonevane");
    EXPECT_FALSE(store.contains("Guitar size/Scale factor"));
    EXPECT_FALSE(store.contains("Guitar size/Left handed"));
    // A valid scale is saved and also applied at once: a coordinate of 1500 becomes 2.5 x 1500 =
    // 3750, as checked at the end.
    graphics.SetScaleSize(2.5);
    graphics.SetOrientation(-1);
    graphics.SetBackColour(255);
    graphics.SetBackPicture("/tmp/x.bmp");
    EXPECT_EQ(store.value("Guitar size/Scale factor").toString(), "2.5");
    EXPECT_EQ(store.value("Guitar size/Left handed").toString(), "-1");
    EXPECT_EQ(store.value("Background/Colour").toString(), "255");
    EXPECT_EQ(store.value("Background/Picture").toString(), "/tmp/x.bmp");
    EXPECT_EQ(guitar->Model().Orientation(), -1);
    // The geometry is read again at the new scale (the design screen: u = 1).
    EXPECT_EQ(graphics.Geometry().C(1), Nearest(2.5 * 1500));
    // Removes the saved values so that they do not reach a later test that reads the settings.
    store.clear();
}

}  // namespace
}  // namespace tonevane

namespace tonevane {
namespace {

TEST(PaintGuitarPairTest, AndsThePictureOrsTheOverlayAndTakesDetailWhenGiven) {
    // A 12 x 2 pair in four blocks of three columns: background (white / black), a strict
    // guitar pixel, a pixel where picture and overlay differ, the guitar again.
    const QRgb pictureBlocks[4] = {qRgb(255, 255, 255), qRgb(10, 200, 30), qRgb(0, 255, 0),
                                   qRgb(10, 200, 30)};
    const QRgb overlayBlocks[4] = {qRgb(0, 0, 0), qRgb(10, 200, 30), qRgb(0, 0, 255),
                                   qRgb(10, 200, 30)};
    QImage picture(12, 2, QImage::Format_RGB32), overlay(12, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Integer division by 3 picks the block: columns 0 to 2 give 0, 3 to 5 give 1, and so
            // on up to 9 to 11.
            picture.setPixel(x, y, pictureBlocks[x / 3]);
            overlay.setPixel(x, y, overlayBlocks[x / 3]);
        }
    }
    const QRgb back = qRgb(255, 0, 0);
    // Paints the 12 x 2 pair onto a 120 x 20 canvas, ten times as large, so a block covers 30
    // columns and its middle is well away from its borders. A fresh canvas each time keeps the
    // runs independent.
    auto paint = [&](const QImage& detail) {
        QImage canvas(120, 20, QImage::Format_RGB32);
        canvas.fill(back);
        PaintGuitarPair(canvas, picture, overlay, QRectF(0, 0, 12, 2), QRectF(0, 0, 120, 20),
                        detail);
        return canvas;
    };
    // A null image means that no detail is given.
    const QImage plain = paint(QImage());
    // Each block's middle: 15, 45, 75, 105.
    EXPECT_EQ(plain.pixel(15, 10), back);               // background shows
    // Red AND (10, 200, 30) leaves (10, 0, 0), and OR with the same overlay pixel gives (10, 200,
    // 30), so the background does not tint the guitar.
    EXPECT_EQ(plain.pixel(45, 10), qRgb(10, 200, 30));  // the guitar's own pixel
    EXPECT_EQ(plain.pixel(75, 10), qRgb(0, 0, 255));    // (red AND green) OR blue
    // Exactly twice the pair's size in both directions, 24 x 4 against 12 x 2.
    QImage detail(24, 4, QImage::Format_RGB32);
    detail.fill(qRgb(90, 60, 40));
    const QImage sharp = paint(detail);
    // Detail replaces pixels only where picture and overlay agree on the guitar; the white and
    // black background still lets the canvas through.
    EXPECT_EQ(sharp.pixel(15, 10), back);
    EXPECT_EQ(sharp.pixel(45, 10), qRgb(90, 60, 40));
    EXPECT_EQ(sharp.pixel(105, 10), qRgb(90, 60, 40));
    // A detail of the wrong size is not used.
    QImage wrong(20, 4, QImage::Format_RGB32);
    wrong.fill(qRgb(90, 60, 40));
    // Width 20 is not twice 12, so the result is the same as with no detail at all.
    EXPECT_EQ(paint(wrong).pixel(45, 10), qRgb(10, 200, 30));
}

}  // namespace
}  // namespace tonevane
