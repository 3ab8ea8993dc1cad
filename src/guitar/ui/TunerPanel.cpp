/*
 * Builds the tuner's controls, scales them to the panel's width and passes the user's actions on
 * to TunerControls. The constructor creates and connects the controls, then lays them out; a
 * resize or a new picture lays them out again. The panel also watches its controls for the pointer
 * entering and sends the matching tip to the tip handler. Both receivers may be absent, so each
 * use tests for them first.
 */
#include "guitar/ui/TunerPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/Twips.h"
#include "guidance/ControlTips.h"
#include "guitar/TunerControls.h"
#include "music/TuningPresets.h"
#include "platform/Panel3D.h"
#include "platform/RibbonButton.h"

namespace tonevane {

namespace {

constexpr double kDesignWidth = 2700.0;  // twips

}  // namespace

// Each control has a Qt parent, which deletes it, so the member pointers own nothing. LayOut comes
// last because it uses all of the controls.
TunerPanel::TunerPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("TunerPanel");
    auto frame = [this](const char* name) {
        auto* p = new Panel3D(this);
        p->setObjectName(name);
        p->SetFrameStyle(true);
        p->SetOuterBevel(Panel3D::Bevel::Inset);
        p->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
        return p;
    };
    Frame3d2 = frame("Frame3d2");
    Frame3d6 = frame("Frame3d6");
    SSFrame1 = frame("SSFrame1");

    Combo1 = new QComboBox(Frame3d2);
    Combo1->setObjectName("Combo1");
    // A user's pick is a click, also of the entry already shown.
    connect(Combo1, &QComboBox::activated, this, [this](int) {
        // The pointer is read when the signal fires, so SetControls may come later or change the
        // receiver without new connections.
        if (m_controls) m_controls->Combo1Click();
    });

    Panel3d2 = new Panel3D(Frame3d6);
    Panel3d2->setObjectName("Panel3d2");
    Panel3d2->SetOuterBevel(Panel3D::Bevel::Inset);
    Panel3d2->SetBackColour(QColor(255, 255, 255));
    Spin1 = new SpinButton(Frame3d6);
    Spin1->setObjectName("Spin1");
    Spin1->SetHorizontal(true);
    connect(Spin1, &SpinButton::SpinDown, this, [this] {
        if (m_controls) m_controls->Spin1SpinDown();
    });
    connect(Spin1, &SpinButton::SpinUp, this, [this] {
        if (m_controls) m_controls->Spin1SpinUp();
    });

    Panel3D7 = new Panel3D(SSFrame1);
    Panel3D7->setObjectName("Panel3D7");
    Panel3D7->SetOuterBevel(Panel3D::Bevel::Inset);
    Panel3D7->SetBackColour(QColor(255, 255, 255));
    Panel3D7->SetFloodColour(QColor(0, 0, 200));
    Panel3D7->SetFloodPercent(75);
    Spin2 = new SpinButton(SSFrame1);
    Spin2->setObjectName("Spin2");
    Spin2->SetHorizontal(false);
    connect(Spin2, &SpinButton::SpinDown, this, [this] {
        if (m_controls) m_controls->Spin2SpinDown();
    });
    connect(Spin2, &SpinButton::SpinUp, this, [this] {
        if (m_controls) m_controls->Spin2SpinUp();
    });

    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setAlignment(Qt::AlignCenter);

    Command3D6 = new RibbonButton(this);
    Command3D6->setObjectName("Command3D6");
    Command3D6->setText("OK");
    connect(Command3D6, &QAbstractButton::clicked, this, [this] {
        if (m_controls) m_controls->Finish();
    });

    // An Enter event goes to the control under the pointer, not to the panel, so each one has to
    // be watched.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame3d2, Combo1, Frame3d6, Panel3d2, Spin1, SSFrame1,
                                         Panel3D7, Spin2, Image2, Command3D6})
        w->installEventFilter(this);
    LayOut();
}

void TunerPanel::FillTuningTypes() {
    Combo1->clear();
    for (const std::string& text : TuningTypeList()) Combo1->addItem(QString::fromStdString(text));
    // Adding the first entry to an empty combo box selects it; this undoes that, and ListIndex
    // then returns -1.
    Combo1->setCurrentIndex(-1);
}

void TunerPanel::SetListIndex(int index) {
    {
        // Keeps Combo1's change signals from other listeners. The block ends before the click
        // handling, which runs once per call, even for the index already set.
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(index);
    }
    if (m_controls) m_controls->Combo1Click();
}

int TunerPanel::ListIndex() const { return Combo1->currentIndex(); }

