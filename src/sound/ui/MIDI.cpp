/*
 * Puts the MIDI setup dialog on screen and passes the user's actions to a MidiDialogController.
 * Open loads the controller, fills the outline from it and shows the window; the first show event
 * then copies the controller's state into the controls. Signals carry changes the other way, held
 * back by m_quiet while code moves the controls itself. The buttons, Escape and a window close
 * each lead to a single Unload and Unloaded signal, guarded by m_finished.
 */
#include "sound/ui/MIDI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "base/Twips.h"
#include "platform/DialogLayout.h"
#include "platform/ScreenScaling.h"

namespace tonevane {

namespace {

constexpr int kProgramRole = Qt::UserRole;
constexpr int kPositionRole = Qt::UserRole + 1;

QString Q(int textNumber) { return TextQ(textNumber); }

}  // namespace

MIDI::MIDI(MCI& mci, SoundSettings& settings, MidiDialogHost& host, QWidget* parent,
           const QPixmap& midiButtonPicture)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_controller(std::make_unique<MidiDialogController>(mci, settings, host)),
      m_host(host) {
    // Closing the dialog also deletes it, so a pointer to it must not be used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle("Midi Control");
    Build(midiButtonPicture);
}

MIDI::~MIDI() = default;

void MIDI::Build(const QPixmap& midiButtonPicture) {
    PlaceTwips(this, 0, 0, 5925, 3090);

    m_frame1 = new QGroupBox(Q(203), this);
    PlaceTwips(m_frame1, 120, 120, 2340, 1125);
    m_option1 = new QRadioButton("MIDI device 1", m_frame1);
    PlaceTwips(m_option1, 180, 330, 2100, 330);
    m_option2 = new QRadioButton("MIDI device 2", m_frame1);
    PlaceTwips(m_option2, 180, 720, 2100, 330);
    // Radio buttons under one parent exclude each other. This choice and the volume of 80 below
    // last until PaintState sets both from the controller.
    m_option2->setChecked(true);

    m_frame2 = new QGroupBox(Q(204), this);
    PlaceTwips(m_frame2, 120, 1410, 2340, 765);
    m_hscroll1 = new QScrollBar(Qt::Horizontal, m_frame2);
    PlaceTwips(m_hscroll1, 180, 375, 1980, 255);
    m_hscroll1->setRange(0, 100);
    m_hscroll1->setSingleStep(5);
    m_hscroll1->setPageStep(20);
    m_hscroll1->setValue(80);

    m_frame3 = new QGroupBox(Q(205), this);
    PlaceTwips(m_frame3, 2670, 120, 3075, 2055);
    m_outline1 = new QTreeWidget(m_frame3);
    PlaceTwips(m_outline1, 120, 330, 2835, 1605);
    m_outline1->setHeaderHidden(true);
    m_outline1->setRootIsDecorated(true);
    m_outline1->setUniformRowHeights(true);

    auto* strip = new QFrame(this);
    strip->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(strip, 0, 2310, 5925, 780);
    m_image1 = new QLabel(strip);
    PlaceTwips(m_image1, 120, 90, 600, 600);
    m_image1->setScaledContents(true);
    if (!midiButtonPicture.isNull()) m_image1->setPixmap(midiButtonPicture);
    m_test = new QPushButton(Q(202), strip);
    PlaceTwips(m_test, 1080, 150, 1800, 480);
    m_cancel = new QPushButton(Q(201), strip);
    PlaceTwips(m_cancel, 3060, 150, 1200, 480);
    m_ok = new QPushButton(Q(200), strip);
    PlaceTwips(m_ok, 4440, 150, 1200, 480);
    m_ok->setDefault(true);

    SetTip(m_frame1, 70, 0);
    SetTip(m_frame2, 71, 0);
    SetTip(m_option1, 72, 73);
    SetTip(m_option2, 74, 75);
    SetTip(m_outline1, 76, 77);
    SetTip(m_test, 78, 0);
    SetTip(m_cancel, 79, 0);
    SetTip(m_ok, 80, 0);
    for (QWidget* w : {static_cast<QWidget*>(m_frame1), static_cast<QWidget*>(m_frame2),
                       static_cast<QWidget*>(m_option1), static_cast<QWidget*>(m_option2),
                       static_cast<QWidget*>(m_outline1), static_cast<QWidget*>(m_test),
                       static_cast<QWidget*>(m_cancel), static_cast<QWidget*>(m_ok)}) {
        w->installEventFilter(this);
    }
    // An item view gets its mouse events through its viewport, so a filter on the tree alone would
    // miss the release that eventFilter looks for.
    m_outline1->viewport()->installEventFilter(this);

    // clicked comes from the user and not from setChecked, so these two need no m_quiet test.
    connect(m_option1, &QRadioButton::clicked, this, [this] { m_controller->Option1Click(); });
    connect(m_option2, &QRadioButton::clicked, this, [this] { m_controller->Option2Click(); });
    // Connected after setValue(80) above, so that starting value is not reported to the
    // controller.
    connect(m_hscroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_quiet) m_controller->HScroll1Change(value);
    });
    // A press reports the row even when it is already the current one, which currentItemChanged
    // would not.
    connect(m_outline1, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) {
        if (!m_quiet && item) m_controller->Outline1Click(item->data(0, kPositionRole).toInt());
    });
    connect(m_outline1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The keyboard moves the selection too; the mouse is handled by its press.
        if (m_quiet || !item || QApplication::mouseButtons() != Qt::NoButton) return;
        m_controller->Outline1Click(item->data(0, kPositionRole).toInt());
    });
    connect(m_test, &QPushButton::pressed, this, [this] { m_controller->TestPressed(); });
    connect(m_test, &QPushButton::released, this, [this] { m_controller->TestReleased(); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_controller->OK();
        Finish();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_controller->Cancel();
        Finish();
    });

    ResizeForm(this);
    setFixedSize(size());
    ResizeControlsOn(this);
    for (QGroupBox* frame : {m_frame1, m_frame2, m_frame3}) FitCaption(frame);
}

