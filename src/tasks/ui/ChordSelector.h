#pragma once

// The chord selector: a small always-on-top tool window with every chord type as a folding
// outline. A click chooses that type for the current task and closes the window; opened
// again, it shows the current type selected with its branch open.

#include <QShortcut>
#include <QTreeWidget>
#include <QWidget>
#include <vector>

#include "frame/AppContext.h"
#include "frame/MainWindowPort.h"
#include "tasks/OutlineListClass.h"

namespace tonevane {

// The tree widget seen as the outline of ExpandList: items in their list order.
class OutlineTree : public OutlineItems {
  public:
    explicit OutlineTree(QTreeWidget& tree) : m_tree(tree) {}
    void Rebuild();  // after the tree's items changed
    int Count() const { return static_cast<int>(m_items.size()); }
    QTreeWidgetItem* Item(int index) const { return m_items[index]; }
    int IndexOf(const QTreeWidgetItem* item) const;

    bool HasSubItems(int index) const override;
    int Indent(int index) const override;
    int ItemData(int index) const override;
    void SetExpanded(int index, bool expanded) override;
    void SetListIndex(int index) override;

  private:
    QTreeWidget& m_tree;
    std::vector<QTreeWidgetItem*> m_items;
};

class ChordSelector : public QWidget {
    Q_OBJECT
  public:
    // Fills the outline from the chord types of ctx; windows raises the chord-type panel
    // again after a choice.
    ChordSelector(AppContext& ctx, MainWindowPort& window, QWidget* parent = nullptr);

    QTreeWidget* Outline1() const { return m_outline; }
    OutlineTree& Tree() { return m_tree; }

    // Fills the outline from the chord types (start-up's chord-type reading); Open fills it
    // when the types were read after the window was made.
    void FillOutline();
    // Places the window: left at the eleventh root button, top at the tutorial panel area
    // (global screen coordinates).
    void Place(const QPoint& topLeft);
    // The chord-type panel's click: shown (floating-window state 5), folded to the current type.
    // A click while it is open puts it away, as Escape does.
    void Open();
    // Hides it without a choice: the panel looks raised again, no floating window.
    void Dismiss();
    // Chooses the selected item's chord type for the current task (also used by the tour).
    void Outline1_Click();

    int LastShownType() const { return m_lastShown; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Activated();

    AppContext& m_ctx;
    MainWindowPort& m_window;
    QTreeWidget* m_outline;
    OutlineTree m_tree;
    int m_lastShown = 0;
    int m_filledTypes = -1;
    // Escape in the main window, while the selector is shown.
    QShortcut* m_escape = nullptr;
};

}  // namespace tonevane
