/*
 * Builds the main window, lays out its panels and carries the user's actions to the rest of the
 * program. The constructor makes the controls, Connect ties them together and LayoutPanels places
 * them. Many menu items click the matching button; a button then either sends a command code
 * through the dispatcher to the current task or calls a function in m_hooks, which is tested first
 * because it may be unset. Tasks answer through the setters further down. Design sizes are in
 * twips and are scaled by m_scale, and LayoutPanels runs again whenever the window, a panel's
 * width or side, or a panel's visibility changes here.
 */
#include "app/MDIForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/CommandCodes.h"
#include "base/StringTable.h"
#include "base/Twips.h"
#include "guidance/ControlTips.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "platform/Artwork.h"
#include "platform/Panel3D.h"
#include "platform/ScreenScaling.h"
#include "platform/Surface.h"
#include "sequencer/SequenceClass.h"
#include "app/SpareWidth.h"

namespace tonevane {

namespace {

const QColor kCyan(0, 255, 255);
const QColor kClientBlue(128, 128, 255);
// Entry k colours the dot Shape1[k], which WriteNotes places under the root button of the chord's
// note k + 1.
const std::array<QColor, 7> kNoteColours = {
    QColor(255, 255, 0), QColor(0, 255, 0),   QColor(255, 0, 0),    QColor(255, 255, 255),
    QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 128, 255)};
// String button tops from string 1 (low E, lowest on screen) up.
constexpr std::array<int, 6> kRibbonTops = {2940, 2400, 1860, 1320, 780, 240};
// The string lines in Picture3: y and width (pixels) of string 1..6.
constexpr std::array<int, 6> kLineY = {2760, 2250, 1710, 1170, 600, 60};
constexpr std::array<int, 6> kLineWidth = {5, 4, 3, 2, 2, 2};
constexpr int kPicture3Top = 300;
constexpr int kPicture3Width = 150;
constexpr int kPicture3Height = 2900;
constexpr int kTunerPanelTwips = 2700;
// The design width of the task page SSPanel4: the width a 4:3 screen gives it.
constexpr int kTaskPageTwips = 11880;

// The y of string s's line in Picture3 (pixels, Picture3 `height` pixels high): the strip draws
// its lines there and the strum editor lays its strings on them.
double LineY(int s, int height) {
    // The table is stated for a strip kPicture3Height high and is scaled to the real height; the
    // line's own thickness is then added in pixels. At a height of 290, string 1 lies at 2760 *
    // 0.1 + 5 = 281 and string 6 at 60 * 0.1 + 2 = 8. The string number has to be 1 to 6, as it is
    // not checked here.
    return kLineY[s - 1] * (height / double(kPicture3Height)) + kLineWidth[s - 1];
}

// Design geometry in twips; ResizeControlsOn scales it to the screen later.
void Design(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixelsRounded(left), TwipsToPixelsRounded(top),
                   TwipsToPixelsRounded(width), TwipsToPixelsRounded(height));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A plain panel with the standard grey face and a raised edge.
class DockPanel : public QWidget {
  public:
    explicit DockPanel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintRaisedFace(p, rect());
    }
};

// The strip of six string lines, lit by the player while it strums.
class StringLineStrip : public QWidget {
  public:
    // Keeps a reference to the window's m_lineVisible instead of a copy, so ShowStringLine needs
    // only to change the array and ask for a repaint. The array is indexed by string number, and
    // slot 0 stays unused.
    StringLineStrip(QWidget* parent, const std::array<bool, 7>& visible)
        : QWidget(parent), m_visible(visible) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(60, 60, 70));
        for (int s = 1; s <= 6; ++s) {
            const double y = LineY(s, height());
            p.setPen(QPen(QColor(95, 95, 105), 1));
            p.drawLine(QPointF(0, y), QPointF(width(), y));
            // The thin dim line is drawn in either case; a lit string gets its thick line on top
            // of it.
            if (m_visible[s]) {
                p.setPen(QPen(QColor(255, 230, 60),
                              kLineWidth[s - 1] * devicePixelRatioF() / devicePixelRatioF()));
                p.drawLine(QPointF(0, y), QPointF(width(), y));
            }
        }
    }

  private:
    const std::array<bool, 7>& m_visible;
};

class LogoWidget : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        artwork::Logo(p, QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

// The client area: the fretboard and the other child windows live here.
class ClientWidget : public QWidget {
  public:
    using QWidget::QWidget;
    // Set through SetClientBackColour, which also asks for the repaint that makes a new colour
    // show.
    QColor back = kClientBlue;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), back);
    }
};

}  // namespace

// The order matters: Connect uses the buttons as signal receivers and installs event filters on
// them, so the builders have to be done by then, and LayoutPanels reads the geometry of controls
// from several builders. The timers are one-shot; Timer1 is started here but can fire only once
// events are processed, which leaves its hook time to be installed.
MDIForm1::MDIForm1(AppContext& ctx, QWidget* parent) : QMainWindow(parent), m_ctx(ctx) {
    setObjectName("MDIForm1");
    // The application-wide title comes from the sequence; no display-name suffix.
    setWindowTitle(Q("TONEVANE - " + Text(316) + " - "));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    BuildMenus();
    BuildTopPanel();
    BuildTaskPanel();
    BuildStringPanel();
    BuildBottomAndSides();
    Connect();
    // No tuning preset has been saved yet.
    m_savedTuning[7] = 0;
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    Timer2.setSingleShot(true);
    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    Timer1.start();
    LayoutPanels();
}

MDIForm1::~MDIForm1() {
    // The override pointer belongs to the whole application, not to this window, so a window
    // destroyed while busy has to take its own back.
    if (m_busy) QGuiApplication::restoreOverrideCursor();
}

// Most captions are empty here and arrive later through SetCaption, which finds the items by name.
// Those given a text here, such as ExportMidi, Demonstration and the chord classes, have no entry
// in its tables, so this text is the one they keep.
void MDIForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    FileM = bar->addMenu("");
    for (int i = 0; i < 3; ++i) FileChoice[i] = FileM->addAction("");
    FileChoice[0]->setShortcut(QKeySequence::Open);
    FileChoice[1]->setShortcut(QKeySequence::Save);
    FileChoice[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ExportMidi = FileM->addAction("Export &MIDI...");
    ExportMidi->setObjectName("ExportMidi");
    ExportMidi->setEnabled(false);  // like Save: only while chords are stored
    FileM->addSeparator();
    for (int i = 0; i < 2; ++i) PrintChoice[i] = FileM->addAction("");
    PreviewM = FileM->addAction("");
    PdfM = FileM->addAction("");
    FileM->addSeparator();
    ExitChoice = FileM->addAction("");

    EditM = bar->addMenu("");
    CopyM = EditM->addAction("");
    PictureM = EditM->addAction("");
    Copy2M = EditM->addAction("");
    PasteM = EditM->addAction("");
    EditM->addSeparator();
    DeleteAllM = EditM->addAction("");
    DeleteM = EditM->addAction("");
    RestartM = EditM->addAction("");
    StoreM = EditM->addAction("");
    EditM->addSeparator();
    UndoM = EditM->addAction("");
    RedoM = EditM->addAction("");
    Copy2M->setEnabled(false);  // only the sequencer copies, pastes, undoes and redoes
    PasteM->setEnabled(false);
    UndoM->setEnabled(false);
    RedoM->setEnabled(false);
    Copy2M->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    UndoM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoM->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    KeyList = bar->addMenu("");
    for (int i = 0; i < 12; ++i) {
        // key[i] stands for root i + 1: roots are numbered 1 to 12 in the chord record, while the
        // menu items and buttons count from 0.
        key[i] = KeyList->addAction(Q(std::string(RootMenuCaption(i + 1))));
        key[i]->setCheckable(true);
    }
    key[0]->setChecked(true);

    ChordNames = bar->addMenu("");
    MajorClass = ChordNames->addMenu("&Major");
    MinorClass = ChordNames->addMenu("M&inor");
    AugmentedClass = ChordNames->addMenu("&Augmented");
    Diminished[0] = ChordNames->addAction("&Diminished");

    TaskM = bar->addMenu("");
    for (int i = 0; i < 5; ++i) TaskMenu[i] = TaskM->addAction("");

    PlayM = bar->addMenu("");
    StrumM = PlayM->addAction("");
    SoundMenu = PlayM->addAction("");

    Setup = bar->addMenu("");
    MIDIMenu = Setup->addAction("");
    StrumMenu = Setup->addAction("");
    TuningMenu = Setup->addAction("");
    BackMenu = Setup->addAction("");

    TonevaneHelp = bar->addMenu("");
    HelpContents = TonevaneHelp->addAction("");
    HelpSearch = TonevaneHelp->addAction("");
    HelpHowTo = TonevaneHelp->addAction("");
    TonevaneHelp->addSeparator();
    Lessons = TonevaneHelp->addAction("");
    Demonstration = TonevaneHelp->addAction(tr("&Demonstration"));
    Demonstration->setObjectName("Demonstration");
    TonevaneHelp->addSeparator();
    HelpAbout = TonevaneHelp->addAction("");
}

