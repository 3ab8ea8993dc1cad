/*
 * Carries out the sequencer task's requests on the main window: each call is passed to the form's
 * buttons, menu items, lists and panels, to the strum panel's controller or to the fretboard. The
 * grid window goes the other way: MakeGrid builds the widget in the client area and returns a
 * GridHold, through which the task reaches it. Qt may destroy that widget before the task lets go,
 * so the hold watches it through a QPointer. The frame keeps no state of its own beyond references
 * and two callbacks, so what it shows is whatever the last call set.
 */
#include "app/AppSequencerFrame.h"

#include <QListWidget>
#include <QPointer>

#include "app/AppStrumHost.h"
#include "app/MDIForm1.h"
#include "base/StringTable.h"
#include "guitar/ui/Guitar.h"
#include "strums/PickSequenceClass.h"
#include "strums/ui/StrumPanel.h"
#include "tasks/ui/SequencerGridWidget.h"

namespace tonevane {

namespace {

QString Q(int text) { return QString::fromStdString(Text(text)); }

// Changes the caption style along with the enabled state, so that the two cannot drift apart on
// the buttons switched through here.
void EnableWithStyle(RibbonButton* button, bool enabled) {
    button->setEnabled(enabled);
    button->SetCaptionStyle(enabled ? 2 : 3);
}

// The task's hold on its grid window. The window belongs to the client area, which may go first
// at program end; then the hold does nothing.
class GridHold : public SequencerView {
  public:
    explicit GridHold(SequencerGridWidget* grid) : m_grid(grid) {}
    // Later, not at once: the task may be left from inside one of the window's own handlers
    // (a tab clicked while Space plays the sequence).
    ~GridHold() override {
        // The QPointer turns null when the client area has deleted the widget; without this test
        // the hold would touch freed memory.
        if (!m_grid) return;
        m_grid->hide();
        m_grid->deleteLater();
    }

    void LayOutGrid() override {
        if (m_grid) m_grid->LayOutGrid();
    }
    // The caller gets a reference, so a lost window needs a real object to stand behind it: m_none
    // lives as long as the hold, where a temporary would dangle.
    const SequencerGrid& Grid() const override { return m_grid ? m_grid->Grid() : m_none; }
    void ShowSequence() override {
        if (m_grid) m_grid->ShowSequence();
    }
    void SelectCells(int first, int last) override {
        if (m_grid) m_grid->SelectCells(first, last);
    }
    void ScrollToCell(int cell) override {
        if (m_grid) m_grid->ScrollToCell(cell);
    }
    int TopPair() const override { return m_grid ? m_grid->TopPair() : 0; }
    void ShowMarker(int cell) override {
        if (m_grid) m_grid->ShowMarker(cell);
    }
    void ShowGridWindow(bool shown) override {
        if (!m_grid) return;
        m_grid->ShowGridWindow(shown);
        // Key presses go to the focused widget, so a grid just shown takes the focus.
        if (shown) m_grid->setFocus();
    }

