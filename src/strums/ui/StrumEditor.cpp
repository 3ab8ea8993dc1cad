/*
 * Paints a strum and passes mouse and key input to the controller, which holds the model; the
 * widget itself keeps view state such as the drag in progress, the blackened dots and the new dots
 * still waiting. The controller answers through the EditorShown, EditorChanged and EditorHidden
 * callbacks, which bring that state back in line with the model. Painting, hit testing and
 * dropping each build a fresh Geometry from the current size and scroll value, so they agree on
 * where things are. A drag runs from press through move to release, and the drop itself is sent
 * only on release.
 */
#include "strums/ui/StrumEditor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "base/StringTable.h"
#include "platform/RibbonButton.h"

namespace tonevane {

namespace {

const QColor kBackground(236, 236, 236);
const QColor kToolGrey(192, 192, 192);
const QColor kGridGreen(0, 255, 0);
const QColor kBarGrey(192, 192, 192);
const QColor kBarBlue(0, 0, 255);
const QColor kDotRed(255, 0, 0);
const QColor kDotYellow(255, 255, 0);
// Pixels of the strum panel's lines, from string 6 (top) down to string 1.
constexpr double kStringThickness[6] = {2, 2, 2, 3, 4, 5};

QString Q(const std::string& s) { return QString::fromStdString(s); }

QRectF Rect(const StrumEditorGeometry::Box& b) { return QRectF(b.left, b.top, b.width, b.height); }

}  // namespace

// The controls are built before SetView, because the view callbacks write to them. Mouse tracking
// is on so that moves arrive with no button held, which the hover read-outs need. The controller
// is held by reference and must outlive the widget.
StrumEditor::StrumEditor(StrumEditorController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller) {
    setObjectName("StrumEditor");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(Q(Text(334)));
    Build();
    m_controller.SetView(this);
    hide();
}

// Takes the widget out of the controller, which would otherwise keep a pointer to a destroyed
// view.
StrumEditor::~StrumEditor() { m_controller.SetView(nullptr); }

void StrumEditor::Build() {
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    Picture2->setAutoFillBackground(true);
    QPalette palette = Picture2->palette();
    palette.setColor(QPalette::Window, kToolGrey);
    Picture2->setPalette(palette);
    auto button = [this](const char* name, int text, int tip) {
        auto* b = new RibbonButton(Picture2);
        b->setObjectName(name);
        b->setText(Q(Text(text)));
        b->setToolTip(Q(Text(tip)));
        // Without focus of their own, the buttons leave the keyboard with the editor when clicked,
        // so the arrow keys and Delete still reach keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    SSCommand6 = button("SSCommand6", 350, 338);
    SSCommand1 = button("SSCommand1", 351, 348);
    SSCommand3 = button("SSCommand3", 352, 336);
    SSCommand4 = button("SSCommand4", 226, 337);
    auto* frame = new QLabel(Q(Text(353)), Picture2);
    frame->setObjectName("Frame1");
    Text1 = new QLineEdit(Picture2);
    Text1->setObjectName("Text1");
    Text1->setToolTip(Q(Text(339)));
    // 0 to 1 in tenths, as typed: "1", ".5", "0.5", "1.0".
    Text1->setValidator(new QRegularExpressionValidator(
        QRegularExpression(R"(^(0?(\.[0-9]?)?|1(\.0?)?)$)"), Text1));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    HScroll1->hide();

    connect(SSCommand6, &QAbstractButton::clicked, this,
            [this] { m_controller.NewStrumClicked(); });
    // The bar width is asked for at the moment of the click, so it fits the size the window has
    // then.
    connect(SSCommand1, &QAbstractButton::clicked, this,
            [this] { m_controller.AddIntervalClicked(Geometry().BarWidthUnits()); });
    connect(SSCommand3, &QAbstractButton::clicked, this, [this] { m_controller.AddPickClicked(); });
    connect(SSCommand4, &QAbstractButton::clicked, this, [this] { m_controller.DeleteSelected(); });
    // textEdited fires for typing but not for setText, so the text that EditorChanged writes is
    // not sent back as a new volume.
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_controller.VolumeTyped(text.toStdString()); });
    // A repaint is enough here, since Geometry reads the scroll value afresh each time.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { update(); });
}