void MDIForm1::BuildTopPanel() {
    SSPanel1 = new DockPanel(centralWidget());
    SSPanel1->setObjectName("SSPanel1");
    RootGroup = new PushGroup(this);
    for (int i = 0; i < 12; ++i) {
        auto* b = new RibbonButton(SSPanel1);
        b->setObjectName(QString("GroupPush3D1_%1").arg(i));
        // The buttons stand edge to edge, 630 twips apart. The last one starts at 150 + 630 * 11 =
        // 7080 and ends at 7710, short of Image1 at 7860.
        Design(b, 150 + 630 * i, 180, 630, 420);
        const QString note = Q(PitchClassName(i + 1));
        b->SetPicturePainter([note](QPainter& p, const QRectF& r, bool down) {
            artwork::RootFace(p, r, note, down);
        });
        // The Root menu is the keyboard's way to the roots; the focus stays on the commands.
        b->setFocusPolicy(Qt::NoFocus);
        GroupPush3D1[i] = b;
        RootGroup->Add(b);
    }
    for (int k = 0; k < 7; ++k) {
        auto* d = new ColourDot(SSPanel1);
        // Centres the dot under root button k: half a button (315) to the right, less half a dot
        // (112). WriteNotes later changes the x position and keeps this y.
        Design(d, 150 + 630 * k + 315 - 112, 630, 225, 225);
        d->SetColour(kNoteColours[k]);
        d->hide();
        Shape1[k] = d;
    }
    Image1 = new QLabel(SSPanel1);
    Image1->setObjectName("Image1");
    Design(Image1, 7860, 150, 735, 555);
    Image1->setFrameShape(QFrame::Panel);
    Image1->setFrameShadow(QFrame::Sunken);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAutoFillBackground(true);
    Image1->setPalette(QPalette(QColor(255, 255, 255)));
    Panel3D3 = new Panel3D(SSPanel1);
    Panel3D3->setObjectName("Panel3D3");
    Design(Panel3D3, 8610, 180, 3225, 495);
    Panel3D3->setFont(ArialFont(12, true));
    Panel3D3->SetBackColour(QColor(255, 255, 255));
    Panel3D3->SetCaptionColour(QColor(0, 0, 128));
    Panel3D3->setCursor(Qt::PointingHandCursor);
}

void MDIForm1::BuildTaskPanel() {
    SSPanel2 = new DockPanel(centralWidget());
    SSPanel2->setObjectName("SSPanel2");
    SSTab1 = new QTabBar(SSPanel2);
    SSTab1->setObjectName("SSTab1");
    // Tab i belongs to task number i + 1. The captions come through SetCaption.
    for (int i = 0; i < 5; ++i) SSTab1->addTab("");
    SSTab1->setExpanding(true);
    SSTab1->setDrawBase(false);
    SSTab1->setFont(ArialFont(8.25, true));
    Design(SSTab1, 60, 45, kTaskPageTwips, 345);
    SSPanel4 = new Panel3D(SSPanel2);
    SSPanel4->setObjectName("SSPanel4");
    Design(SSPanel4, 60, 390, kTaskPageTwips, 1680);

    Label2 = new QPlainTextEdit(SSPanel4);
    Label2->setObjectName("Label2");
    Label2->setReadOnly(true);
    Label2->setFont(ArialFont(8.25, true));
    Label2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Sunken);
    Label2->setPalette([] {
        QPalette p;
        p.setColor(QPalette::Base, kCyan);
        p.setColor(QPalette::Text, QColor(0, 0, 0));
        return p;
    }());
    Label2->setFocusPolicy(Qt::NoFocus);
    Design(Label2, 120, 105, 2010, 1470);

    auto* standards = new Panel3D(SSPanel4);
    standards->SetOuterBevel(Panel3D::Bevel::Inset);
    standards->SetBevelWidth(1);
    // This plain panel holds the place until SetStandardPanel replaces it and takes over its
    // geometry. List1 is given the same rectangle and starts hidden, since the two share that
    // spot.
    Panel3d4 = standards;
    Panel3d4->setObjectName("Panel3d4");
    Design(Panel3d4, 2190, 60, 3300, 1545);
    List1 = new QListWidget(SSPanel4);
    List1->setObjectName("List1");
    List1->setFont(ArialFont(9.75, true));
    Design(List1, 2190, 60, 3300, 1545);
    List1->hide();

    auto button = [this](RibbonButton*& b, const char* name, int l, int t, int w, int h) {
        b = new RibbonButton(SSPanel4);
        b->setObjectName(name);
        b->setFont(ArialFont(8.25, true));
        Design(b, l, t, w, h);
    };
    button(DeleteAll, "DeleteAll", 5550, 120, 1365, 345);
    button(Deleter, "Deleter", 5550, 600, 1365, 345);
    button(Backer, "Backer", 5550, 1080, 1365, 345);
    button(StrummerButton, "StrummerButton", 7080, 120, 1365, 510);
    button(Saver, "Saver", 7080, 1100, 1365, 345);
    button(Sound, "Sound", 8610, 120, 510, 510);
    StrummerButton->setFont(ArialFont(9.75, true));
    StrummerButton->SetCaptionColour(QColor(0, 155, 0));
    Sound->SetTwoState(true);
    Sound->SetValueQuietly(true);  // sound on, as the menu's "Sound off" says
    // The picture depends on the button's value, not on whether it is held down, and is read at
    // painting time. That is why the click handler asks for a repaint.
    Sound->SetPicturePainter([this](QPainter& p, const QRectF& r, bool down) {
        artwork::SpeakerIcon(p, r, Sound->Value());
    });

    Label1 = new QLabel(SSPanel4);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setFont(ArialFont(8.25, false));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setMargin(3);
    Label1->setFrameShape(QFrame::Box);
    Label1->setAutoFillBackground(true);
    Label1->setPalette(QPalette(kCyan));
    Design(Label1, 8610, 900, 3135, 555);

    Frame3d4 = new Panel3D(SSPanel4);
    Frame3d4->setObjectName("Frame3d4");
    Frame3d4->SetFrameStyle(true);
    Frame3d4->setFont(ArialFont(8.25, false));
    Frame3d4->SetCaption(Q(Text(217)));
    Design(Frame3d4, 9255, 15, 2505, 810);
    // Places the four setup buttons 600 twips apart inside the frame; the last ends at 90 + 1800 +
    // 510 = 2400 of its 2505. The icon function is captured by value, as the painter outlives this
    // call.
    auto setup = [this](RibbonButton*& b, const char* name, int i,
                        void (*icon)(QPainter&, const QRectF&)) {
        b = new RibbonButton(Frame3d4);
        b->setObjectName(name);
        Design(b, 90 + 600 * i, 225, 510, 510);
        b->SetPicturePainter([icon](QPainter& p, const QRectF& r, bool) { icon(p, r); });
    };
    setup(Command3D2, "Command3D2", 0, artwork::MidiIcon);
    setup(Command3D5, "Command3D5", 1, artwork::StrumIcon);
    setup(Command3d4, "Command3d4", 2, artwork::TunerIcon);
    setup(Command3D3, "Command3D3", 3, artwork::GuitarIcon);
}

void MDIForm1::BuildStringPanel() {
    Picture4 = new DockPanel(centralWidget());
    Picture4->setObjectName("Picture4");
    for (int i = 0; i < 6; ++i) {
        auto* b = new RibbonButton(Picture4);
        b->setObjectName(QString("SSRibbon1_%1").arg(i));
        b->SetTwoState(true);
        b->setFont(ArialFont(7, true));
        // The Tab key can reach a string button, but a mouse click does not move the focus to it.
        // The focus can so stay on StrummerButton, whose keys 1 to 6 work these same buttons.
        b->setFocusPolicy(Qt::TabFocus);
        Design(b, 210, kRibbonTops[i], 285, 285);
        SSRibbon1[i] = b;
    }
    Picture3 = new StringLineStrip(Picture4, m_lineVisible);
    Picture3->setObjectName("Picture3");
    // The x given here holds only until LayoutPanels moves the strip to the guitar's side of the
    // string buttons.
    Design(Picture3, 210 - kPicture3Width, kPicture3Top, kPicture3Width, kPicture3Height);
    Logo = new LogoWidget(Picture4);
    Logo->setObjectName("Logo");
    Design(Logo, 90, 3420, 480, 1560);
    Label3 = new QLabel(Picture4);
    Label3->setObjectName("Label3");
    Label3->setFont(ArialFont(14.25, true));
    Label3->setAlignment(Qt::AlignCenter);
    Design(Label3, 720, 60, 2400, 450);
    // Stays hidden until UpdateLabel3Visibility finds the string panel wider than its design
    // width.
    Label3->hide();
}

