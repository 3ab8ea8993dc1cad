/*
 * Lets the tuner's controls work the program's windows, and joins those controls to their panel
 * and to the main window. AppTunerHost carries out what the controls ask: fretboard, sequencer
 * window, string buttons, player and the two timers. TunerWiring owns the host and the controls,
 * hands the panel to the form, and in InstallHooks routes button presses and timer ticks back to
 * the controls. A timer started through the host therefore returns as a tick in the controls.
 * Requests for a panel or window that is absent are dropped or answered with a neutral value.
 */
#include "app/AppTunerHost.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QTabBar>

#include "app/MDIForm1.h"
#include "frame/AppContext.h"
#include "guitar/GuitarTuning.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/TunerPanel.h"
#include "music/ChordObject.h"
#include "platform/Artwork.h"
#include "platform/Panel3D.h"
#include "platform/RibbonButton.h"
#include "sound/MCI.h"
#include "tasks/ChordTaskWindows.h"

namespace tonevane {

AppTunerHost::AppTunerHost(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar)
    : m_ctx(ctx), m_form(form), m_guitar(std::move(guitar)) {}

// ---- the fretboard window ----

void AppTunerHost::EnablePegs(bool on) {
    if (Guitar* g = m_guitar()) g->SetPegsEnabled(on);
}

void AppTunerHost::FretboardToFront(bool front) {
    Guitar* g = m_guitar();
    if (!g) return;
    if (front)
        g->raise();
    else
        g->lower();
}
void AppTunerHost::MinimiseFretboard(bool minimised) {
    Guitar* g = m_guitar();
    if (!g) return;
    g->setVisible(!minimised);
}

// ---- the sequencer window ----

void AppTunerHost::EnableSequencerWindow(bool on) {
    if (m_sequencer) m_sequencer->setEnabled(on);
}
void AppTunerHost::SequencerToFront(bool front) {
    if (!m_sequencer) return;
    if (front)
        m_sequencer->raise();
    else
        m_sequencer->lower();
}

// ---- the main window ----

int16_t AppTunerHost::SavedTuning(int i) const { return m_form.SavedTuning(i); }
void AppTunerHost::SetSavedTuning(int i, int16_t value) { m_form.SetSavedTuning(i, value); }
// With no panel the answer is -1, as for a list with nothing selected.
int AppTunerHost::TuningListIndex() const { return m_panel ? m_panel->ListIndex() : -1; }
std::string AppTunerHost::TuningListText(int index) const {
    return m_panel ? m_panel->ListText(index) : std::string();
}
void AppTunerHost::SetTuningListIndex(int index) {
    if (m_panel) m_panel->SetListIndex(index);
}
void AppTunerHost::SetCapoDisplay(const std::string& text) {
    if (m_panel) m_panel->Panel3d2->SetCaption(QString::fromStdString(text));
}
void AppTunerHost::SetStandardPanelCaption(const std::string& text) {
    // The caption goes only to a panel of the picture type; for another type the cast gives null
    // and nothing is written.
    if (auto* pictures = dynamic_cast<StandardChordPictures*>(m_form.Panel3d4))
        pictures->SetCaption(text);
}
void AppTunerHost::ShowStandardPanel() {
    // The panel carries the tuning in its caption; its chord pictures stay hidden.
    if (auto* pictures = dynamic_cast<StandardChordPictures*>(m_form.Panel3d4))
        for (int i = 0; i < 5; ++i) pictures->SetPictureVisible(i, false);
    m_form.Panel3d4->show();
}
void AppTunerHost::SetWindowTitle(const std::string& title) {
    m_form.setWindowTitle(QString::fromStdString(title));
}
void AppTunerHost::SetTuningDescription(const std::string& description) {
    m_description = description;
}
void AppTunerHost::ShowTunerPanel(bool shown) { m_form.ShowTunerPanel(shown); }
void AppTunerHost::SetFloodPercent(int percent) {
    if (m_panel) m_panel->Panel3D7->SetFloodPercent(percent);
}
void AppTunerHost::SelectTab(int tab) { m_form.SSTab1->setCurrentIndex(tab); }
void AppTunerHost::ProcessEvents() { QCoreApplication::processEvents(); }

void AppTunerHost::ClickStringButton(int index, bool pressed) {
    // There are six string buttons, numbered 0 to 5; other indexes are ignored here and in the two
    // methods below.
    if (index >= 0 && index < 6) m_form.SSRibbon1[index]->SetValue(pressed);
}
void AppTunerHost::SetStringButtonQuietly(int index, bool pressed) {
    if (index >= 0 && index < 6) m_form.SSRibbon1[index]->SetValueQuietly(pressed);
}
bool AppTunerHost::StringButtonDown(int index) const {
    return index >= 0 && index < 6 && m_form.SSRibbon1[index]->Value();
}

// Dims a string button or lights it again, remembering both colours for each button. The
// remembered dim colour doubles as the mark that the button was dimmed here: it is valid only
// between dimming and lighting.
void AppTunerHost::SetStringHighlight(int index, bool on) {
    if (index < 0 || index >= 6) return;
    RibbonButton* b = m_form.SSRibbon1[index];
    if (on) {
        // Only a face we dimmed goes back; the fretboard may have coloured it since.
        if (m_dimFace[index].isValid() && b->FaceColour() == m_dimFace[index])
            b->SetFaceColour(m_litFace[index]);
        // Forgotten even when the face was recoloured meanwhile, so the next dimming starts from
        // the button's new colour.
        m_dimFace[index] = QColor();
    } else {
        // A second dimming must stop here; otherwise the dim colour would be saved as the lit one
        // and darkened again.
        if (m_dimFace[index].isValid() && b->FaceColour() == m_dimFace[index]) return;
        m_litFace[index] = b->FaceColour();
        // A button without a face colour of its own is darkened from the panel's colour, but the
        // invalid colour stays in m_litFace, so lighting it restores the default face.
        const QColor base = m_litFace[index].isValid() ? m_litFace[index] : kPanelFace;
        // A factor of 260 divides the brightness by 2.6, so 195 becomes 75.
        m_dimFace[index] = base.darker(260);
        b->SetFaceColour(m_dimFace[index]);
    }
}

void AppTunerHost::StopStrumming() {
    auto& mci = m_ctx.Get<MCI>();
    mci.MIDIToggle = true;
    mci.StartStopStrum();
}
void AppTunerHost::PlayNote(int note, bool on) { m_ctx.Get<MCI>().PlayNote(note, on); }
void AppTunerHost::StartTimer1() { m_form.Timer1.start(1); }
// Raised to at least 1 ms: a Qt timer at 0 fires on every pass of the event loop, and a negative
// interval is not valid.
void AppTunerHost::StartTimer2(int ms) { m_form.Timer2.start(std::max(ms, 1)); }
void AppTunerHost::StopTimer2() {
    m_form.Timer2.stop();
    // The last wait is not left behind in the stopped timer.
    m_form.Timer2.setInterval(1);
}
void AppTunerHost::SetTimer2Interval(int ms) {
    // A running timer is started again, so its wait begins afresh with the new length; a stopped
    // one takes the interval but stays stopped.
    if (m_form.Timer2.isActive())
        m_form.Timer2.start(std::max(ms, 1));
    else
        m_form.Timer2.setInterval(std::max(ms, 1));
}

// ---- the wiring ----

TunerWiring::TunerWiring(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar)
    : m_ctx(ctx), m_form(form), m_host(ctx, form, std::move(guitar)), m_controls(ctx, m_host) {
    m_panel = new TunerPanel();
    m_panel->SetControls(&m_controls);
    m_panel->SetTipHandler([this](const std::string& tip) { m_form.ShowTip(tip); });
    // The host needs the panel as well as the form: until it is set, the list and caption calls
    // above do nothing.
    m_host.SetPanel(m_panel);
    m_form.SetTunerPanel(m_panel);
}

TunerWiring::~TunerWiring() {
    // The main window may keep the panel after this object is gone, so the panel must drop its
    // pointer to m_controls first.
    if (m_panel) m_panel->SetControls(nullptr);
    m_ctx.Release<GuitarTuning>();
}

// Timer ticks, string buttons and the tuner command reach the controls only once this has run.
void TunerWiring::InstallHooks() {
    MainWindowHooks& h = m_form.Hooks();
    h.tuner = [this] { m_controls.OpenTuner(); };
    h.timer1 = [this] { m_controls.Timer1Tick(); };
    h.timer2 = [this] { m_controls.Timer2Tick(); };
    h.stringButton = [this](int index, bool pressed) {
        m_controls.StringButtonClicked(index, pressed);
    };
}

void TunerWiring::FillTuningTypes() {
    if (m_panel) m_panel->FillTuningTypes();
}

void TunerWiring::CopyTunerPicture() {
    if (!m_panel) return;
    // The tune button's own picture (not its face: the button is disabled during start-up).
    const qreal dpr = m_form.devicePixelRatioF();
    const int side = 128;
    // Sized in device pixels but drawn in 128 by 128 units: at a ratio of 2 the pixmap is 256
    // pixels wide, which keeps the icon sharp.
    QPixmap picture(QSize(side, side) * dpr);
    picture.setDevicePixelRatio(dpr);
    // A new pixmap has undefined contents, so it is cleared before the icon is drawn over it.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed on; a pixmap should not be
        // copied while it is being painted.
        QPainter p(&picture);
        artwork::TunerIcon(p, QRectF(0, 0, side, side));
    }
    m_panel->SetPicture(picture);
}

void TunerWiring::SelectStandardTuning() { m_controls.SelectStandardTuning(); }

int TunerWiring::TuningListIndex() const { return m_panel ? m_panel->ListIndex() : -1; }

void TunerWiring::PegTurned() { m_controls.PegTurned(); }

void TunerWiring::PositionCapo() { m_controls.PositionCapo(); }

void TunerWiring::GuitarLaidOut() {
    // While the tuning flag is set, a new layout of the guitar leaves the tuner as it is.
    if (!m_ctx.Dispatcher().TuningFlag) m_controls.ReleaseTuner();
}

}  // namespace tonevane
