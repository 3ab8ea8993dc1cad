/*
 * Builds the strum panel's controls and keeps them in step with a controller that holds the
 * values. User input goes from widget signals to the controller, and the controller's state comes
 * back through OutlineRefilled and PanelChanged. While those two write to the widgets, m_showing
 * is set so that the resulting signals are not taken for user input. Sizes are kept in twips and
 * turned into pixels by Arrange on each resize. Detach cuts the link to the controller, after
 * which the panel stays hidden and idle unless its owner shows it.
 */
#include "strums/ui/StrumPanel.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <cmath>

#include "base/ScreenScale.h"
#include "base/StringTable.h"
#include "base/Twips.h"
#include "platform/Panel3D.h"
#include "platform/RibbonButton.h"

namespace tonevane {

namespace {

using Layout = StrumPanelController::Layout;

// These heights are in twips; Arrange scales them to pixels.
constexpr int kFrameHeight = 600;
constexpr int kButtonHeight = 450;
constexpr int kOutlineLeastHeight = 1200;
constexpr int kComboHeight = 330;
// The outline is the "green box" the tutorial tips speak of.
const QColor kOutlineGreen(170, 224, 170);
const QColor kStrumGreen(0, 155, 0);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Rows tall enough for their wrapped title. The tree's own size hint measures a row over the
// whole column, indentation included, and so keeps a long child title on one line and cuts it.
class WrappingRowDelegate : public QStyledItemDelegate {
  public:
    // The tree is also the delegate's parent and therefore deletes it, so the stored pointer does
    // not outlive the tree.
    explicit WrappingRowDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    // Measures the title at the width that is really left for it. With a 200 pixel viewport, an
    // indentation of 20 and a margin of 3, a child at depth 2 has 200 - 40 - 6 = 154 pixels. The
    // very tall rectangle lets the text wrap to as many lines as it needs, and the base size
    // remains the least height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int depth = 1;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) ++depth;
        const int margin = m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const int width = m_tree->viewport()->width() - depth * m_tree->indentation() - 2 * margin;
        // Before the tree has a usable width there is nothing to wrap to, so the base size stands.
        if (width <= 0) return size;
        const QRect text = option.fontMetrics.boundingRect(
            QRect(0, 0, width, 100000), Qt::TextWordWrap, index.data().toString());
        size.setHeight(std::max(size.height(), text.height() + 2));
        return size;
    }

  private:
    QTreeWidget* m_tree;
};

}  // namespace

// Build comes first because the calls that follow write to the widgets it creates. The panel then
// fills itself from the controller's present state instead of waiting for a change.
StrumPanel::StrumPanel(StrumPanelController& controller, QWidget* parent)
    : QWidget(parent), m_controller(&controller) {
    setObjectName("StrumPanel");
    Build();
    m_controller->SetView(this);
    OutlineRefilled();
    PanelChanged();
}

StrumPanel::~StrumPanel() { Detach(); }

// Lets go of the controller, and does nothing when called again, so the destructor may follow an
// earlier call. The signal handlers use m_controller without testing it, so their connections have
// to be cut once it is null; a late click or timer tick would otherwise go through a null pointer.
void StrumPanel::Detach() {
    if (!m_controller) return;
    m_controller->SetView(nullptr);
    m_controller = nullptr;
    Timer3.stop();
    for (QObject* sender : std::initializer_list<QObject*>{HScroll1, HScroll2, Outline1, Combo2,
                                                           SSCommand1, SSCommand2, SSCommand3})
        disconnect(sender, nullptr, this, nullptr);
    disconnect(&Timer3, nullptr, this, nullptr);
    hide();
}