void MDIForm1::BuildBottomAndSides() {
    Picture2 = new DockPanel(centralWidget());
    Picture2->setObjectName("Picture2");
    Picture5 = new DockPanel(centralWidget());
    Picture5->setObjectName("Picture5");
    Picture5->hide();
    auto* client = new ClientWidget(centralWidget());
    client->setObjectName("ClientArea");
    ClientArea = client;
    ClientArea->lower();
}

// Joins menus, buttons, timers and tips to their actions. It runs once, from the constructor; the
// hooks are looked up when a signal arrives, so they may be installed afterwards.
void MDIForm1::Connect() {
    // Menus.
    for (int i = 0; i < 3; ++i)
        connect(FileChoice[i], &QAction::triggered, this, [this, i] {
            m_ctx.Dispatcher().PendingCommand = kCodeNone;
            if (m_hooks.fileChoice) m_hooks.fileChoice(i);
        });
    connect(ExportMidi, &QAction::triggered, this, [this] {
        if (m_hooks.exportMidi) m_hooks.exportMidi();
    });
    // The output mode is set and put back by the printing itself, on every way out.
    connect(PrintChoice[0], &QAction::triggered, this, [this] {
        if (m_hooks.print) m_hooks.print();
    });
    connect(PreviewM, &QAction::triggered, this, [this] {
        if (m_hooks.printPreview) m_hooks.printPreview();
    });
    connect(PdfM, &QAction::triggered, this, [this] {
        if (m_hooks.exportPdf) m_hooks.exportPdf();
    });
    connect(PictureM, &QAction::triggered, this, [this] {
        if (m_hooks.savePicture) m_hooks.savePicture();
    });
    connect(PrintChoice[1], &QAction::triggered, this, [this] {
        if (m_hooks.printerSetup) m_hooks.printerSetup();
    });
    connect(ExitChoice, &QAction::triggered, this, [this] { close(); });
    connect(CopyM, &QAction::triggered, this, [this] {
        SetBusyPointer(true);
        if (m_hooks.copyScreen) m_hooks.copyScreen();
        SetBusyPointer(false);
    });
    connect(Copy2M, &QAction::triggered, this, [this] {
        // There may be no current task, and not every task can copy, so both are asked before the
        // call. Paste, Undo and Redo below follow the same pattern.
        auto task = m_ctx.Dispatcher().HoldCurrentTask();
        if (task && task->HasCopy()) task->Copy();
    });
    connect(PasteM, &QAction::triggered, this, [this] {
        auto task = m_ctx.Dispatcher().HoldCurrentTask();
        if (task && task->HasPaste()) task->Paste();
    });
    connect(UndoM, &QAction::triggered, this, [this] {
        auto task = m_ctx.Dispatcher().HoldCurrentTask();
        if (task && task->HasUndo()) task->Undo();
    });
    connect(RedoM, &QAction::triggered, this, [this] {
        auto task = m_ctx.Dispatcher().HoldCurrentTask();
        // One question covers both directions: a task that reports HasUndo is expected to offer
        // Redo as well.
        if (task && task->HasUndo()) task->Redo();
    });
    // Going through the button's click keeps one path for both. Qt's click() does nothing on a
    // disabled button, so these items have no effect while their button is disabled, even if the
    // item itself is enabled.
    connect(DeleteAllM, &QAction::triggered, DeleteAll, &QAbstractButton::click);
    connect(DeleteM, &QAction::triggered, Deleter, &QAbstractButton::click);
    connect(RestartM, &QAction::triggered, Backer, &QAbstractButton::click);
    connect(StoreM, &QAction::triggered, Saver, &QAbstractButton::click);
    // Qt has already flipped a checkable item when triggered arrives, so the handler flips it
    // back. The tick itself is set through CheckRootMenuItem.
    for (int i = 0; i < 12; ++i)
        connect(key[i], &QAction::triggered, this, [this, i] {
            // The tick follows the chord store, not the click.
            key[i]->setChecked(!key[i]->isChecked());
            PressRootButton(i);
        });
    connect(Diminished[0], &QAction::triggered, this, [this] {
        const auto& f = m_ctx.Get<ChordFiler>();
        // Chord types are numbered in one run: major, minor, augmented, then diminished. With 10,
        // 8 and 3 of the first three, the diminished type is number 21.
        ChordTypeChosen(f.NumberMajor + f.NumberMinor + f.NumberAugmented);
    });
    // The menu only moves the tab; the tab bar's currentChanged signal does the switching.
    // Choosing the tab that is already current therefore does nothing.
    for (int i = 0; i < 5; ++i)
        connect(TaskMenu[i], &QAction::triggered, this, [this, i] { SSTab1->setCurrentIndex(i); });
    connect(StrumM, &QAction::triggered, StrummerButton, &QAbstractButton::click);
    connect(SoundMenu, &QAction::triggered, this, [this] {
        m_ctx.Dispatcher().PendingCommand = kCodeStrum;
        // The caption changes before the value, because setting the value acts as a click and the
        // click handler reads the menu text for its tip. The other way round, the tip would show
        // the old wording.
        if (Sound->Value()) {
            SoundMenu->setText(Q(Text(122)));
            Sound->SetValue(false);
        } else {
            SoundMenu->setText(Q(Text(121)));
            Sound->SetValue(true);
        }
    });
    connect(MIDIMenu, &QAction::triggered, Command3D2, &QAbstractButton::click);
    connect(StrumMenu, &QAction::triggered, Command3D5, &QAbstractButton::click);
    connect(TuningMenu, &QAction::triggered, Command3d4, &QAbstractButton::click);
    connect(BackMenu, &QAction::triggered, Command3D3, &QAbstractButton::click);
    auto help = [this](QAction* a, int n) {
        connect(a, &QAction::triggered, this, [this, n] {
            if (m_hooks.helpChoose) m_hooks.helpChoose(n);
        });
    };
    help(HelpContents, 1);
    help(HelpSearch, 2);
    help(HelpHowTo, 3);
    help(HelpAbout, 4);
    connect(Demonstration, &QAction::triggered, this, [this] {
        if (m_hooks.demonstration) m_hooks.demonstration();
    });
    connect(Lessons, &QAction::triggered, this, [this] {
        m_ctx.Dispatcher().PendingCommand = kCodeNone;
        // Without a lessons hook, the command falls back to file choice 0, the item that carries
        // the Open shortcut.
        if (m_hooks.lessons)
            m_hooks.lessons();
        else if (m_hooks.fileChoice)
            m_hooks.fileChoice(0);
    });

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        // Help depends on where the keyboard focus is: inside the client area the fretboard's
        // context is used, elsewhere or with no focus at all the window's own. SetHelpContext sets
        // the two values.
        const bool onGuitar = focus && ClientArea->isAncestorOf(focus);
        if (m_hooks.helpContext)
            m_hooks.helpContext(onGuitar ? m_fretboardHelpContext : m_helpContext);
    });

    // Controls.
    connect(RootGroup, &PushGroup::Pressed, this, [this](int i) { RootPressed(i); });
    connect(Panel3D3, &Panel3D::Clicked, this, [this] { Panel3D3_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { TaskCommand(kCodeListChoice); });
    connect(DeleteAll, &QAbstractButton::clicked, this, [this] { TaskCommand(kCodeDeleteAll); });
    connect(Deleter, &QAbstractButton::clicked, this, [this] { TaskCommand(kCodeDelete); });
    connect(Backer, &QAbstractButton::clicked, this, [this] { TaskCommand(kCodeRestart); });
    connect(Saver, &QAbstractButton::clicked, this, [this] { TaskCommand(kCodeStore); });
    connect(StrummerButton, &QAbstractButton::clicked, this, [this] {
        // Strumming goes through the pending command and DispatchCommand instead of TaskCommand,
        // so the busy pointer is not shown for it.
        m_ctx.Dispatcher().PendingCommand = kCodeStrum;
        m_ctx.Dispatcher().DispatchCommand();
    });
    connect(Sound, &QAbstractButton::clicked, this, [this] {
        Sound->update();
        m_ctx.Dispatcher().PendingCommand = kCodeSound;
        m_ctx.Dispatcher().DispatchCommand();
        // The tip names what the next click does.
        if (Sound->underMouse()) ShowTip(SoundButtonTip(SoundMenu->text().toStdString()));
    });
    for (int i = 0; i < 6; ++i)
        connect(SSRibbon1[i], &QAbstractButton::clicked, this, [this, i] {
            // Only a press sounds the note, while the stringButton hook hears of both press and
            // release. The two count differently: playNote gets 1 to 6, stringButton gets 0 to 5.
            const bool pressed = SSRibbon1[i]->Value();
            if (pressed && m_hooks.playNote) m_hooks.playNote(i + 1, true);
            if (m_hooks.stringButton) m_hooks.stringButton(i, pressed);
        });
    StrummerButton->installEventFilter(this);
    connect(Command3D2, &QAbstractButton::clicked, this, [this] {
        if (m_hooks.midiSetup) m_hooks.midiSetup();
    });
    connect(Command3D5, &QAbstractButton::clicked, this, [this] {
        if (m_hooks.strumSetup) m_hooks.strumSetup();
    });
    connect(Command3d4, &QAbstractButton::clicked, this, [this] {
        if (m_hooks.tuner) m_hooks.tuner();
    });
    connect(Command3D3, &QAbstractButton::clicked, this, [this] {
        SetBusyPointer(true);
        if (m_hooks.guitarDialog) m_hooks.guitarDialog();
        SetBusyPointer(false);
    });
    connect(SSTab1, &QTabBar::currentChanged, this, [this](int) {
        // The dispatcher has to handle the switch first, so that the task asked about its commands
        // below is the new one. The items are only turned off here; a task that has them turns
        // them on.
        m_ctx.Dispatcher().TabClicked();
        // Copy, Paste, Undo and Redo belong to the task that has them (the sequencer), which
        // switches them itself.
        const auto task = m_ctx.Dispatcher().HoldCurrentTask();
        if (!task || !task->HasCopy()) Copy2M->setEnabled(false);
        if (!task || !task->HasPaste()) PasteM->setEnabled(false);
        if (!task || !task->HasUndo()) {
            UndoM->setEnabled(false);
            RedoM->setEnabled(false);
        }
        ShowTip(TabStripTip(SSTab1->currentIndex()));
    });
    connect(&Timer1, &QTimer::timeout, this, [this] {
        Timer1.stop();
        if (m_hooks.timer1) m_hooks.timer1();
    });
    connect(&Timer2, &QTimer::timeout, this, [this] {
        if (m_hooks.timer2) m_hooks.timer2();
    });
    connect(&Timer3, &QTimer::timeout, this, [this] {
        Timer3.stop();
        if (m_hooks.timer3) m_hooks.timer3();
    });

    // Tips: a control's tip shows when the pointer enters it.
    Tip(Label2, [] { return ControlTip(TipControl::Label2); });
    Tip(Panel3D3, [] { return ControlTip(TipControl::Panel3D3); });
    Tip(Command3D2, [] { return ControlTip(TipControl::Command3D2); });
    Tip(Command3D3, [] { return ControlTip(TipControl::Command3D3); });
    Tip(Command3d4, [] { return ControlTip(TipControl::Command3d4); });
    Tip(Command3D5, [] { return ControlTip(TipControl::Command3D5); });
    Tip(SSPanel1, [] { return ControlTip(TipControl::SSPanel1); });
    Tip(SSPanel4, [] { return ControlTip(TipControl::SSPanel4); });
    Tip(Panel3d4, [] { return ControlTip(TipControl::Panel3d4); });
    Tip(Picture5, [] { return ControlTip(TipControl::Picture5); });
    // The tip is a function, called when it is to be shown, because its text depends on the tab
    // that is current at that moment. The Sound tip below reads the menu caption in the same way.
    Tip(SSTab1, [this] { return TabStripTip(SSTab1->currentIndex()); });
    Tip(Sound, [this] { return SoundButtonTip(SoundMenu->text().toStdString()); });
    for (int i = 0; i < 6; ++i) Tip(SSRibbon1[i], [i] { return StringButtonTip(i); });
    for (int i = 0; i < 12; ++i)
        Tip(GroupPush3D1[i], [i] { return RootButtonTip(PitchClassName(i + 1)); });
    // Without tracking, Qt sends mouse moves only while a button is held. The event filter relies
    // on these moves to show the strip's tip again as the pointer travels over it.
    SSTab1->setMouseTracking(true);
    ContextTip(List1, TaskControl::List1);
    // The pointer enters the list's viewport, a child widget of its own, so that needs the filter
    // too; eventFilter maps it back to List1.
    List1->viewport()->installEventFilter(this);
    ContextTip(DeleteAll, TaskControl::DeleteAll);
    ContextTip(Deleter, TaskControl::Deleter);
    ContextTip(Backer, TaskControl::Backer);
    ContextTip(Saver, TaskControl::Saver);
    ContextTip(StrummerButton, TaskControl::StrummerButton);
}