  private:
    QPointer<SequencerGridWidget> m_grid;
    SequencerGrid m_none;
};

}  // namespace

AppSequencerFrame::AppSequencerFrame(AppContext& ctx, MDIForm1& form, StrumPanelWiring& strums,
                                     std::function<Guitar*()> guitar,
                                     std::function<void()> placeGuitar)
    : m_ctx(ctx),
      m_form(form),
      m_strums(strums),
      m_guitar(std::move(guitar)),
      m_placeGuitar(std::move(placeGuitar)) {}

// Hiding is direct, but bringing back goes through m_placeGuitar, which restores and places the
// window as well. With no fretboard window neither happens.
void AppSequencerFrame::MinimiseFretboard(bool minimised) {
    Guitar* guitar = m_guitar();
    if (!guitar) return;
    if (minimised) {
        guitar->hide();
    } else if (m_placeGuitar) {
        m_placeGuitar();
    }
}

void AppSequencerFrame::ShowTopPanel(bool shown) { m_form.ShowTopPanel(shown); }

void AppSequencerFrame::ShowStripAndTabs(bool shown) { m_form.ShowStripAndTabs(shown); }

// Turning off resets only Backer and Saver; the two delete captions keep their sequencer text
// until other code sets them.
void AppSequencerFrame::SetSequencerCaptions(bool on) {
    if (on) {
        m_form.DeleteAll->setText(Q(274));
        m_form.DeleteAllM->setText(Q(295));
        m_form.Saver->setText(Q(309));
        m_form.Backer->setText(Q(310));
        m_form.Backer->SetCaptionColour(Qt::black);
    } else {
        m_form.Backer->setText(Q(224));
        m_form.Backer->SetCaptionColour(QColor(255, 255, 0));
        m_form.Saver->setText(Q(127));
    }
}

void AppSequencerFrame::EnableSelectionCommands(bool enabled) {
    for (RibbonButton* b : {m_form.DeleteAll, m_form.Deleter, m_form.Backer})
        EnableWithStyle(b, enabled);
    for (QAction* a : {m_form.DeleteAllM, m_form.DeleteM, m_form.Copy2M, m_form.RestartM})
        a->setEnabled(enabled);
    // LockSetupControls switches List1 too, and neither looks at the other's setting: the later
    // call wins.
    m_form.List1->setEnabled(enabled);
}

void AppSequencerFrame::EnablePasteButton(bool enabled) {
    // Saver is the button that SetSequencerCaptions relabels, so one button serves both captions
    // and is enabled here for either.
    EnableWithStyle(m_form.Saver, enabled);
    m_form.StoreM->setEnabled(enabled);
    // Leaving the sequencer turns Store back on; the tab switch then turns this item off.
    m_form.PasteM->setEnabled(enabled);
}

void AppSequencerFrame::EnableUndoRedo(bool undo, bool redo) {
    m_form.UndoM->setEnabled(undo);
    m_form.RedoM->setEnabled(redo);
}

void AppSequencerFrame::LockSetupControls(bool locked) {
    m_form.LockSetupControls(locked);
    m_form.List1->setEnabled(!locked);
}

void AppSequencerFrame::SetStrumListColours(bool sequencer) {
    QPalette p = m_form.List1->palette();
    p.setColor(QPalette::Base, sequencer ? QColor(0, 255, 0) : QColor(255, 255, 0));
    m_form.List1->setPalette(p);
}

void AppSequencerFrame::SetStrumListIndex(int index) {
    // An index outside the list leaves the current row as it was; -1 does not clear the selection.
    // With 4 strums, 0 to 3 are accepted.
    if (index >= 0 && index < m_form.List1->count()) m_form.List1->setCurrentRow(index);
}

int AppSequencerFrame::StrumListItemData(int index) const {
    QListWidgetItem* item = m_form.List1->item(index);
    // A missing row gives 0, which a caller cannot tell from a row whose stored number is 0.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void AppSequencerFrame::FillStrumList() {
    m_ctx.Get<PickSequenceClass>().FillList(m_strums.Host().Placement(),
                                            m_strums.Controller().Outline());
}

void AppSequencerFrame::ApplyStrum(int outlinePosition) {
    // The click handler is given no position, so the outline must be moved first for it to act on
    // the wanted strum.
    m_strums.Controller().SelectOutline(outlinePosition);
    m_strums.Controller().Outline1_Click();
}

void AppSequencerFrame::GreyStringButtons() {
    for (RibbonButton* b : m_form.SSRibbon1) b->SetFaceColour(QColor(192, 192, 192));
}

void AppSequencerFrame::SetTabStripWhite(bool white) {
    QPalette p = m_form.SSTab1->palette();
    // Off takes the colour of the client area as it is now instead of a fixed grey, so the strip
    // follows the palette in use.
    p.setColor(QPalette::Window, white ? QColor(255, 255, 255)
                                       : m_form.ClientArea->palette().color(QPalette::Window));
    m_form.SSTab1->setAutoFillBackground(white);
    m_form.SSTab1->setPalette(p);
}

void AppSequencerFrame::PopUpEditMenu(int globalX, int globalY) {
    // popup returns at once, unlike exec, so the caller runs on while the menu is still open. The
    // point is in screen coordinates.
    m_form.EditM->popup(QPoint(globalX, globalY));
}

std::unique_ptr<SequencerView> AppSequencerFrame::MakeGrid(SequencerGridSource& source,
                                                           SequencerGridEvents& events) {
    // The client area is the parent and owns the widget; GridHold only schedules an earlier
    // deletion. The grid stays hidden until the task calls ShowGridWindow.
    auto* grid = new SequencerGridWidget(source, events, m_form.ClientArea);
    grid->hide();
    return std::make_unique<GridHold>(grid);
}

}  // namespace tonevane