// Any index outside the list, including the -1 of no selection, gives an empty text.
std::string TunerPanel::ListText(int index) const {
    if (index < 0 || index >= Combo1->count()) return {};
    return Combo1->itemText(index).toStdString();
}

void TunerPanel::SetPicture(const QPixmap& picture) {
    // The unscaled original is kept, so repeated resizing does not blur the picture step by step.
    m_picture = picture;
    LayOut();
}

void TunerPanel::resizeEvent(QResizeEvent*) { LayOut(); }

void TunerPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintRaisedFace(p, rect());
}

// Acts only on Enter and passes the event on, so the controls behave as usual. Image2 is the one
// watched control without a branch of its own and gets the Picture5 tip.
bool TunerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && m_tip) {
        std::string tip;
        if (watched == Frame3d2 || watched == Combo1)
            tip = ControlTip(TipControl::Frame3d2);
        else if (watched == Frame3d6 || watched == Spin1)
            tip = ControlTip(TipControl::Frame3d6);
        else if (watched == Panel3d2)
            tip = ControlTip(TipControl::Panel3d2);
        else if (watched == SSFrame1 || watched == Spin2 || watched == Panel3D7)
            tip = ControlTip(TipControl::SSFrame1);
        else if (watched == Command3D6)
            tip = ControlTip(TipControl::Command3D6);
        else
            tip = ControlTip(TipControl::Picture5);
        m_tip(tip);
    }
    return QWidget::eventFilter(watched, event);
}

void TunerPanel::LayOut() {
    // Everything is placed in design twips, scaled to the width the main window gives us.
    const double f = std::max(0.3, width() / TwipsToPixels(kDesignWidth));
    // Where 2700 twips are 180 pixels, a panel 270 wide gives a factor of 1.5, and 90 twips become
    // 9 pixels. The lower limit of 0.3 keeps font sizes above zero in a very narrow panel.
    auto px = [f](double twips) { return int(std::lround(TwipsToPixels(twips) * f)); };
    // Positions are relative to the control's parent, so those of Combo1 count from the corner of
    // Frame3d2.
    auto place = [&](QWidget* w, double l, double t, double wd, double h) {
        w->setGeometry(px(l), px(t), std::max(1, px(wd)), std::max(1, px(h)));
    };
    const double fontPoints = 7.5 * f;
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3d2, Frame3d6, SSFrame1})
        w->setFont(ArialFont(fontPoints, true));
    Combo1->setFont(ArialFont(8.0 * f, false));
    Panel3d2->setFont(ArialFont(8.0 * f, true));
    Command3D6->setFont(ArialFont(9.0 * f, true));

    // The frames are 2520 wide with margins of 90, which makes 2700. Each is 900 high with a gap
    // of 120, so they start at 120, 1140 and 2160, and the picture's area starts at 3180; a
    // changed height has to be carried through all of these.
    place(Frame3d2, 90, 120, 2520, 900);
    place(Combo1, 120, 390, 2280, 390);
    place(Frame3d6, 90, 1140, 2520, 900);
    place(Panel3d2, 120, 390, 1560, 390);
    place(Spin1, 1770, 390, 630, 390);
    place(SSFrame1, 90, 2160, 2520, 900);
    place(Panel3D7, 120, 420, 1560, 330);
    place(Spin2, 1770, 330, 390, 480);

    // The picture and the finish button share what height is left.
    const int top = px(3180);
    const int buttonHeight = px(480);
    // In a low panel the button stays below the frames and runs past the lower edge rather than
    // covering them.
    const int bottom = std::max(top + buttonHeight, height() - px(120));
    Command3D6->setGeometry(px(540), bottom - buttonHeight, px(1620), buttonHeight);
    // The picture gives way first. At 15 twips per pixel, factor 1 and height 300, the top is 212
    // and the bottom 292, which leaves 292 - 32 - 8 - 212 = 40 pixels for it.
    const int imageHeight = std::max(0, bottom - buttonHeight - px(120) - top);
    const int side = std::min(imageHeight, px(1200));
    Image2->setGeometry((width() - side) / 2, top + (imageHeight - side) / 2, side, side);
    if (!m_picture.isNull() && side > 0) {
        // Scaled to device pixels and then marked with the ratio: a side of 40 at ratio 2 gives up
        // to 80 pixels, shown at 40.
        const qreal dpr = devicePixelRatioF();
        QPixmap scaled = m_picture.scaled(QSize(side, side) * dpr, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(dpr);
        Image2->setPixmap(scaled);
    }
}

}  // namespace tonevane