// Records the widget with its tip function and watches its events. The pointer kept in m_tips has
// to stay valid, which is why SetStandardPanel rewrites the entry when it replaces a panel.
void MDIForm1::Tip(QWidget* w, std::function<std::string()> tip) {
    m_tips.emplace_back(w, std::move(tip));
    w->installEventFilter(this);
}

// For controls whose tip depends on the task: eventFilter passes the control and index to the
// dispatcher instead of showing a fixed text.
void MDIForm1::ContextTip(QWidget* w, TaskControl control, int index) {
    m_contextTips.emplace_back(w, control, index);
    w->installEventFilter(this);
}

// Does two jobs: showing tips when the pointer enters a watched control, and turning the number
// keys on StrummerButton into string buttons. Events for tips are passed on afterwards, while the
// handled key events are consumed.
bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter ||
        (watched == SSTab1 && event->type() == QEvent::MouseMove)) {
        QObject* target = watched == List1->viewport() ? List1 : watched;
        for (auto& [w, tip] : m_tips)
            if (w == target) {
                ShowTip(tip());
                break;
            }
        for (auto& [w, control, index] : m_contextTips)
            if (w == target) m_ctx.Dispatcher().ContextMovesCurrentTask(control, index);
    }
    if (watched == StrummerButton &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int code = k->key();
        // Keys 1 to 6 become button indexes 0 to 5. Auto-repeat is left out, as a held key would
        // otherwise keep pressing and releasing the button; with it left out, the string button
        // stays down as long as the key does.
        if (code >= Qt::Key_1 && code <= Qt::Key_6 && !k->isAutoRepeat()) {
            const int i = code - Qt::Key_1;
            // Pressing the button acts as its click, which sounds the string's note.
            if (event->type() == QEvent::KeyPress) {
                SSRibbon1[i]->SetValue(true);
            } else {
                SSRibbon1[i]->SetValue(false);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs a command in the current task under the busy pointer. The pointer is a plain on/off state,
// not a count, so a nested use that ends first already takes it away.
void MDIForm1::TaskCommand(int16_t code) {
    SetBusyPointer(true);
    m_ctx.Dispatcher().ExecCurrentTask(code);
    SetBusyPointer(false);
}

void MDIForm1::RootPressed(int index) {
    // The root is stored before the command is sent, so the task finds the new value in the chord
    // record. Index 0 becomes root 1.
    m_ctx.Get<ChordObject>().SetRoot(static_cast<int16_t>(index + 1));
    TaskCommand(kCodeNewChord);
}

// The common way in for the Root menu and the demonstration tour. Pressing through the button
// group, rather than calling RootPressed, keeps the pressed button in step with the chosen root.
void MDIForm1::PressRootButton(int index) {
    if (index < 0 || index > 11) return;
    GroupPush3D1[index]->Press();
}

void MDIForm1::ChordTypeChosen(int type) {
    // As with the root, the type goes into the chord record first and the command follows.
    m_ctx.Get<ChordObject>().Subscript = static_cast<int16_t>(type);
    TaskCommand(kCodeNewChord);
}

void MDIForm1::Panel3D3_Click() {
    Panel3D3->SetOuterBevel(Panel3D::Bevel::Inset);
    // Lets the pressed-in edge be painted before the selector hook takes over. RaiseChordTypePanel
    // brings the raised edge back.
    QCoreApplication::processEvents();
    m_ctx.Dispatcher().FloatingWindowState = kFloatSelectorOpen;
    if (m_hooks.chordSelector) m_hooks.chordSelector();
}

void MDIForm1::ClearChordHeading() { Label3->setText(QString()); }
void MDIForm1::SetRootPictureVisible(bool visible) { Image1->setVisible(visible); }
void MDIForm1::PressStringButton(int index) {
    if (index < 0 || index >= 6 || !SSRibbon1[index]) return;
    // Toggles the button. The index counts from 0 here, whereas SetStringButton below takes string
    // numbers from 1.
    SSRibbon1[index]->SetValue(!SSRibbon1[index]->Value());
}
void MDIForm1::SetStringButton(int string, std::uint32_t colour, bool enabled) {
    if (string < 1 || string > 6) return;
    SSRibbon1[string - 1]->SetFaceColour(ToQColor(colour));
    SSRibbon1[string - 1]->setEnabled(enabled);
}
void MDIForm1::PlaceStringPanel(bool rightHanded) {
    SetStringPanelSide(rightHanded);
    // A recorded width of 0 or less counts as none, and the panel then keeps the width it has.
    const int16_t recorded = m_ctx.Dispatcher().StripWidth;
    if (recorded > 0) SetStringPanelWidth(recorded);
}
void MDIForm1::SetBackColour(std::uint32_t colour) { SetClientBackColour(ToQColor(colour)); }
int MDIForm1::AvailableWidthTwips() { return ClientWidthTwips(); }
void MDIForm1::RaiseChordTypePanel() { Panel3D3->SetOuterBevel(Panel3D::Bevel::Raised); }

std::string MDIForm1::ChordTypeCaption() const { return Panel3D3->Caption().toStdString(); }
void MDIForm1::List1Clear() { List1->clear(); }
int MDIForm1::List1ListIndex() { return List1->currentRow(); }
void MDIForm1::SetList1Yellow() {
    QPalette p = List1->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 0));
    List1->setPalette(p);
}
void MDIForm1::EnableList1(bool enabled) { List1->setEnabled(enabled); }
void MDIForm1::SetSaverCaption(const std::string& caption) { Saver->setText(Q(caption)); }
void MDIForm1::MoveSaverToStrummerLeft() { Saver->move(StrummerButton->x(), Saver->y()); }
void MDIForm1::EnableSaver(bool enabled) { Saver->setEnabled(enabled); }
void MDIForm1::EnableDeleteButtons(bool enabled) {
    // Button and menu item are switched together, so that the menu doesn't offer a deletion the
    // button refuses.
    for (RibbonButton* b : {Deleter, DeleteAll}) {
        b->setEnabled(enabled);
        b->SetCaptionStyle(enabled ? 2 : 3);
    }
    DeleteM->setEnabled(enabled);
    DeleteAllM->setEnabled(enabled);
}
void MDIForm1::SetDeleteAllCaptions(const std::string& button, const std::string& menuItem) {
    DeleteAll->setText(Q(button));
    DeleteAllM->setText(Q(menuItem));
}
void MDIForm1::EnableTaskEditing(bool on) {
    // Disabling the panel disables the controls on it as well, but menu items are not its children
    // and have to be listed one by one.
    SSPanel2->setEnabled(on);
    for (QAction* a : {DeleteM, RestartM, DeleteAllM, StoreM}) {
        if (a) a->setEnabled(on);
    }
}

QPixmap MDIForm1::RootPicture(int index) const {
    const QSize size = Image1->contentsRect().size();
    const qreal dpr = devicePixelRatioF();
    // The pixmap is made in device pixels and told its ratio, so the drawing below can use logical
    // sizes and stay sharp. A 40 x 30 label at ratio 2 gets an 80 x 60 pixmap. The index runs from
    // 0 to 11.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    artwork::RootFace(p, QRectF(QPointF(0, 0), QSizeF(size)), Q(PitchClassName(index + 1)), false);
    return pm;
}

void MDIForm1::ClearChordDisplay() {
    Image1->hide();
    Panel3D3->SetCaption(QString());
    Label3->setText(QString());
    for (auto* d : Shape1) d->hide();
}

// Shows the current chord: its type in Panel3D3, root and type in Label3, the root's picture, and
// a coloured dot for up to seven notes. With `known` set, the name comes from the chord type table
// by Subscript, and stays empty if Subscript is out of range; otherwise the chord's own name is
// used without its trailing spaces.
void MDIForm1::WriteNotes(bool known) {
    auto& chords = m_ctx.Get<ChordObject>();
    const auto& filer = m_ctx.Get<ChordFiler>();
    const bool tuning = m_ctx.Dispatcher().TuningFlag;
    // Brings the middle of a dot under the middle of a button. With a button 42 wide and a dot 15
    // wide the offset is 21 - 7 = 14.
    const int offset = GroupPush3D1[0]->width() / 2 - Shape1[0]->width() / 2;
    Image1->show();
    if (tuning) Panel3D3->setEnabled(true);
    const int root = chords.Root();
    // A root outside 1 to 12 gives an empty name, and further down Image1 keeps the picture it
    // had.
    const std::string rootName = root >= 1 && root <= 12 ? filer.Notes(root) : std::string();
    std::string name;
    if (known) {
        if (chords.Subscript >= 0 && chords.Subscript < filer.NumberChordTypes)
            name = filer.ShortName(chords.Subscript);
    } else {
        name = chords.Name();
        while (!name.empty() && name.back() == ' ') name.pop_back();
    }
    Panel3D3->SetCaption(Q(name));
    Label3->setText(Q(rootName + " " + name));
    if (tuning) Panel3D3->setEnabled(false);
    if (root >= 1 && root <= 12) Image1->setPixmap(RootPicture(root - 1));
    for (int k = 1; k <= 7; ++k) {
        // The value is the number of the root button to mark, 1 to 12. Anything outside that range
        // means no note in this place, and its dot is hidden, so none is left over from the
        // previous chord.
        const int note = chords.RelativeNote(k);
        if (note > 0 && note <= 12) {
            Shape1[k - 1]->move(GroupPush3D1[note - 1]->x() + offset, Shape1[k - 1]->y());
            Shape1[k - 1]->show();
        } else {
            Shape1[k - 1]->hide();
        }
    }
}

void MDIForm1::ScaleControls(const ScreenScale& scale) {
    m_scale = scale;
    // At scale 1 the controls are not touched, so the growth recorded in m_tutorialExtra and
    // m_diagramsExtra still holds. After a rescale it has to start from 0, or WidenTaskPanel would
    // subtract widths the controls no longer have.
    if (scale.X() != 1 || scale.Y() != 1) {
        for (QWidget* panel : {SSPanel1, SSPanel2, Picture4}) ResizeControlsOn(panel, scale);
        // The task panel's controls are at their scaled design places again.
        m_tutorialExtra = m_diagramsExtra = 0;
    }
    LayoutPanels();
}

const ScreenScale& MDIForm1::Scale() const { return m_scale; }

// Places the panels from the outside in: the two top panels and the bottom one take the full
// width, the string panel and the tuner take the sides of the band between them, and the client
// area gets the rest. The controls inside the panels are fitted along the way. It works from the
// current state alone and can be called again whenever something changes.
void MDIForm1::LayoutPanels() {
    QWidget* c = centralWidget();
    if (!c) return;
    const int W = c->width(), H = c->height();
    const double s = m_scale.X();
    auto px = [s](double twips) { return int(std::lround(TwipsToPixels(twips) * s)); };
    // A hidden panel gives its room to the client area (the sequencer hides them).
    const int h1 = SSPanel1->isHidden() ? 0 : px(975);
    const int h2 = SSPanel2->isHidden() ? 0 : px(2115);
    const int hb = Picture2->isHidden() ? 0 : px(1050);
    // A hidden panel keeps its size: the strip would lose its drawing at a height of nothing.
    if (h1 > 0) SSPanel1->setGeometry(0, 0, W, h1);
    if (h2 > 0) SSPanel2->setGeometry(0, h1, W, h2);
    // The bottom panel sticks to the lower edge but does not slide over the task panel. With h1 +
    // h2 = 206 and hb = 70, a height of 600 puts it at 530, and a height of 250 puts it at 206
    // instead of 180.
    if (hb > 0) Picture2->setGeometry(0, std::max(h1 + h2, H - hb), W, hb);
    // On screens wider than the design the strips widen with the window, so nothing ends
    // half way across it.
    const int margin = px(60);
    // Reaches to a fixed margin from the right edge, but is not made narrower than its design
    // width; in a narrow window it is cut off instead.
    Panel3D3->resize(std::max(px(3225), W - Panel3D3->x() - px(150)), Panel3D3->height());
    SSTab1->resize(W - 2 * margin, SSTab1->height());
    SSPanel4->resize(W - 2 * margin, SSPanel4->height());
    // This has to stand between the two resizes around it: it reads the new width of SSPanel4, and
    // it moves Label1, whose x the next line uses to work out its width.
    WidenTaskPanel();
    Label1->resize(std::max(px(3135), SSPanel4->width() - Label1->x() - px(240)), Label1->height());
    const int midTop = h1 + h2;
    // In a very low window the bars can need more than the whole height; the band between them
    // then becomes 0 high, not negative.
    const int midH = std::max(0, H - h1 - h2 - hb);
    const int pw = px(m_stringPanelTwips);
    // left and right close in on the client area as the side panels take their share. With W =
    // 1000, a string panel of 50 on the right and a tuner of 180, the string panel starts at 950,
    // the tuner covers 0 to 180 and the client area keeps 770.
    int left = 0, right = W;
    if (m_stringPanelRight) {
        Picture4->setGeometry(W - pw, midTop, pw, midH);
        right -= pw;
    } else {
        Picture4->setGeometry(0, midTop, pw, midH);
        left += pw;
    }
    if (m_tunerShown) {
        // The tuner goes on the side opposite the string panel, so the two don't compete for the
        // same edge.
        const int tw = px(kTunerPanelTwips);
        if (m_stringPanelRight) {
            Picture5->setGeometry(left, midTop, tw, midH);
            left += tw;
        } else {
            Picture5->setGeometry(right - tw, midTop, tw, midH);
            right -= tw;
        }
        if (m_tunerPanel) m_tunerPanel->setGeometry(0, 0, tw, midH);
    }
    Picture5->setVisible(m_tunerShown);
    ClientArea->setGeometry(left, midTop, std::max(0, right - left), midH);
    // The logo takes what height is left under the string buttons.
    const int logoTop = SSRibbon1[0]->geometry().bottom() + px(120);
    Logo->setGeometry(Logo->x(), logoTop, Logo->width(),
                      std::clamp(midH - logoTop - px(90), 0, px(1560)));
    // Picture3 lies between the string buttons and the guitar.
    const QRect b = SSRibbon1[0]->geometry();
    // QRect::right() is the last pixel inside the button, hence the + 1 to put the strip directly
    // beside it. On the other side the strip's own width is subtracted.
    Picture3->move(m_stringPanelRight ? b.left() - Picture3->width() : b.right() + 1,
                   Picture3->y());
    // The string buttons keep the design width of the panel, and the strum panel gets what lies
    // beyond it. With 50 closed and 250 now, it starts at 50 and is 200 wide; at the closed width
    // it is hidden.
    const int closed = px(m_stringPanelDesignTwips);
    if (m_strumPanel) {
        const int top = Label3->isVisible() ? Label3->geometry().bottom() + 2 : 0;
        m_strumPanel->setGeometry(closed, top, std::max(0, pw - closed), midH - top);
        m_strumPanel->setVisible(pw > closed);
    }
    // Found by the name that SetStoredStrip gives it; until that has been called there is nothing
    // to size.
    if (QWidget* strip = Picture2->findChild<QWidget*>("StoredStrip", Qt::FindDirectChildrenOnly))
        strip->setGeometry(0, 0, Picture2->width(), Picture2->height());
    // Called last, when the client area has its final geometry, so the hook can measure it.
    if (m_hooks.clientResized) m_hooks.clientResized();
}

// Shares out the width SSPanel4 has beyond its design: some to the tutorial text, some to the
// diagrams, and the buttons move right by the sum. Only the differences from the last call are
// applied, so repeating it at the same width changes nothing. If the shares go from 40 and 60 to
// 50 and 90, the text grows by 10, the diagrams move by 10 and grow by 30, and the buttons move by
// 40.
void MDIForm1::WidenTaskPanel() {
    const int spare =
        SSPanel4->width() - int(std::lround(TwipsToPixels(kTaskPageTwips) * m_scale.X()));
    // The growth given earlier is taken off again, so that the shares are worked out from the base
    // width and don't build on themselves.
    const int diagramsWidth = Panel3d4->width() - m_diagramsExtra;
    const SpareWidthShares shares = ShareSpareWidth(spare, diagramsWidth, Panel3d4->height());
    const int shift = shares.tutorial + shares.diagrams - m_tutorialExtra - m_diagramsExtra;
    const int tutorialGrowth = shares.tutorial - m_tutorialExtra;
    const int diagramsGrowth = shares.diagrams - m_diagramsExtra;
    // shift is the sum of the two growths, so when it and the tutorial's growth are both 0, the
    // diagrams' growth is 0 as well. A shift of 0 alone could still hide two growths that cancel
    // out.
    if (shift == 0 && tutorialGrowth == 0) return;
    Label2->resize(Label2->width() + tutorialGrowth, Label2->height());
    for (QWidget* w : {Panel3d4, static_cast<QWidget*>(List1)})
        w->setGeometry(w->x() + tutorialGrowth, w->y(), w->width() + diagramsGrowth, w->height());
    for (QWidget* w : std::initializer_list<QWidget*>{DeleteAll, Deleter, Backer, StrummerButton,
                                                      Saver, Sound, Label1, Frame3d4})
        w->move(w->x() + shift, w->y());
    m_tutorialExtra = shares.tutorial;
    m_diagramsExtra = shares.diagrams;
}

// Shows the chord heading only while the string panel is wider than its design width, centred in
// the added part. With 50 closed, 250 now and a label 100 wide, it goes to 50 + (250 - 50 - 100) /
// 2 = 100. The panel must already have its new width when this runs.
void MDIForm1::UpdateLabel3Visibility() {
    const double s = m_scale.X();
    const int closed = int(std::lround(TwipsToPixels(m_stringPanelDesignTwips) * s));
    const bool wide = Picture4->width() > closed;
    Label3->setVisible(wide);
    if (wide) {
        Label3->adjustSize();
        Label3->move(closed + (Picture4->width() - closed - Label3->width()) / 2, Label3->y());
    }
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutPanels();
}

void MDIForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        auto& d = m_ctx.Dispatcher();
        // When the window becomes active again and the About window was only hidden, it is
        // unloaded now and the state is cleared, so this happens once.
        if (d.FloatingWindowState == kFloatAboutHidden) {
            if (m_hooks.unloadAbout) m_hooks.unloadAbout();
            d.FloatingWindowState = kFloatNone;
        }
    } else if (event->type() == QEvent::WindowStateChange) {
        // Minimising is reported in each case, but coming back only while the chord selector is
        // recorded as open.
        if (isMinimized()) {
            if (m_hooks.minimised) m_hooks.minimised(true);
        } else if (m_ctx.Dispatcher().FloatingWindowState == kFloatSelectorOpen) {
            if (m_hooks.minimised) m_hooks.minimised(false);
        }
    }
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // mayClose is asked before the save offer. A running demonstration answers no here and closes
    // the window itself later, which brings a fresh close event.
    if (!m_closed && m_hooks.mayClose && !m_hooks.mayClose()) {
        event->ignore();
        return;
    }
    // The save offer has its say; only a user who declines to close without saving stays.
    if (!m_closed) {
        // The closing hook may ask the user something and so handle events; a second close request
        // arriving meanwhile is refused instead of asking twice.
        if (m_closing) {
            event->ignore();
            return;
        }
        m_closing = true;
        // With no hook installed the window simply closes.
        const bool close = !m_hooks.closing || m_hooks.closing();
        m_closing = false;
        if (!close) {
            event->ignore();
            return;
        }
        // From here on the answer is settled: a further close event is accepted without asking
        // again.
        m_closed = true;
    }
    event->accept();
}