void StrumEditor::SetStringLines(double string6TopPx, double spacingPx) {
    m_string6Top = string6TopPx;
    m_spacing = spacingPx;
    Arrange();
}

void StrumEditor::SetTwipsPerPixel(double twips) {
    // Arrange divides by this value, so zero and negative values are dropped and the previous one
    // stays.
    if (twips > 0) m_twipsPerPx = twips;
    Arrange();
}

void StrumEditor::SetLeftHanded(bool leftHanded) {
    m_leftHanded = leftHanded;
    Arrange();
}

StrumEditorGeometry StrumEditor::Geometry() const {
    StrumEditorFrame frame;
    frame.widthPx = width();
    frame.heightPx = height();
    frame.twipsPerPx = m_twipsPerPx;
    frame.toolPanel = Editing();
    frame.leftHanded = m_leftHanded;
    frame.string6TopPx = m_string6Top;
    frame.spacingPx = m_spacing;
    StrumEditorGeometry geometry(frame);
    // A hidden scroll bar may still hold a value, which must not shift a strum that fits the
    // window.
    if (HScroll1->isVisible()) geometry.SetScrollUnits(HScroll1->value());
    return geometry;
}

// Places the tool panel, its controls and the scroll bar from the current geometry. It has to run
// after any change of size, string lines, scale or handedness.
void StrumEditor::Arrange() {
    const StrumEditorGeometry g = Geometry();
    Picture2->setVisible(Editing());
    Picture2->setGeometry(QRectF(g.ToolPanelLeft(), 0, g.ToolPanelWidth(), height()).toRect());
    const int w = std::max(20, static_cast<int>(g.ToolPanelWidth()) - 12);
    // At 15 twips per pixel, 375 twips give a 25 pixel button; coarser scales stop at 18 so the
    // caption keeps some room.
    const int h = std::max(18, static_cast<int>(std::lround(375 / m_twipsPerPx)));
    int y = 8;
    for (QWidget* b : {static_cast<QWidget*>(SSCommand6), static_cast<QWidget*>(SSCommand1),
                       static_cast<QWidget*>(SSCommand3), static_cast<QWidget*>(SSCommand4)}) {
        b->setGeometry(6, y, w, h);
        y += h + 6;
    }
    // The caption label has no member of its own and is found by its object name, so that name
    // must match the one given in Build.
    if (QWidget* frame = Picture2->findChild<QWidget*>("Frame1")) frame->setGeometry(6, y, w, h);
    Text1->setGeometry(6, y + h, w, h);
    const int barHeight = HScroll1->sizeHint().height();
    HScroll1->setGeometry(
        QRectF(g.DrawLeft(), height() - barHeight, g.DrawRight() - g.DrawLeft(), barHeight)
            .toRect());
    UpdateScrollRange();
    update();
}

// Sizes the scroll bar by the furthest bar or pick, whichever is later, since a pick may stand
// beyond the last bar.
void StrumEditor::UpdateScrollRange() {
    const StrumEditorModel& model = m_controller.Model();
    double last = model.LastBar();
    for (const EditorPick& pick : model.Picks()) last = std::max(last, pick.Position);
    const double range = StrumEditorGeometry::ScrollRangeUnits(last);
    HScroll1->setVisible(range > 0 && m_controller.IsOpen());
    // The bar holds whole units, so the range is rounded up; rounding down could leave the last
    // fraction of a unit out of reach.
    HScroll1->setRange(0, static_cast<int>(std::ceil(range)));
    HScroll1->setPageStep(static_cast<int>(StrumEditorGeometry::kShownUnits));
    HScroll1->setSingleStep(48);
}

void StrumEditor::resizeEvent(QResizeEvent*) { Arrange(); }

// Starts from a clean view: no black dots, no waiting dots, no drag, scrolled to the start. When
// the controller is not in edit mode the widget is disabled, so it gets no mouse or keys, and it
// does not take the focus.
void StrumEditor::EditorShown() {
    m_black.assign(m_controller.Model().Picks().size(), false);
    m_newDots.clear();
    m_drag = Drag::None;
    HScroll1->setValue(0);
    setEnabled(Editing());
    Arrange();
    if (OnShown) OnShown(true);
    show();
    raise();
    if (Editing()) setFocus();
}

