/*
 * Gives the strum panel's controller what it needs from the program, and ties controller, panel
 * and editor together. AppStrumHost answers the controller's calls from the shared objects in the
 * context, the main window and the fretboard, and also serves as the list that the strum placement
 * writes to. StrumPanelWiring owns the host, the controller and the editor wiring, while the panel
 * widget belongs to the main window. Start-up steps and player captions come in through the wiring
 * and go on to the controller or the panel.
 */
#include "app/AppStrumHost.h"

#include "app/AppStrumEditor.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <cmath>

#include "app/MDIForm1.h"
#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/Twips.h"
#include "frame/AppContext.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "guitar/ui/Guitar.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "platform/Surface.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumOutline.h"
#include "strums/StrummerClass.h"
#include "strums/ui/StrumPanel.h"

namespace tonevane {

// In AppStrumSound.cpp: the player's headers and the music model's cannot meet in one file.
std::function<MCI*()> MciOf(AppContext& ctx);

// The placement and the player receive functions that look up their object at each call, so
// neither holds a pointer to one that has been replaced. The placement also gets this, as its
// StrumList1.
AppStrumHost::AppStrumHost(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar)
    : m_ctx(ctx),
      m_form(form),
      m_guitar(std::move(guitar)),
      m_placement([&ctx] { return &ctx.Get<SequenceClass>(); }, this),
      m_player(MciOf(ctx)) {}

PickSequenceClass& AppStrumHost::Picks() { return m_ctx.Get<PickSequenceClass>(); }
StrummerClass& AppStrumHost::Strummer() { return m_ctx.Get<StrummerClass>(); }
void AppStrumHost::ReleaseStrummer() { m_ctx.Release<StrummerClass>(); }
ChordObject& AppStrumHost::Chords() { return m_ctx.Get<ChordObject>(); }
FretboardModel& AppStrumHost::Fretboard() { return m_ctx.Get<FretboardModel>(); }
MainWindowPort& AppStrumHost::Window() { return m_form; }

int AppStrumHost::CurrentTask() const { return m_ctx.Dispatcher().CurrentTaskNumber; }

bool AppStrumHost::SequencerActive() const {
    SequenceClass* s = m_ctx.Find<SequenceClass>();
    return s && s->Active != 0;
}

void AppStrumHost::ProcessEvents() { QCoreApplication::processEvents(); }

void AppStrumHost::RaiseStrumCommand() {
    TaskDispatcher& d = m_ctx.Dispatcher();
    // DispatchCommand takes no argument and reads the pending command, so the code has to be
    // stored first.
    d.PendingCommand = kCodeStrum;
    d.DispatchCommand();
}

void AppStrumHost::InitializeCurrentTask() {
    // Held for the length of the call: a task may switch tabs inside its own handling.
    if (auto task = m_ctx.Dispatcher().HoldCurrentTask()) task->Initialize();
}

void AppStrumHost::SetPanelWidth(int twips) { m_form.SetStringPanelWidth(twips); }

void AppStrumHost::MoveGuitarBesidePanel(int) {
    // The client area already gave Picture4 its new width; the guitar is placed in what is left.
    m_form.PositionGuitar();
}

// Shifts the guitar left until the rightmost dot of the current chord is clear of the open panel.
// It never shifts right. With 800 pixels visible, the dot at 700 and a marker of 20, the clearance
// is 40 and the wanted x is 60: a guitar at 100 moves to 60, one at 30 stays.
void AppStrumHost::KeepShownChordInView() {
    Guitar* g = m_guitar();
    QWidget* parent = g ? g->parentWidget() : nullptr;
    if (!parent || !m_ctx.Has<ChordObject>()) return;
    const ChordRecord& chord = m_ctx.Get<ChordObject>().Current();
    double rightmost = -1, markerSize = 0;
    for (int s = 1; s <= 6; ++s) {
        // A string that is not played has no dot to keep in view.
        if (chord.Mute[s] != kStringPlayed) continue;
        rightmost = std::max(rightmost, g->MarkerCentre(chord.Fret[s], s).x());
        const MarkerLook& m =
            g->Model().Marker(FretboardModel::ShapeFromFretString(chord.Fret[s], s));
        // Marker sizes can differ by shape, so the largest one sets the clearance.
        markerSize = std::max(markerSize, TwipsToPixels(m.size));
    }
    // Still -1 when no string of the chord is played; there is then nothing to bring into view.
    if (rightmost < 0) return;
    // What of the guitar's parent the open panel leaves uncovered.
    int visibleRight = parent->width();
    if (m_form.Picture4->isVisible()) {
        const int panelLeft = parent->mapFromGlobal(m_form.Picture4->mapToGlobal(QPoint(0, 0))).x();
        // A panel edge at or left of the parent's own left edge covers nothing usable as a limit,
        // so the full width stands.
        if (panelLeft > 0) visibleRight = std::min(visibleRight, panelLeft);
    }
    // Clear of the panel by two marker widths, so the whole dot and a little wood show.
    const double clearance = 2 * markerSize;
    const int wanted = static_cast<int>(std::floor(visibleRight - clearance - rightmost));
    if (g->x() > wanted) g->move(wanted, g->y());
}

void AppStrumHost::EnableSequencerWindow(bool on) {
    if (CurrentTask() != kTaskSequencer) return;
    // Holding the task keeps it alive while its window is switched.
    if (auto task = m_ctx.Dispatcher().HoldCurrentTask()) {
        if (SequencerMembers* s = task->Sequencer()) s->SetEnabled(on);
    }
}

void AppStrumHost::MakeFreeCellCurrent() {
    SequenceClass& seq = m_ctx.Get<SequenceClass>();
    // The sequence and the chord store have separate pointers; both go to 0 together, and the
    // marked range shrinks to that same cell.
    seq.SetPointer(0);
    m_ctx.Get<ChordObject>().SetPointer(0);
    seq.Start = 0;
    seq.Finish = 0;
}

void AppStrumHost::TutorialInit(const std::string& idList, int helpContext) {
    m_ctx.Get<ExpertClass>().Init(idList, static_cast<std::int16_t>(helpContext));
}

void AppStrumHost::RollHelp() { m_ctx.Get<ExpertClass>().RollHelp(); }

int AppStrumHost::MsgBox(const std::string& text, int flags, const std::string& title) {
    return DialogService().MsgBox(text, flags, title);
}

int AppStrumHost::List1Count() const { return m_form.List1->count(); }

void AppStrumHost::List1AddItem(int index, const std::string& text, int itemData) {
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    item->setData(Qt::UserRole, itemData);
    // A position past the end appends: index 5 in a list of 3 goes in at row 3. The list takes
    // ownership of the item.
    m_form.List1->insertItem(std::min(index, m_form.List1->count()), item);
}

void AppStrumHost::List1Clear() { m_form.List1->clear(); }

// The controller is built on m_host and the editor on the controller, so the order of the members
// in the class matters here.
StrumPanelWiring::StrumPanelWiring(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar)
    : m_ctx(ctx),
      m_form(form),
      m_host(ctx, form, guitar),
      m_controller(m_host, ctx.Get<StrumOutline>()) {
    m_panel = new StrumPanel(m_controller);
    m_panel->SetTipHandler([this](const std::string& tip) { m_form.ShowTip(tip); });
    m_form.SetStrumPanel(m_panel);
    m_editor = std::make_unique<StrumEditorWiring>(ctx, form, m_controller, guitar);
    // Until this point Editor() returns null, since the editor's controller could not exist before
    // the panel's.
    m_host.SetEditor(&m_editor->Controller());
}

StrumPanelWiring::~StrumPanelWiring() {
    // The host's link is cleared before the editor goes, so that Editor() cannot hand out a
    // pointer to a destroyed controller.
    m_host.SetEditor(nullptr);
    m_editor.reset();
    // The main window keeps the panel; it only has to stop calling the controller.
    if (m_panel) m_panel->Detach();
}

void StrumPanelWiring::FillStrumOutline() { m_controller.FillStrumTypeList(); }

void StrumPanelWiring::RecordClosedWidth() {
    // Must run while the panel is still closed, because the width it has now is what
    // ClosedPanelWidth returns from then on.
    m_host.SetClosedPanelWidth(m_form.StringPanelWidth());
}

void StrumPanelWiring::SelectFirstStrum() { m_controller.SelectFirstStrum(); }

void StrumPanelWiring::SetStrumTempo() { m_controller.SetStartTempo(); }

void StrumPanelWiring::OpenPanel() {
    m_form.SetBusyPointer(true);
    m_controller.Init();
    m_form.SetBusyPointer(false);
}

void StrumPanelWiring::ResetStrumSettings() { m_controller.Reset(); }

void StrumPanelWiring::SetStrumCaption(const std::string& text, long colour) {
    // The player may still report after the main window has deleted the panel; the QPointer is
    // then null and the caption is dropped.
    if (m_panel) m_panel->SetStrumCaption(QString::fromStdString(text), ToQColor(colour));
}

void StrumPanelWiring::EnableStrumButton(bool enabled, int style) {
    if (m_panel) m_panel->EnableStrumButton(enabled, style);
}

void StrumPanelWiring::SetPickMarkerBlack(int element, bool black) {
    m_editor->SetPickMarkerBlack(element, black);
}

}  // namespace tonevane