void MDIForm1::SetBusyPointer(bool busy) {
    // Qt keeps the override pointers on a stack. Acting only on a change leaves at most one entry
    // from this window, so that one restore is enough however often the same state is set.
    if (busy == m_busy) return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void MDIForm1::ShowTip(const std::string& text) { Label1->setText(Q(text)); }

void MDIForm1::FillChordMenus(const std::vector<std::string>& major,
                              const std::vector<std::string>& minor,
                              const std::vector<std::string>& augmented) {
    auto fill = [this](QMenu* menu, std::vector<QAction*>& items,
                       const std::vector<std::string>& names, std::function<int(int)> type) {
        // Clearing the menu deletes the items it owns, so the list of pointers is emptied with it.
        menu->clear();
        items.clear();
        for (size_t i = 0; i < names.size(); ++i) {
            QAction* a = menu->addAction(Q(names[i]));
            // The type number is worked out now and captured, so the filer's counts have to be
            // right before the menus are filled. With 10 major and 8 minor types, minor entry 2
            // becomes type 12 and augmented entry 0 becomes type 18.
            const int t = type(int(i));
            connect(a, &QAction::triggered, this, [this, t] { ChordTypeChosen(t); });
            items.push_back(a);
        }
    };
    fill(MajorClass, Major, major, [](int i) { return i; });
    fill(MinorClass, Minor, minor,
         [this](int i) { return m_ctx.Get<ChordFiler>().NumberMajor + i; });
    fill(AugmentedClass, Augmented, augmented, [this](int i) {
        const auto& f = m_ctx.Get<ChordFiler>();
        return f.NumberMajor + f.NumberMinor + i;
    });
}

// Puts the real diagram panel in the place of the plain one, taking over its geometry, name,
// visibility and tip. Passing the present panel again does nothing, which also keeps it from being
// deleted.
void MDIForm1::SetStandardPanel(QWidget* panel) {
    if (!panel || panel == Panel3d4) return;
    panel->setParent(SSPanel4);
    panel->setGeometry(Panel3d4->geometry());
    panel->setObjectName("Panel3d4");
    panel->setVisible(Panel3d4->isVisible());
    // The tip entry has to move to the new panel before the old one is deleted, or eventFilter
    // would go on comparing with a pointer to a destroyed widget.
    for (auto& [w, tip] : m_tips)
        if (w == Panel3d4) w = panel;
    panel->installEventFilter(this);
    delete Panel3d4;
    Panel3d4 = panel;
    // The new panel was added last and would lie over List1, which occupies the same rectangle.
    List1->raise();
}

void MDIForm1::SetStoredStrip(QWidget* strip) {
    if (!strip) return;
    strip->setParent(Picture2);
    strip->setObjectName("StoredStrip");
    strip->setGeometry(0, 0, Picture2->width(), Picture2->height());
    strip->show();
}

void MDIForm1::SetStrumPanel(QWidget* panel) {
    if (!panel) return;
    m_strumPanel = panel;
    panel->setParent(Picture4);
    // Hidden at first; LayoutPanels shows it if the string panel is wide enough to hold it.
    panel->hide();
    LayoutPanels();
}

void MDIForm1::SetTunerPanel(QWidget* panel) {
    if (!panel) return;
    m_tunerPanel = panel;
    panel->setParent(Picture5);
    // Shown inside Picture5, so it appears on screen only when Picture5 does, which ShowTunerPanel
    // decides.
    panel->show();
    LayoutPanels();
}

void MDIForm1::SetStringPanelSide(bool right) {
    m_stringPanelRight = right;
    LayoutPanels();
}

void MDIForm1::SetStringPanelWidth(int twips) {
    m_stringPanelTwips = twips;
    // Label3 shows only on a widened panel, and the strum panel is laid out below it: lay out,
    // settle Label3 on the new width, then lay out again.
    LayoutPanels();
    UpdateLabel3Visibility();
    LayoutPanels();
}

int MDIForm1::StringPanelWidth() const { return m_stringPanelTwips; }

// Measured from the top of Picture3, not of the window. The strip paints with the same function,
// so lines placed by this value meet the painted ones.
double MDIForm1::StringLineY(int string) const { return LineY(string, Picture3->height()); }

void MDIForm1::ShowTunerPanel(bool shown) {
    m_tunerShown = shown;
    LayoutPanels();
}

void MDIForm1::ShowStringLine(int string, bool visible) {
    if (string < 1 || string > 6) return;
    m_lineVisible[string] = visible;
    Picture3->update();
}

void MDIForm1::SetClientBackColour(const QColor& c) {
    // The cast holds because BuildBottomAndSides makes ClientArea as a ClientWidget and nothing
    // here replaces it.
    static_cast<ClientWidget*>(ClientArea)->back = c;
    ClientArea->update();
}

int MDIForm1::ClientWidthTwips() const { return ClientArea->width() * kTwipsPerPixel; }
int MDIForm1::ClientHeightTwips() const { return ClientArea->height() * kTwipsPerPixel; }

void MDIForm1::SetSoundMenuCaption(const QString& caption) { SoundMenu->setText(caption); }

// --- GUIClass ---

void MDIForm1::EnableTaskChoice(bool on) {
    // Both ways to change task are switched together. The tab strip's state also tells the
    // demonstration tour whether it may switch tasks.
    SSTab1->setEnabled(on);
    for (auto* a : TaskMenu) a->setEnabled(on);
}

void MDIForm1::EnableFileChoice(bool on) {
    // Saving and exporting need at least one stored chord, whatever the caller asks for. Opening
    // is not touched here; EnableOpenPrint looks after it.
    const bool stored = m_ctx.Get<ChordObject>().Count() > 0;
    FileChoice[1]->setEnabled(on && stored);
    FileChoice[2]->setEnabled(on && stored);
    ExportMidi->setEnabled(on && stored);
    HoldUnwiredCommands();
}

void MDIForm1::EnableOpenPrint(bool on) {
    FileChoice[0]->setEnabled(on);
    // A lesson is opened as File > Open opens a chord file, so it waits with it.
    Lessons->setEnabled(on);
    for (auto* a : PrintChoice) a->setEnabled(on);
    PreviewM->setEnabled(on);
    PdfM->setEnabled(on);
    HoldUnwiredCommands();
}

// Turns off commands whose hook is not installed. It never enables anything, so it has to run
// after the code that does, as the callers in this class do.
void MDIForm1::HoldUnwiredCommands() {
    auto hold = [](QObject* command, bool wired) {
        if (wired) return;
        // Menu items and buttons have only QObject in common, so the two casts are tried in turn;
        // one of them gives null.
        if (auto* action = qobject_cast<QAction*>(command)) action->setEnabled(false);
        if (auto* widget = qobject_cast<QWidget*>(command)) widget->setEnabled(false);
    };
    for (auto* a : FileChoice) hold(a, bool(m_hooks.fileChoice));
    hold(PrintChoice[0], bool(m_hooks.print));
    hold(PrintChoice[1], bool(m_hooks.printerSetup));
    hold(CopyM, bool(m_hooks.copyScreen));
    hold(PreviewM, bool(m_hooks.printPreview));
    hold(PdfM, bool(m_hooks.exportPdf));
    hold(PictureM, bool(m_hooks.savePicture));
    // Either hook will do, since the command falls back to opening a file.
    hold(Lessons, m_hooks.lessons || m_hooks.fileChoice);
    hold(Demonstration, bool(m_hooks.demonstration));
    hold(ExportMidi, bool(m_hooks.exportMidi));
    hold(BackMenu, bool(m_hooks.guitarDialog) && !m_setupLocked);
    hold(Command3D3, bool(m_hooks.guitarDialog));
    // The locked button is kept hidden from here too.
    if (m_setupLocked) Command3D3->hide();
}

void MDIForm1::LockSetupControls(bool locked) {
    m_setupLocked = locked;
    List1->setEnabled(!locked);
    if (locked) {
        BackMenu->setEnabled(false);
        Command3D3->hide();
    } else {
        // Picture2 is switched together with the setup controls in EnableSetup, so its state tells
        // whether setup is allowed at present. Unlocking therefore does not enable the item while
        // setup is off.
        BackMenu->setEnabled(Picture2->isEnabled());
        Command3D3->show();
        HoldUnwiredCommands();
    }
}

namespace {

void EnableWithStyle(RibbonButton* button, bool enabled) {
    button->setEnabled(enabled);
    button->SetCaptionStyle(enabled ? 2 : 3);
}

}  // namespace

void MDIForm1::SetSequencerCaptions(bool on) {
    if (on) {
        DeleteAll->setText(Q(Text(274)));
        DeleteAllM->setText(Q(Text(295)));
        Saver->setText(Q(Text(309)));
        Backer->setText(Q(Text(310)));
        Backer->SetCaptionColour(Qt::black);
    } else {
        // The other tasks never name the delete-all pair, so "Insert" would stay in their menu.
        DeleteAll->setText(Q(Text(225)));
        DeleteAllM->setText(Q(Text(296)));
        Backer->setText(Q(Text(224)));
        Backer->SetCaptionColour(QColor(255, 255, 0));
        Saver->setText(Q(Text(127)));
    }
}

void MDIForm1::EnableSelectionCommands(bool enabled) {
    for (RibbonButton* b : {DeleteAll, Deleter, Backer}) EnableWithStyle(b, enabled);
    // Copy2M goes with the selection too, although it has no button of its own.
    for (QAction* a : {DeleteAllM, DeleteM, Copy2M, RestartM}) a->setEnabled(enabled);
    List1->setEnabled(enabled);
}

void MDIForm1::EnablePasteButton(bool enabled) {
    EnableWithStyle(Saver, enabled);
    StoreM->setEnabled(enabled);
    // Leaving the sequencer turns Store back on; the tab switch then turns this item off.
    PasteM->setEnabled(enabled);
}

void MDIForm1::EnableUndoRedo(bool undo, bool redo) {
    UndoM->setEnabled(undo);
    RedoM->setEnabled(redo);
}

void MDIForm1::SetStrumListColours(bool sequencer) {
    QPalette p = List1->palette();
    p.setColor(QPalette::Base, sequencer ? QColor(0, 255, 0) : QColor(255, 255, 0));
    List1->setPalette(p);
}

void MDIForm1::SetList1Index(int index) {
    if (index >= 0 && index < List1->count()) List1->setCurrentRow(index);
}

int MDIForm1::List1ItemData(int index) const {
    QListWidgetItem* item = List1->item(index);
    // item() gives null for an index outside the list; that and an entry without data both come
    // back as 0.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void MDIForm1::SetTabStripWhite(bool white) {
    QPalette p = SSTab1->palette();
    // Turning white off takes the colour from the window's own palette. The tab bar paints this
    // background only while autoFillBackground is on, so both are set together.
    p.setColor(QPalette::Window, white ? QColor(255, 255, 255) : palette().color(QPalette::Window));
    SSTab1->setAutoFillBackground(white);
    SSTab1->setPalette(p);
}

void MDIForm1::PopUpEditMenu(int globalX, int globalY) { EditM->popup(QPoint(globalX, globalY)); }

void MDIForm1::ShowTopPanel(bool shown) {
    SSPanel1->setVisible(shown);
    // The layout has to follow, since a hidden panel gives its height to the client area and a
    // shown one takes it back.
    LayoutPanels();
}

void MDIForm1::ShowStripAndTabs(bool shown) {
    SSPanel2->setVisible(shown);
    Picture2->setVisible(shown);
    LayoutPanels();
}

void MDIForm1::ShowAllChordButtons(bool on) {
    Panel3d4->setVisible(on);
    // The chord buttons also lose their focus policy when they are off, so neither a click nor the
    // Tab key can give them the focus. Only direct children are changed.
    for (QWidget* child : Panel3d4->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void MDIForm1::EnableSetup(bool on) {
    Picture2->setEnabled(on);
    Frame3d4->setEnabled(on);
    for (auto* a : {BackMenu, StrumMenu, SoundMenu, MIDIMenu, TuningMenu}) a->setEnabled(on);
    // The loop above may have enabled BackMenu although its hook is absent or the setup is locked;
    // this puts it back.
    HoldUnwiredCommands();
}

void MDIForm1::EnableChordChoice(bool on) {
    auto& chords = m_ctx.Get<ChordObject>();
    const auto& filer = m_ctx.Get<ChordFiler>();
    // The caption is written again from the chord record when the choice comes on, and emptied
    // when it goes off or when Subscript is outside the table.
    if (on && chords.Subscript >= 0 && chords.Subscript < filer.NumberChordTypes)
        Panel3D3->SetCaption(Q(filer.ShortName(chords.Subscript)));
    else
        Panel3D3->SetCaption("");
    Panel3D3->setEnabled(on);
    MajorClass->setEnabled(on);
    MinorClass->setEnabled(on);
    AugmentedClass->setEnabled(on);
    Diminished[0]->setEnabled(on);
    QCoreApplication::processEvents();
}

void MDIForm1::EnableRootChoice(bool on) {
    if (!on)
        for (auto* d : Shape1) d->hide();
    Image1->setVisible(on);
    auto& chords = m_ctx.Get<ChordObject>();
    // A root of 0 means none has been chosen yet; root 1 is put in, so that the record holds a
    // usable root from here on.
    if (chords.Root() == 0) chords.SetRoot(1);
    // The group must allow having no button down before ReleaseAll can lift the last one.
    // Afterwards that freedom stays only while root choice is off.
    RootGroup->SetAllowAllUp(true);
    // The button that is down is released, whichever it is: the current record may already be
    // another chord (a stored one) whose root is not the button left pressed.
    RootGroup->ReleaseAll();
    RootGroup->SetAllowAllUp(!on);
    QCoreApplication::processEvents();
    for (auto* b : GroupPush3D1) b->setEnabled(on);
    for (auto* a : key) a->setEnabled(on);
}

void MDIForm1::VisibleControls(bool list, bool deleter, bool restart, bool deleteAll,
                               int16_t store) {
    List1->setVisible(list);
    // Buttons that are not wanted disappear, while their menu items stay in place and are only
    // greyed out.
    Deleter->setVisible(deleter);
    DeleteM->setEnabled(deleter);
    Backer->setVisible(restart);
    Backer->setEnabled(restart);
    RestartM->setEnabled(restart);
    DeleteAll->setVisible(deleteAll);
    DeleteAllM->setEnabled(deleteAll);
    Saver->setVisible(store != 0);
    StoreM->setEnabled(store != 0);
}

void MDIForm1::PositionGuitar() {
    if (m_hooks.positionGuitar) m_hooks.positionGuitar();
}

// --- CaptionTarget ---

void MDIForm1::SetCaption(const std::string& control, int index, const std::string& text) {
    const QString t = Q(text);
    if (control == "SSTab1") {
        SSTab1->setTabText(index, t);
        // The first tab's caption also makes that tab current. Signals are blocked meanwhile so
        // that this does not count as a tab click and switch the task; the earlier blocking state
        // is then put back.
        if (index == 0) {
            const bool blocked = SSTab1->blockSignals(true);
            SSTab1->setCurrentIndex(0);
            SSTab1->blockSignals(blocked);
        }
        return;
    }
    // The window's own controls by the names the caption file uses.
    static const std::unordered_map<std::string, RibbonButton * MDIForm1::*> kButtons{
        {"StrummerButton", &MDIForm1::StrummerButton},
        {"Saver", &MDIForm1::Saver},
        {"Backer", &MDIForm1::Backer},
        {"DeleteAll", &MDIForm1::DeleteAll},
        {"Deleter", &MDIForm1::Deleter},
    };
    // The tables hold pointers to members, not to widgets, so they are built once and work for
    // whichever window uses them through this->*.
    static const std::unordered_map<std::string, QMenu * MDIForm1::*> kMenus{
        {"PlayM", &MDIForm1::PlayM},           {"EditM", &MDIForm1::EditM},
        {"FileM", &MDIForm1::FileM},           {"KeyList", &MDIForm1::KeyList},
        {"ChordNames", &MDIForm1::ChordNames}, {"Setup", &MDIForm1::Setup},
        {"TaskM", &MDIForm1::TaskM},           {"TonevaneHelp", &MDIForm1::TonevaneHelp},
    };
    static const std::unordered_map<std::string, QAction * MDIForm1::*> kItems{
        {"StrumM", &MDIForm1::StrumM},
        {"CopyM", &MDIForm1::CopyM},
        {"PreviewM", &MDIForm1::PreviewM},
        {"PdfM", &MDIForm1::PdfM},
        {"PictureM", &MDIForm1::PictureM},
        {"Copy2M", &MDIForm1::Copy2M},
        {"PasteM", &MDIForm1::PasteM},
        {"UndoM", &MDIForm1::UndoM},
        {"RedoM", &MDIForm1::RedoM},
        {"StoreM", &MDIForm1::StoreM},
        {"RestartM", &MDIForm1::RestartM},
        {"DeleteAllM", &MDIForm1::DeleteAllM},
        {"DeleteM", &MDIForm1::DeleteM},
        {"ExitChoice", &MDIForm1::ExitChoice},
        {"SoundMenu", &MDIForm1::SoundMenu},
        {"MIDIMenu", &MDIForm1::MIDIMenu},
        {"StrumMenu", &MDIForm1::StrumMenu},
        {"BackMenu", &MDIForm1::BackMenu},
        {"TuningMenu", &MDIForm1::TuningMenu},
        {"HelpContents", &MDIForm1::HelpContents},
        {"HelpSearch", &MDIForm1::HelpSearch},
        {"HelpHowTo", &MDIForm1::HelpHowTo},
        {"HelpAbout", &MDIForm1::HelpAbout},
        {"Lessons", &MDIForm1::Lessons},
    };
    // The tables are searched in turn, and the first one that knows the name ends the search. The
    // index plays no part for these single controls.
    if (auto b = kButtons.find(control); b != kButtons.end()) {
        (this->*b->second)->setText(t);
        return;
    }
    if (auto m = kMenus.find(control); m != kMenus.end()) {
        (this->*m->second)->setTitle(t);
        return;
    }
    if (auto a = kItems.find(control); a != kItems.end()) {
        (this->*a->second)->setText(t);
        return;
    }
    // Menu item arrays: item `index` of the array.
    const std::pair<const char*, std::vector<QAction*>> arrays[] = {
        {"FileChoice", {FileChoice.begin(), FileChoice.end()}},
        {"PrintChoice", {PrintChoice.begin(), PrintChoice.end()}},
        {"TaskMenu", {TaskMenu.begin(), TaskMenu.end()}},
    };
    // An index outside the array makes at() throw std::out_of_range instead of reaching past the
    // end.
    for (const auto& [name, items] : arrays) {
        if (control != name) continue;
        items.at(static_cast<size_t>(index))->setText(t);
        return;
    }
    // Names not found so far are looked for inside the two side panels, so the panels have to be
    // in place before their captions are set. A name found nowhere is passed over without an
    // error.
    if (m_tunerPanel || m_strumPanel) {
        // Captions of the tuner panel (Frame3d2, Frame3d6, Command3D6, SSFrame1) and the strum
        // panel go to the widget of that name, when the panel is there.
        for (QWidget* panel : {m_tunerPanel, m_strumPanel}) {
            if (!panel) continue;
            // How the text is set depends on the kind of widget found; one that is no button,
            // panel or label gets it as its window title. Both panels are searched, so a name used
            // in both is set twice.
            QWidget* w = panel->findChild<QWidget*>(Q(control));
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(t);
            else if (auto* p = qobject_cast<Panel3D*>(w))
                p->SetCaption(t);
            else if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(t);
            else if (w)
                w->setWindowTitle(t);
        }
    }
}

// --- ChordObjectListener ---

void MDIForm1::CheckRootMenuItem(int item, bool checked) {
    // Items count from 0 here, like key itself; a number outside the twelve is ignored.
    if (item >= 0 && item < 12) key[item]->setChecked(checked);
}

void MDIForm1::CancelChordNotes() {
    if (m_hooks.cancelChordNotes) m_hooks.cancelChordNotes();
}

void MDIForm1::ClearFoundChords() { List1->clear(); }

void MDIForm1::AddFoundChord(const std::string& line) { List1->addItem(Q(line)); }

int MDIForm1::CurrentTask() const { return m_ctx.Dispatcher().CurrentTaskNumber; }

// --- TutorialView ---

void MDIForm1::ShowTutorial(const std::string& text) {
    Label2->setPlainText(Q(text));
    // A new text is shown from its beginning, even if the previous one had been scrolled down.
    Label2->verticalScrollBar()->setValue(0);
}

void MDIForm1::SetHelpContext(int16_t context, bool alsoFretboard) {
    // Stores what F1 will open. The fretboard's context changes only when asked for, so it can
    // stay at its earlier topic while the window's moves on.
    m_helpContext = context;
    if (alsoFretboard) m_fretboardHelpContext = context;
}

}  // namespace tonevane