void StrumEditor::EditorChanged() {
    // Resizing keeps the flags of the dots that remain, by index, and starts added ones as not
    // black.
    m_black.resize(m_controller.Model().Picks().size(), false);
    SyncNewDots();
    const QString volume = Q(m_controller.VolumeText());
    // Writing the same text again would send the cursor to the end while the user is typing.
    if (Text1->text() != volume) Text1->setText(volume);
    const bool selected = m_controller.Model().SelectedItem() != EditorItem::None;
    SSCommand4->setEnabled(selected);
    SSCommand4->SetCaptionStyle(selected ? 2 : 3);
    UpdateScrollRange();
    update();
}

void StrumEditor::EditorHidden() {
    m_black.clear();
    m_newDots.clear();
    m_drag = Drag::None;
    hide();
    if (OnShown) OnShown(false);
}

void StrumEditor::SetPracticeActive(bool on) {
    if (OnPracticeActive) OnPracticeActive(on);
}

void StrumEditor::TutorialMessage(const std::string& text) {
    if (OnTutorial) OnTutorial(text);
}

// The player speaks of strum elements, while the flags are kept by dot, so the model translates
// first. An element that has no dot, or whose dot lies beyond the flags, is ignored, and an
// unchanged flag costs no repaint.
void StrumEditor::SetPickMarkerBlack(int element, bool black) {
    const int dot = m_controller.Model().DotOfElement(element);
    if (dot < 0 || dot >= static_cast<int>(m_black.size())) return;
    if (m_black[static_cast<std::size_t>(dot)] == black) return;
    m_black[static_cast<std::size_t>(dot)] = black;
    update();
}

// Brings the waiting dots in line with the controller's count. With 3 wanted and none held, three
// are placed; with 2 wanted and 3 held nothing happens here, because mouseReleaseEvent removes the
// dropped one; with 0 wanted all go. A rise in the count replaces the whole set, so dots already
// moved lose their places.
void StrumEditor::SyncNewDots() {
    const int wanted = m_controller.NewDots();
    if (wanted == 0) m_newDots.clear();
    // Fewer: a dot being taken in, which the drop removes itself.
    if (wanted <= static_cast<int>(m_newDots.size())) return;
    // A fresh Add Pick: the black dots appear at random beside the read-out.
    const StrumEditorGeometry g = Geometry();
    const QFontMetricsF metrics(font());
    const double readoutRight =
        g.DrawLeft() + 4 + metrics.horizontalAdvance(Q(m_controller.Readout()) + "  ");
    m_newDots.clear();
    QRandomGenerator* random = QRandomGenerator::global();
    for (int k = 0; k < wanted; ++k) {
        StrumEditorGeometry::Box box;
        box.width = g.DotWidth();
        box.height = g.DotHeight();
        // With a spacing of 36 pixels, each dot starts up to 36 pixels right of the read-out text
        // and up to 36 above the bottom edge.
        box.left = readoutRight + random->generateDouble() * m_spacing;
        box.top = height() - box.height - random->generateDouble() * m_spacing;
        m_newDots.push_back(box);
    }
}