void StrumPanel::Build() {
    Frame2 = new Panel3D(this);
    Frame2->setObjectName("Frame2");
    Frame2->SetFrameStyle(true);
    Frame2->SetCaption(Q(Text(213)));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setRange(StrumPanelController::kTempoMin, StrumPanelController::kTempoMax);
    HScroll1->setSingleStep(StrumPanelController::kTempoSmall);
    HScroll1->setPageStep(StrumPanelController::kTempoLarge);

    Frame1 = new Panel3D(this);
    Frame1->setObjectName("Frame1");
    Frame1->SetFrameStyle(true);
    Frame1->SetCaption(Q(Text(214)));
    HScroll2 = new QScrollBar(Qt::Horizontal, Frame1);
    HScroll2->setObjectName("HScroll2");
    // 128 at the left end, 1 at the right: moving right makes the picks quicker. The bar holds
    // the attack negated so that its arrows, page clicks and dragging all move the thumb towards
    // the mouse; an inverted appearance would leave the arrows and the trough pointing backwards.
    HScroll2->setRange(-StrumPanelController::kAttackLeft, -StrumPanelController::kAttackRight);
    HScroll2->setSingleStep(StrumPanelController::kAttackSmall);
    HScroll2->setPageStep(StrumPanelController::kAttackLarge);

    auto button = [this](RibbonButton*& b, const char* name, int text) {
        b = new RibbonButton(this);
        b->setObjectName(name);
        b->setText(Q(Text(text)));
        b->SetBold(true);
    };
    button(SSCommand3, "SSCommand3", 124);
    SSCommand3->SetCaptionColour(kStrumGreen);
    SSCommand3->setFocusPolicy(Qt::StrongFocus);
    button(SSCommand2, "SSCommand2", 200);
    button(SSCommand1, "SSCommand1", 201);

    Frame3 = new Panel3D(this);
    Frame3->setObjectName("Frame3");
    Frame3->SetFrameStyle(true);
    Frame3->SetCaption(Q(Text(215)));
    Outline1 = new QTreeWidget(Frame3);
    Outline1->setObjectName("Outline1");
    Outline1->setHeaderHidden(true);
    Outline1->setColumnCount(1);
    Outline1->setRootIsDecorated(true);
    Outline1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long titles ("4/4 Country boom-chick") wrap onto a second line instead of being cut.
    Outline1->setUniformRowHeights(false);
    Outline1->setWordWrap(true);
    Outline1->setTextElideMode(Qt::ElideNone);
    Outline1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Outline1->header()->setStretchLastSection(true);
    Outline1->setItemDelegate(new WrappingRowDelegate(Outline1));
    QPalette pal = Outline1->palette();
    pal.setColor(QPalette::Base, kOutlineGreen);
    pal.setColor(QPalette::Text, Qt::black);
    Outline1->setPalette(pal);

    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    // The controller is told the index of the chosen item, so the order of these entries matters.
    for (int text : {33, 34, 361, 362}) Combo2->addItem(Q(Text(text)));

    Timer3.setInterval(1);
    // Single shot: after each tick the timer rests until Timer3Changed(true) starts it again.
    Timer3.setSingleShot(true);

    // Without the m_showing test, setting the bar from PanelChanged would report the value back to
    // the controller as if the user had moved it.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_showing) m_controller->SetHScroll1(v);
    });
    // Undoes the negation of the range: a thumb at -64 means attack 64.
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_showing) m_controller->SetHScroll2(-v);
    });
    // Following the current item covers the keyboard as well as the mouse. The item carries its
    // outline position, which is handed over before the click is reported. The item is null when
    // nothing is current, as when the tree is emptied.
    connect(Outline1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                if (m_showing || !item) return;
                m_controller->SelectOutline(item->data(0, Qt::UserRole).toInt());
                m_controller->Outline1_Click();
            });
    // activated is sent for a choice by the user, including picking the same entry again, and not
    // for setCurrentIndex.
    connect(Combo2, &QComboBox::activated, this, [this](int item) {
        if (!m_showing) m_controller->SetCombo2(item);
    });
    connect(SSCommand1, &QAbstractButton::clicked, this,
            [this] { m_controller->SSCommand1_Click(); });
    connect(SSCommand2, &QAbstractButton::clicked, this,
            [this] { m_controller->SSCommand2_Click(); });
    connect(SSCommand3, &QAbstractButton::clicked, this,
            [this] { m_controller->SSCommand3_Click(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { m_controller->Timer3_Timer(); });
    // This button gets no entry in the tip list, so its filter is installed here, for the number
    // keys.
    SSCommand3->installEventFilter(this);

    Tip(Outline1, 105);
    Tip(Frame1, 103);
    Tip(HScroll2, 103);
    Tip(Frame2, 104);
    Tip(HScroll1, 104);
    Tip(SSCommand1, 79);
    Tip(SSCommand2, 330);
}

// Registers a widget for the tip shown when the mouse enters it. In a scroll area the mouse is
// mostly over the viewport, a widget of its own, so that is watched too.
void StrumPanel::Tip(QWidget* w, int text) {
    m_tips.emplace_back(w, text);
    w->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        area->viewport()->installEventFilter(this);
}

// Handles the number keys on the strum button and the tips. A digit from 1 to 6 is consumed here,
// so the button does not see it; the 3 key arrives as code 51. Entering a widget only shows its
// tip, and the event still goes on to the widget.
bool StrumPanel::eventFilter(QObject* watched, QEvent* event) {
    if (m_controller && watched == SSCommand3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key >= Qt::Key_1 && key <= Qt::Key_6) {
            // Key codes 49..54, as the digits have always been known to the panel.
            m_controller->SSCommand3_KeyDown(key - Qt::Key_1 + 49);
            return true;
        }
    }
    // m_tip is optional; with none set, the list is not searched.
    if (event->type() == QEvent::Enter && m_tip) {
        for (const auto& [w, text] : m_tips) {
            if (watched == w || (qobject_cast<QAbstractScrollArea*>(w) &&
                                 watched == static_cast<QAbstractScrollArea*>(w)->viewport())) {
                m_tip(Text(text));
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Controls are addressed by name; the index is ignored, and so is a name not listed here.
void StrumPanel::SetCaption(const std::string& control, int, const std::string& text) {
    const QString caption = Q(text);
    if (control == "Frame1")
        Frame1->SetCaption(caption);
    else if (control == "Frame2")
        Frame2->SetCaption(caption);
    else if (control == "Frame3")
        Frame3->SetCaption(caption);
    else if (control == "SSCommand1")
        SSCommand1->setText(caption);
    else if (control == "SSCommand2")
        SSCommand2->setText(caption);
    else if (control == "SSCommand3")
        SSCommand3->setText(caption);
}

void StrumPanel::SetStrumCaption(const QString& text, const QColor& colour) {
    SSCommand3->setText(text);
    // The player names pure green; on the light button face it is darkened as on the main
    // window's Strum button, so both Strum captions look alike and can be read.
    SSCommand3->SetCaptionColour(colour == QColor(0, 255, 0) ? kStrumGreen : colour);
}

void StrumPanel::EnableStrumButton(bool enabled, int style) {
    SSCommand3->setEnabled(enabled);
    SSCommand3->SetCaptionStyle(style);
}

// Gives null for a position outside the filled rows, which callers must expect: the outline may
// have nothing selected.
QTreeWidgetItem* StrumPanel::OutlineItem(int position) const {
    if (position < 0 || position >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<std::size_t>(position)];
}

// Rebuilds the tree from the outline. The tree has two levels: rows with indent 1 or less become
// headings, and deeper rows go under the latest heading, whatever their depth. Indents 1, 2, 3, 1,
// 2 give a heading with two children, then one with one child.
void StrumPanel::OutlineRefilled() {
    if (!m_controller) return;
    // Emptying the tree changes the current item, which must not reach the controller as a
    // selection.
    m_showing = true;
    Outline1->clear();
    m_items.clear();
    QTreeWidgetItem* head = nullptr;
    const StrumOutline& outline = m_controller->Outline();
    for (int p = 0; p < outline.ListCount(); ++p) {
        QTreeWidgetItem* item;
        // A deep row that comes before any heading has no parent to go under, so it becomes a
        // heading itself.
        if (outline.Indent(p) <= 1 || !head) {
            item = new QTreeWidgetItem(Outline1);
            head = item;
        } else {
            item = new QTreeWidgetItem(head);
        }
        item->setText(0, Q(outline.List(p)));
        item->setData(0, Qt::UserRole, p);
        // One item is added per outline row in order, so the index in m_items equals the outline
        // position that OutlineItem looks up.
        m_items.push_back(item);
    }
    // PanelChanged sets and clears the flag itself, then marks the selected row again, since
    // clearing the tree lost it.
    m_showing = false;
    PanelChanged();
}

// Copies the controller's state into the widgets. m_showing stays set until the end, as nearly
// every call here can raise a signal.
void StrumPanel::PanelChanged() {
    if (!m_controller) return;
    m_showing = true;
    HScroll1->setValue(m_controller->HScroll1());
    HScroll2->setValue(-m_controller->HScroll2());
    Combo2->setCurrentIndex(m_controller->Combo2());
    if (QTreeWidgetItem* item = OutlineItem(m_controller->Outline().ListIndex())) {
        // A row under a closed heading cannot be seen, so the heading is opened before scrolling
        // to it.
        if (item->parent()) item->parent()->setExpanded(true);
        Outline1->setCurrentItem(item);
        Outline1->scrollToItem(item);
    } else {
        Outline1->setCurrentItem(nullptr);
    }
    const bool customising = m_controller->State() == StrumPanelState::Customising;
    Frame3->setVisible(!customising);
    Combo2->setVisible(!customising);
    SSCommand1->setText(Q(m_controller->CancelCaption()));
    SSCommand2->setText(Q(m_controller->OKCaption()));
    m_showing = false;
}

void StrumPanel::Timer3Changed(bool enabled) {
    if (enabled) {
        // Starting a timer that is already running begins its wait anew, so several calls in quick
        // succession give one tick.
        Timer3.start();
    } else {
        Timer3.stop();
    }
}

void StrumPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

// Places everything for the current size and screen scale: tempo, attack and the buttons in the
// left column, the outline and Combo2 in the right. Scroll bars and the tree are positioned inside
// their frames, while frames and buttons are positioned in the panel.
void StrumPanel::Arrange() {
    const double s = CurrentScreenScale().X();
    auto px = [s](double twips) {
        return static_cast<int>(std::lround(twips / kTwipsPerPixel * s));
    };
    // Positions are from the panel's own left edge, which sits at the string strip's edge.
    const int left = px(Layout::margin);
    const int width = px(Layout::columnWidth);
    const int frameH = px(kFrameHeight);
    const int pad = px(90), captionH = px(240);
    Frame2->setGeometry(left, 0, width, frameH);
    HScroll1->setGeometry(pad, captionH, width - 2 * pad, frameH - captionH - pad);
    Frame1->setGeometry(left, px(660), width, frameH);
    HScroll2->setGeometry(pad, captionH, width - 2 * pad, frameH - captionH - pad);
    SSCommand3->setGeometry(left, px(1350), width, px(kButtonHeight));
    SSCommand2->setGeometry(left, px(1890), width, px(kButtonHeight));
    SSCommand1->setGeometry(left, px(2430), width, px(kButtonHeight));
    const int right = px(Layout::margin + Layout::columnWidth + Layout::gap);
    const int rightW = px(Layout::frame3Width);
    // The outline takes what height the panel has, leaving room for Combo2 beneath it.
    const int comboH = std::max(px(kComboHeight), Combo2->sizeHint().height());
    // Of the 150 twips held back, 90 are the gap above Combo2 and about 60 stay free below it. In
    // a very low panel the outline keeps its least height, and Combo2 may then reach past the
    // bottom edge.
    const int outlineH = std::max(px(kOutlineLeastHeight), height() - comboH - px(150));
    Frame3->setGeometry(right, 0, rightW, outlineH);
    Outline1->setGeometry(pad, captionH, rightW - 2 * pad, outlineH - captionH - pad);
    Outline1->doItemsLayout();  // the rows' wrapped heights follow the new width
    Combo2->setGeometry(right, outlineH + px(90), rightW, comboH);
    QFont f = font();
    // The point size follows the screen scale too, so the text grows along with the controls
    // around it.
    f.setPointSizeF(8.25 * CurrentScreenScale().FontFactor());
    for (QWidget* w : std::initializer_list<QWidget*>{Outline1, Combo2, Frame1, Frame2, Frame3})
        w->setFont(f);
    QFont bold = f;
    bold.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{SSCommand1, SSCommand2, SSCommand3})
        w->setFont(bold);
}

}  // namespace tonevane
