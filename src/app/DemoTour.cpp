/*
 * Plays the guided tour on the real controls: the port calls click, focus or measure widgets of
 * the main window, so the ordinary handlers do the work. Offer or RunAgain makes the tour object,
 * and Proceed runs it in one blocking call that ends when the tour does. Events are still handled
 * meanwhile, so Stop, Release and MayClose can arrive while the tour's code is on the call stack.
 * They leave the object alone then, and the clean-up in Proceed drops it once that code has
 * returned.
 */
#include "app/DemoTour.h"

#include <QCoreApplication>
#include <QFont>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "app/MDIForm1.h"
#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/StringTable.h"
#include "frame/AppContext.h"
#include "frame/TaskDispatcher.h"
#include "guidance/StandardDemoClass.h"
#include "guidance/ui/DemoMarker.h"
#include "guitar/ui/Guitar.h"
#include "music/ChordObject.h"
#include "platform/Panel3D.h"
#include "platform/RibbonButton.h"
#include "sound/MCI.h"
#include "tasks/ui/ChordPicture.h"
#include "tasks/ui/ChordSelector.h"
#include "tasks/ui/ChordStripWidget.h"
#include "tasks/ui/StandardChordPanel.h"

namespace tonevane {

DemoTour::DemoTour(AppContext& ctx, Parts parts, double timeScale)
    : m_ctx(ctx), m_parts(parts), m_timeScale(timeScale) {
    QPushButton* button = m_parts.guitar->DemoButton();
    button->setObjectName("DemoButton");
    button->setText(QObject::tr("Start the demonstration"));
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    button->setFont(font);
    // The tour starts when the mouse button comes up on it.
    QObject::connect(button, &QPushButton::clicked, m_parts.form, [this] { Proceed(); });
}

// The marker may already have been destroyed with its window; the QPointer then reads null and the
// delete does nothing.
DemoTour::~DemoTour() { delete m_marker.data(); }

bool DemoTour::Running() const { return m_tour && m_tour->Running(); }

void DemoTour::Offer() {
    m_ctx.Dispatcher().DemoFlag = true;
    if (!m_tour) m_tour = std::make_unique<StandardDemoClass>(*this);
    QPushButton* button = m_parts.guitar->DemoButton();
    button->adjustSize();
    // adjustSize has just fitted the button to its text, and the padding is taken from that
    // height. A fitted size of 200 x 30 becomes 260 x 60; over a guitar 800 wide the button is
    // then placed at x 270, y 30.
    button->resize(button->width() + button->height() * 2, button->height() * 2);
    // Centred over the guitar, half its own height from the top.
    const QWidget* guitar = m_parts.guitar;
    button->move((guitar->width() - button->width()) / 2, button->height() / 2);
    button->show();
    button->raise();
}

bool DemoTour::MayRunAgain() const {
    return !Running() && m_ctx.Get<ChordObject>().Count() == 0 && m_parts.form->SSTab1->isEnabled();
}

void DemoTour::RunAgain() {
    if (!MayRunAgain()) return;
    TaskDispatcher& d = m_ctx.Dispatcher();
    // Task numbers start at 1 and tab indexes at 0. The tab bar's signal is handled before
    // setCurrentIndex returns, so the test on the next line already sees the outcome of the
    // switch.
    if (d.CurrentTaskNumber != kTaskStandard) m_parts.form->SSTab1->setCurrentIndex(kTaskStandard - 1);
    if (d.CurrentTaskNumber != kTaskStandard) return;  // the switch was refused
    d.DemoFlag = true;
    // This may replace a tour that Offer made and nobody started. MayRunAgain has ruled out a
    // running one, so no code of the replaced object is on the call stack.
    m_tour = std::make_unique<StandardDemoClass>(*this);
    Proceed();
}

void DemoTour::Release() {
    HideDemoButton();
    m_ctx.Dispatcher().DemoFlag = false;
    // Never while its own code runs: Proceed drops it when it returns.
    if (!Running()) m_tour.reset();
}

void DemoTour::Stop() {
    if (!Running()) return;
    m_tour->Stop();
    MCI& mci = m_ctx.Get<MCI>();
    if (mci.MIDIToggle) mci.StartStopStrum();
}

// Returning false makes the window ignore this close request. The request is remembered in
// m_closeAfter and repeated by the clean-up in Proceed.
bool DemoTour::MayClose() {
    if (!Running()) return true;
    m_closeAfter = true;
    Stop();
    return false;
}

void DemoTour::Proceed() {
    // Keeps a second start, which can come in through the events handled during a tour, from
    // nesting inside the first.
    if (!m_tour || m_tour->Running()) return;
    m_ctx.Dispatcher().DemoFlag = true;
    if (!m_marker) m_marker = new DemoMarker(m_parts.form, [this] { Stop(); });
    // The destructor runs on every way out of Proceed, after the tour's own code has returned,
    // which is the earliest moment the tour object may be destroyed. The close is put off with a
    // zero timer so that it runs from the event loop when Proceed has unwound. The timer's
    // function captures the form and not this object, and Qt drops the call if the form is gone by
    // then.
    struct AfterTour {
        DemoTour& self;
        ~AfterTour() {
            delete self.m_marker.data();
            self.m_ctx.Dispatcher().DemoFlag = false;
            self.m_tour.reset();
            if (self.m_closeAfter) {
                self.m_closeAfter = false;
                QTimer::singleShot(0, self.m_parts.form, [form = self.m_parts.form] { form->close(); });
            }
        }
    } after{*this};
    m_tour->Proceed();
}

// The targets sit in different parents, so the centre goes through global coordinates into those
// of the main window, which MoveMarker and MarkerPosition also use. A hidden widget gives no
// point.
std::optional<DemoPoint> DemoTour::CentreOf(QWidget* w) const {
    if (!w || !w->isVisible()) return std::nullopt;
    const QPoint at = m_parts.form->mapFromGlobal(w->mapToGlobal(w->rect().center()));
    return DemoPoint{at.x(), at.y()};
}

std::optional<DemoPoint> DemoTour::TargetCentre(DemoTarget target, int index) {
    MDIForm1& form = *m_parts.form;
    switch (target) {
        case DemoTarget::StrumButton: return CentreOf(form.StrummerButton);
        case DemoTarget::StoreButton: return CentreOf(form.Saver);
        case DemoTarget::ChordTypePanel:
            if (index < 0 || index >= m_parts.selector->Tree().Count()) return std::nullopt;
            return CentreOf(form.Panel3D3);
        case DemoTarget::RootButton:
            if (index < 0 || index >= 12) return std::nullopt;
            return CentreOf(form.GroupPush3D1[index]);
        case DemoTarget::StandardPicture:
            if (index < 0 || index >= 5) return std::nullopt;
            return CentreOf(m_parts.standards->Picture(index));
        case DemoTarget::SelectorRow: {
            OutlineTree& tree = m_parts.selector->Tree();
            if (index < 0 || index >= tree.Count() || !m_parts.selector->isVisible()) return std::nullopt;
            QTreeWidget* outline = m_parts.selector->Outline1();
            QTreeWidgetItem* item = tree.Item(index);
            // The scroll has to come first: visualItemRect answers for the present scroll
            // position, in viewport coordinates, and a row out of view would give a point outside
            // the list.
            outline->scrollToItem(item);
            const QPoint centre = outline->visualItemRect(item).center();
            const QPoint at = form.mapFromGlobal(outline->viewport()->mapToGlobal(centre));
            return DemoPoint{at.x(), at.y()};
        }
        case DemoTarget::StoredPicture:
            if (index < 0 || index >= 16 || !m_parts.strip->PictureExists(index)) return std::nullopt;
            return CentreOf(m_parts.strip->Picture(index));
        case DemoTarget::TabStrip: {
            QTabBar* tabs = form.SSTab1;
            if (index < 0 || index >= tabs->count()) return std::nullopt;
            const QPoint at = form.mapFromGlobal(tabs->mapToGlobal(tabs->tabRect(index).center()));
            return DemoPoint{at.x(), at.y()};
        }
    }
    return std::nullopt;
}

DemoPoint DemoTour::MarkerPosition() {
    const QPoint at = m_marker ? m_marker->Centre() : m_parts.form->rect().center();
    return {at.x(), at.y()};
}

void DemoTour::ShowMarker(bool visible) {
    if (m_marker) m_marker->setVisible(visible);
}

void DemoTour::MoveMarker(DemoPoint at) {
    if (m_marker) m_marker->MoveCentre(QPoint(at.x, at.y));
}

void DemoTour::HideDemoButton() { m_parts.guitar->DemoButton()->hide(); }

void DemoTour::EnableWindow(bool enabled) { m_parts.form->setEnabled(enabled); }

void DemoTour::SetTabClicksSwitchTasks(bool on) { m_ctx.Dispatcher().Ready = on; }

void DemoTour::Strum(int passCounter) {
    MDIForm1& form = *m_parts.form;
    MCI& mci = m_ctx.Get<MCI>();
    form.StrummerButton->setFocus();
    // The counter has to be set before the click, because click() runs the button's handlers
    // before it returns.
    mci.DemoFlag = passCounter;
    form.StrummerButton->click();  // strums until the counter reaches -1
    if (mci.MIDIToggle) form.StrummerButton->click();
}

void DemoTour::Store() {
    m_parts.form->Saver->setFocus();
    m_parts.form->Saver->click();
}

void DemoTour::PressRoot(int index) { m_parts.form->PressRootButton(index); }

void DemoTour::ShowShape(int index) {
    if (ChordPicture* picture = m_parts.standards->Picture(index)) picture->setFocus(Qt::OtherFocusReason);
}

void DemoTour::OpenChordSelector() { m_parts.form->Panel3D3_Click(); }

void DemoTour::PickType(int index) {
    OutlineTree& tree = m_parts.selector->Tree();
    if (index < 0 || index >= tree.Count()) return;
    // Making the row current involves no mouse click, so the selector's click handler is called
    // directly afterwards.
    m_parts.selector->Outline1()->setCurrentItem(tree.Item(index));
    m_parts.selector->Outline1_Click();
}

void DemoTour::PickStored(int index) {
    if (m_parts.strip->PictureExists(index))
        m_parts.strip->Picture(index)->setFocus(Qt::OtherFocusReason);
}

void DemoTour::SelectTab(int tab) {
    m_parts.form->SSTab1->setFocus();
    m_parts.form->SSTab1->setCurrentIndex(tab);
}

void DemoTour::ShowLessonsMessage() { DialogService().MsgBox(Text(320), kMsgInformation, Text(321)); }

void DemoTour::LetEventsRun() { QCoreApplication::processEvents(); }

// Returns false as soon as the tour is to stop, so its caller can break off. The state is tested
// before the pause, to avoid waiting for nothing, and again after it, since a stop may have come
// meanwhile. With a time scale of 0.1 a pause of 500 becomes 50.
bool DemoTour::Wait(int msec) {
    if (!m_tour || m_tour->Stopping()) return false;
    m_ctx.Get<MCI>().Delay(msec * m_timeScale);
    return !m_tour->Stopping();
}

}  // namespace tonevane
