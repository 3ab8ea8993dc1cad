/*
 * Shows the chord types as a folding tree and turns a click on one into the current type and a
 * new-chord command for the running task. FillOutline builds the tree from ChordFiler, OutlineTree
 * flattens it so that ExpandList can address items by number, and Activated selects the entry for
 * ChordObject's Subscript. Open, Dismiss and Outline1_Click change visibility and the dispatcher's
 * FloatingWindowState together. The flattened list holds plain item pointers, so Rebuild has to
 * follow any change to the tree's items.
 */
#include "tasks/ui/ChordSelector.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include "base/CommandCodes.h"
#include "base/ScreenScale.h"
#include "base/Twips.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/ChordTypeLists.h"

namespace tonevane {

namespace {

constexpr int kIndentRole = Qt::UserRole + 1;
// Holds the value written to Subscript on a choice; a negative one marks an entry that cannot be
// chosen.
constexpr int kDataRole = Qt::UserRole;

}  // namespace

// Puts each top-level item directly before its children, two levels deep, which is as deep as
// FillOutline builds. A head with two children followed by a second head gives the indexes 0, 1, 2
// and 3.
void OutlineTree::Rebuild() {
    m_items.clear();
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_tree.topLevelItem(i);
        m_items.push_back(top);
        for (int k = 0; k < top->childCount(); ++k) m_items.push_back(top->child(k));
    }
}

int OutlineTree::IndexOf(const QTreeWidgetItem* item) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == item) return static_cast<int>(i);
    return -1;
}

bool OutlineTree::HasSubItems(int index) const { return m_items[index]->childCount() > 0; }

int OutlineTree::Indent(int index) const { return m_items[index]->data(0, kIndentRole).toInt(); }

int OutlineTree::ItemData(int index) const { return m_items[index]->data(0, kDataRole).toInt(); }

void OutlineTree::SetExpanded(int index, bool expanded) { m_items[index]->setExpanded(expanded); }

void OutlineTree::SetListIndex(int index) { m_tree.setCurrentItem(m_items[index]); }

ChordSelector::ChordSelector(AppContext& ctx, MainWindowPort& window, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ctx(ctx),
      m_window(window),
      m_outline(new QTreeWidget(this)),
      m_tree(*m_outline) {
    setObjectName("ChordSelector");
    setWindowTitle(QStringLiteral("Chord Selector"));
    const ScreenScale& scale = CurrentScreenScale();
    setFixedSize(scale.ScaleWidth(3780) / kTwipsPerPixel, scale.ScaleHeight(6180) / kTwipsPerPixel);
    m_outline->setObjectName("Outline1");
    m_outline->setGeometry(0, 0, scale.ScaleWidth(3735) / kTwipsPerPixel,
                           scale.ScaleHeight(6150) / kTwipsPerPixel);
    m_outline->setHeaderHidden(true);
    m_outline->setRootIsDecorated(true);
    QFont f = m_outline->font();
    // The size follows the screen but stops at 8 points: a font factor of 0.8 would give 7.2 and
    // is raised to 8.
    f.setPointSizeF(std::max(8.0, 9 * scale.FontFactor()));
    m_outline->setFont(f);

    FillOutline();
    // The selector floats beside the main window, which usually keeps the keyboard focus:
    // Escape there puts the selector away too (in the selector itself keyPressEvent does).
    if (parent) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), parent);
        m_escape->setContext(Qt::WindowShortcut);
        // Enabled only between the show and hide events, so that Escape keeps its other uses in
        // the main window the rest of the time.
        m_escape->setEnabled(false);
        connect(m_escape, &QShortcut::activated, this, [this] {
            if (isVisible()) Dismiss();
        });
    }
    connect(m_outline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        m_outline->setCurrentItem(item);
        Outline1_Click();
    });
    connect(m_outline, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        m_outline->setCurrentItem(item);
        Outline1_Click();
    });
}

void ChordSelector::FillOutline() {
    const ChordFiler& filer = m_ctx.Get<ChordFiler>();
    m_outline->clear();
    // Remembered so that Open can tell by the count that the types were read after this filling.
    m_filledTypes = filer.NumberChordTypes;
    m_lastShown = 0;
    // Clearing the tree deleted the items the list still points at, so the list is emptied here,
    // before the early return can leave it stale.
    m_tree.Rebuild();
    // Before the chord types are read there is nothing to choose.
    if (filer.NumberChordTypes <= 0) return;
    QTreeWidgetItem* head = nullptr;
    for (const ChordOutlineItem& entry : ChordSelectorOutline(filer)) {
        auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(entry.Text)});
        item->setData(0, kDataRole, static_cast<int>(entry.ItemData));
        item->setData(0, kIndentRole, static_cast<int>(entry.Indent));
        // An entry of indent 1 starts a new branch and later entries hang under it. A deeper entry
        // with no branch before it becomes a top-level item itself.
        if (entry.Indent != 1 && head) {
            head->addChild(item);
        } else {
            m_outline->addTopLevelItem(item);
            head = item;
        }
    }
    m_tree.Rebuild();
    for (int i = 0; i < m_tree.Count(); ++i) m_tree.SetExpanded(i, false);
}

void ChordSelector::Place(const QPoint& topLeft) { move(topLeft); }

void ChordSelector::Open() {
    if (isVisible()) {
        Dismiss();
        return;
    }
    if (m_filledTypes != m_ctx.Get<ChordFiler>().NumberChordTypes) FillOutline();
    m_ctx.Dispatcher().FloatingWindowState = kFloatSelectorOpen;
    show();
    raise();
    activateWindow();
    // Offscreen and on window managers that do not activate tool windows, fold it now.
    Activated();
}

void ChordSelector::Dismiss() {
    hide();
    m_window.RaiseChordTypePanel();
    m_ctx.Dispatcher().FloatingWindowState = kFloatNone;
}

void ChordSelector::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ChordSelector::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Activated();
    // Following the events rather than Open and Dismiss covers every way of hiding the window, a
    // choice included.
    if (m_escape && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_escape->setEnabled(event->type() == QEvent::Show);
    return QWidget::event(event);
}

void ChordSelector::Activated() {
    const int current = m_ctx.Get<ChordObject>().Subscript;
    // Open calls this and window activation may call it again; without the check the repeat would
    // refold branches the user has opened. After a refill there is no current item, so the outline
    // is folded anew even for the same type.
    if (current == m_lastShown && m_outline->currentItem()) return;
    if (m_tree.Count() > 0) OutlineListClass::ExpandList(true, m_tree, m_tree.Count() - 1, current);
    m_lastShown = current;
}

void ChordSelector::Outline1_Click() {
    QTreeWidgetItem* item = m_outline->currentItem();
    if (!item || item->data(0, kDataRole).toInt() < 0) return;
    TaskDispatcher& dispatcher = m_ctx.Dispatcher();
    // The type is stored, the window hidden and the floating state reset before the command runs,
    // so the task already finds the new Subscript and no open selector.
    m_ctx.Get<ChordObject>().Subscript =
        static_cast<std::int16_t>(item->data(0, kDataRole).toInt());
    hide();
    m_window.RaiseChordTypePanel();
    dispatcher.FloatingWindowState = kFloatNone;
    dispatcher.ExecCurrentTask(kCodeNewChord);
}

}  // namespace tonevane
