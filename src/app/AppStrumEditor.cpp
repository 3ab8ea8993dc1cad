/*
 * Connects the strum editor's window to the running program. The window's callbacks lead to the
 * player's practice flag, the tutorial box and Shown, which swaps the editor with the fretboard or
 * the sequencer window. An event filter on three of the form's widgets calls Place again whenever
 * one moves or changes size, keeping the editor's strings on the panel's string lines.
 */
#include "app/AppStrumEditor.h"

#include <QEvent>

#include "app/MDIForm1.h"
#include "base/Twips.h"
#include "frame/AppContext.h"
#include "frame/Task.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "guitar/ui/Guitar.h"
#include "sequencer/SequenceClass.h"
#include "strums/ui/StrumEditor.h"

namespace tonevane {

namespace {
constexpr int kWindowNormal = 0;
constexpr int kWindowMinimised = 1;
}  // namespace

// In AppStrumSound.cpp: the player's headers and the music model's cannot meet in one file.
void SetStrumPracticeActive(AppContext& ctx, bool on);

StrumEditorWiring::StrumEditorWiring(AppContext& ctx, MDIForm1& form, StrumPanelController& panel,
                                     std::function<Guitar*()> guitar)
    : m_ctx(ctx), m_form(form), m_guitar(std::move(guitar)), m_controller(panel) {
    // The central widget owns the window, so it may go before this object or stay after it; hence
    // the QPointer.
    m_window = new StrumEditor(m_controller, form.centralWidget());
    m_window->OnShown = [this](bool shown) { Shown(shown); };
    m_window->OnPracticeActive = [this](bool on) { SetStrumPracticeActive(m_ctx, on); };
    m_window->OnTutorial = [this](const std::string& text) {
        ExpertClass& expert = m_ctx.Get<ExpertClass>();
        expert.Ptr = 0;
        // Two blanks part it from the tips after it, as the tips' own texts end.
        expert.MainMessage(text + "  ", true);
    };
    // The editor follows the client area and the strum panel as they are laid out.
    for (QWidget* w : {form.ClientArea, form.Picture4, form.Picture3}) w->installEventFilter(this);
}

StrumEditorWiring::~StrumEditorWiring() {
    for (QWidget* w : {m_form.ClientArea, m_form.Picture4, m_form.Picture3}) {
        if (w) w->removeEventFilter(this);
    }
    if (m_window) {
        // The callbacks capture this, and a window that outlives the wiring would call into a
        // destroyed object if they stayed.
        m_window->OnShown = nullptr;
        m_window->OnPracticeActive = nullptr;
        m_window->OnTutorial = nullptr;
    }
}

void StrumEditorWiring::SetPickMarkerBlack(int element, bool black) {
    if (m_window && m_controller.IsOpen()) m_window->SetPickMarkerBlack(element, black);
}

bool StrumEditorWiring::eventFilter(QObject* watched, QEvent* event) {
    // A hidden editor is not tracked, because Shown places it afresh on opening.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && m_window &&
        m_window->isVisible()) {
        Place();
    }
    return QObject::eventFilter(watched, event);
}

bool StrumEditorWiring::SequencerActive() const {
    SequenceClass* sequence = m_ctx.Find<SequenceClass>();
    return sequence && sequence->Active != 0;
}

void StrumEditorWiring::Place() {
    if (!m_window) return;
    QWidget* central = m_form.centralWidget();
    const QRect client = m_form.ClientArea->geometry();
    const QRect panel = m_form.Picture4->geometry();
    m_window->setGeometry(client.x(), panel.y(), client.width(), panel.height());
    // Distances are measured from the editor's top edge, which is the panel's. With Picture3 at
    // 130 and the panel at 100, top is 30; string lines at 20 and 32 then give string 6 at 50 and
    // a spacing of 12.
    const double top = m_form.Picture3->mapTo(central, QPoint(0, 0)).y() - panel.y();
    const double string6 = top + m_form.StringLineY(6);
    // A larger form scale puts fewer twips in a pixel: at scale 2 the value is half of
    // kTwipsPerPixel.
    m_window->SetTwipsPerPixel(kTwipsPerPixel / m_form.Scale().X());
    m_window->SetStringLines(string6, top + m_form.StringLineY(5) - string6);
    m_window->SetLeftHanded(m_ctx.Get<FretboardModel>().Orientation() == -1);
}

void StrumEditorWiring::Shown(bool shown) {
    // The fretboard, or the sequencer window when the sequencer is the task, makes way.
    if (SequencerActive()) {
        // The held pointer keeps the task alive through the call, even if the change of window
        // state makes the dispatcher switch tasks.
        if (auto task = m_ctx.Dispatcher().HoldCurrentTask()) {
            if (SequencerMembers* sequencer = task->Sequencer()) {
                sequencer->SetWindowState(shown ? kWindowMinimised : kWindowNormal);
            }
        }
    } else if (Guitar* guitar = m_guitar()) {
        guitar->setVisible(!shown);
    }
    if (shown) Place();
}

}  // namespace tonevane