// The order matters: captions and rows come from the controller, so Load is first, and show()
// triggers PaintState, which looks rows up in m_items, so FillOutline comes before it.
void MIDI::Open(const QWidget* clientArea) {
    m_controller->Load(ProgramFile("\\PATCH.INI"));
    m_option1->setText(QString::fromStdString(m_controller->Option1Caption()));
    m_option2->setText(QString::fromStdString(m_controller->Option2Caption()));
    FillOutline();
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QPoint at(area.left() + (area.width() - width()) / 2, area.top());
        // Over the client area, never over the menu bar, the root buttons or the Setup
        // buttons above it.
        if (clientArea) {
            const QPoint client = clientArea->mapToGlobal(QPoint(0, 0));
            // Keeps x inside the client area. For a dialog wider than that area, std::max stops
            // the upper bound falling below the lower: client x 100 and width 300 with a dialog of
            // 400 give 100 for both.
            at.setX(std::clamp(at.x(), client.x(),
                               std::max(client.x(), client.x() + clientArea->width() - width())));
            at.setY(client.y());
        }
        move(at);
    }
    show();
    raise();
}

// Builds a tree of two levels at most: a row of indent 1 or less starts a top item and a deeper
// one goes under the latest, so indents 1, 2, 3 give one parent with two children. The tree owns
// the nodes, so m_items is cleared with it. ItemAt needs the rows in position order from 1.
void MIDI::FillOutline() {
    m_quiet = true;
    m_outline1->clear();
    m_items.clear();
    QTreeWidgetItem* lastTop = nullptr;
    for (const auto& item : m_controller->Items()) {
        QTreeWidgetItem* node = nullptr;
        if (item.indent <= 1 || !lastTop) {
            node = new QTreeWidgetItem(m_outline1);
            lastTop = node;
        } else {
            node = new QTreeWidgetItem(lastTop);
        }
        node->setText(0, QString::fromStdString(item.text));
        node->setData(0, kProgramRole, item.program);
        node->setData(0, kPositionRole, item.position);
        m_items.push_back(node);
    }
    m_quiet = false;
}

QTreeWidgetItem* MIDI::ItemAt(int position) const {
    if (position < 1 || position > static_cast<int>(m_items.size())) return nullptr;
    return m_items[position - 1];
}

// m_quiet is set because setCurrentItem and setValue emit the same signals a user's action does,
// which would send the controller its own state back as a choice.
void MIDI::PaintState() {
    m_quiet = true;
    m_controller->Paint();
    if (QTreeWidgetItem* item = ItemAt(m_controller->SelectedPosition())) {
        if (item->parent()) item->parent()->setExpanded(true);
        m_outline1->setCurrentItem(item);
        m_outline1->scrollToItem(item);
    }
    m_hscroll1->setValue(m_controller->Volume());
    (m_controller->Option1Selected() ? m_option1 : m_option2)->setChecked(true);
    m_quiet = false;
}

void MIDI::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first paint sets the controls: later repaints must not undo the user's choices.
    if (!m_painted) {
        m_painted = true;
        PaintState();
    }
}

void MIDI::Finish() {
    if (m_finished) return;
    // Set before close(), whose closeEvent would otherwise cancel what OK has just accepted and
    // unload a second time.
    m_finished = true;
    m_controller->Unload();
    emit Unloaded();
    close();
}

void MIDI::reject() {
    // Escape works as Cancel.
    if (m_finished) return;
    m_controller->Cancel();
    Finish();
}

// Reached from Finish with the work done, or directly when the window is closed some other way,
// which counts as Cancel.
void MIDI::closeEvent(QCloseEvent* event) {
    if (!m_finished) {
        m_controller->Cancel();
        m_finished = true;
        m_controller->Unload();
        emit Unloaded();
    }
    // Not QDialog's own handling, which would reject (and so cancel) once more.
    event->accept();
}

// Only watches: returning the base result lets the event go on to its control. A TipOf of 0 means
// there is nothing to show.
bool MIDI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_outline1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        m_controller->Outline1MouseUp();
    } else if (event->type() == QEvent::Enter) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && TipOf(w) != 0)
            m_host.ShowTip(TipOf(w), TutorialOf(w));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tonevane