// Draws from back to front: header, grid, strings, bars, dots, then the read-out and the waiting
// dots while editing. The item being dragged is drawn at the drag position instead of its place in
// the model, which stays as it was until the drop.
void StrumEditor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    const StrumEditorGeometry g = Geometry();
    const StrumEditorModel& model = m_controller.Model();
    const double dpr = devicePixelRatioF();
    // Snaps to whole device pixels so thin lines stay sharp on scaled screens: at a ratio of 2,
    // 10.3 becomes 10.5, which is device pixel 21.
    auto crisp = [dpr](double v) { return std::round(v * dpr) / dpr; };
    const QRectF area(g.DrawLeft(), 0, g.DrawRight() - g.DrawLeft(), height());

    // Header.
    const QFontMetricsF metrics(font());
    p.fillRect(QRectF(area.left(), 0, area.width(), metrics.height() + 2), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QPointF(area.left() + 4, metrics.ascent() + 1), Q(m_controller.Header()));

    p.save();
    // The clip keeps scrolled and dragged items inside the drawing area; it is lifted again before
    // the read-out and the waiting dots are drawn.
    p.setClipRect(area);
    // Grid, then strings.
    p.setPen(QPen(kGridGreen, 1));
    for (int i = 1; i <= 4 * StrumEditorGeometry::kGridLines; ++i) {
        const double x = g.GridX(i);
        // Stopping here relies on GridX rising with i.
        if (x > area.right()) break;
        if (x < area.left()) continue;
        p.drawLine(QPointF(crisp(x) + 0.5, g.StringY(6)), QPointF(crisp(x) + 0.5, g.StringY(1)));
    }
    for (int i = 0; i < 6; ++i) {
        // Index 0 is string 6, matching the order of kStringThickness.
        const double y = crisp(g.StringY(6 - i));
        p.fillRect(QRectF(area.left(), y, area.width(), kStringThickness[i]), Qt::black);
    }
    // Bars behind the dots.
    const bool barSelected = model.SelectedItem() == EditorItem::Bar;
    for (int i = 0; i < static_cast<int>(model.Bars().size()); ++i) {
        StrumEditorGeometry::Box box = g.BarBox(model.Bars()[static_cast<std::size_t>(i)]);
        // Only the left edge follows the mouse, as a bar moves along the strum and never up or
        // down.
        if (m_drag == Drag::Bar && m_dragIndex == i) box.left = m_dragX;
        const bool selected = barSelected && model.SelectedIndex() == i;
        p.fillRect(Rect(box), selected ? kBarBlue : kBarGrey);
    }
    // Dots.
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool pickSelected = model.SelectedItem() == EditorItem::Pick;
    for (int i = 0; i < static_cast<int>(model.Picks().size()); ++i) {
        const EditorPick& pick = model.Picks()[static_cast<std::size_t>(i)];
        StrumEditorGeometry::Box box = g.DotBox(pick.Position, pick.String);
        if (m_drag == Drag::Pick && m_dragIndex == i) {
            box.left = m_dragX;
            box.top = m_dragY;
        }
        QColor colour = kDotRed;
        // A sounding dot is black even when it is also selected, so the test for black comes
        // first.
        if (i < static_cast<int>(m_black.size()) && m_black[static_cast<std::size_t>(i)]) {
            colour = Qt::black;
        } else if (pickSelected && model.SelectedIndex() == i) {
            colour = kDotYellow;
        }
        p.setPen(QPen(colour == kDotYellow ? QColor(128, 96, 0) : colour.darker(140), 1));
        p.setBrush(colour);
        p.drawEllipse(Rect(box));
    }
    p.restore();

    if (!Editing()) return;
    // The read-out one label height below string 1, and the black dots waiting.
    p.setPen(Qt::black);
    p.drawText(QPointF(area.left() + 4, g.StringY(1) + 2 * metrics.height()),
               Q(m_controller.Readout()));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    for (int k = 0; k < static_cast<int>(m_newDots.size()); ++k) {
        StrumEditorGeometry::Box box = m_newDots[static_cast<std::size_t>(k)];
        if (m_drag == Drag::NewDot && m_dragIndex == k) {
            box.left = m_dragX;
            box.top = m_dragY;
        }
        p.drawEllipse(Rect(box));
    }
}

// Finds what lies under the mouse and starts a drag on it. Waiting dots are tried first, then
// picks, then bars, so a dot standing on a bar can still be grabbed. Picks and bars are also
// selected by the press; a waiting dot is not yet in the model, so there is nothing to select.
void StrumEditor::mousePressEvent(QMouseEvent* event) {
    if (!Editing() || event->button() != Qt::LeftButton) return;
    const StrumEditorGeometry g = Geometry();
    const double x = event->position().x(), y = event->position().y();
    const StrumEditorModel& model = m_controller.Model();
    StrumEditorGeometry::Box box;
    m_drag = Drag::None;
    // Searched backwards because later dots are painted over earlier ones, and the topmost should
    // be the one taken.
    for (int k = static_cast<int>(m_newDots.size()) - 1; k >= 0; --k) {
        if (m_newDots[static_cast<std::size_t>(k)].Contains(x, y)) {
            m_drag = Drag::NewDot;
            m_dragIndex = k;
            box = m_newDots[static_cast<std::size_t>(k)];
            break;
        }
    }
    if (m_drag == Drag::None) {
        if (const int i = g.PickAt(model.Picks(), x, y); i >= 0) {
            m_controller.SelectPick(i);
            const EditorPick& pick = model.Picks()[static_cast<std::size_t>(i)];
            m_drag = Drag::Pick;
            m_dragIndex = i;
            box = g.DotBox(pick.Position, pick.String);
        } else if (const int b = g.BarAt(model.Bars(), x, y); b >= 0) {
            m_controller.SelectBar(b);
            m_drag = Drag::Bar;
            m_dragIndex = b;
            box = g.BarBox(model.Bars()[static_cast<std::size_t>(b)]);
        }
    }
    if (m_drag == Drag::None) return;
    m_dragX = m_startX = box.left;
    m_dragY = m_startY = box.top;
    // Remembering where inside the box the press fell keeps the item from jumping. A press at x
    // 105 on a box starting at 100 stores 5, and a move to 130 then puts the box at 125.
    m_grabDx = x - box.left;
    m_grabDy = y - box.top;
    update();
}

void StrumEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!Editing()) return;
    const StrumEditorGeometry g = Geometry();
    const double x = event->position().x(), y = event->position().y();
    if (m_drag != Drag::None) {
        // Over the tool panel a dot stands at the start of the strum.
        m_dragX = std::max(g.DrawLeft(), x - m_grabDx);
        // A bar keeps its starting height, so in mouseReleaseEvent only sideways movement can
        // count as moving it.
        if (m_drag != Drag::Bar) m_dragY = y - m_grabDy;
        m_controller.ShowDragReadout(g.Units(m_dragX));
        return;
    }
    // With no drag under way, moving the mouse only updates the read-out and tooltip. Picks are
    // asked before bars, in the same order as a press.
    const StrumEditorModel& model = m_controller.Model();
    if (const int i = g.PickAt(model.Picks(), x, y); i >= 0) {
        m_controller.ShowPickReadout(i);
        setToolTip(Q(Text(335)));
    } else if (const int b = g.BarAt(model.Bars(), x, y); b >= 0) {
        m_controller.ShowBarReadout(b);
        setToolTip(Q(Text(333)));
    } else {
        setToolTip(Q(Text(334)));
    }
}

void StrumEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (!Editing() || event->button() != Qt::LeftButton || m_drag == Drag::None) return;
    const StrumEditorGeometry g = Geometry();
    const Drag drag = m_drag;
    const int index = m_dragIndex;
    // The drag ends before the controller is called, so a repaint caused by the drop already shows
    // the item at its place in the model.
    m_drag = Drag::None;
    const double units = g.Units(m_dragX);
    // The middle of the dot decides the string, not the mouse, which may hold the dot near its
    // edge.
    const int string = g.StringAt(m_dragY + g.DotHeight() / 2);
    // A plain click selects and must not count as a drop, which could shift the item through
    // rounding to units.
    const bool moved = m_dragX != m_startX || m_dragY != m_startY;
    if (drag == Drag::Pick && moved) {
        m_controller.DropPick(index, units, string);
    } else if (drag == Drag::Bar && moved) {
        m_controller.DropBar(index, units);
    } else if (drag == Drag::NewDot) {
        // The count before the drop shows afterwards whether the controller took the dot. If it
        // did not, the dot stays black where it was released.
        const int before = m_controller.NewDots();
        m_newDots[static_cast<std::size_t>(index)].left = m_dragX;
        m_newDots[static_cast<std::size_t>(index)].top = m_dragY;
        // Taken in: this black dot is now a red one.
        if (m_dragY + g.DotHeight() / 2 < g.StringY(1) + m_spacing / 2) {
            m_controller.DropNewDot(units, string);
            // The index is checked again because the drop may call EditorChanged, and SyncNewDots
            // empties the list once the count reaches 0.
            if (m_controller.NewDots() < before && index < static_cast<int>(m_newDots.size())) {
                m_newDots.erase(m_newDots.begin() + index);
            }
        }
    }
    update();
}

// Keys not handled here, and all keys outside edit mode, go to the base class so that parent
// widgets can still use them.
void StrumEditor::keyPressEvent(QKeyEvent* event) {
    if (!Editing()) return QWidget::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_Right:
            m_controller.Nudge(+1);
            break;
        case Qt::Key_Left:
            m_controller.Nudge(-1);
            break;
        case Qt::Key_Delete:
            m_controller.DeleteSelected();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace tonevane
