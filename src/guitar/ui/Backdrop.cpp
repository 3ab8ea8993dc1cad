/*
 * Lets the user try out a guitar size, a hand and a background, and hands the result to the
 * program only on OK. The controls write into m_choices, and the previews are drawn from m_choices
 * and the scroll bar. Build must run before Load, because Load fills widgets that Build creates
 * and sizes. While m_loaded is false, changes made by code to the controls are not taken as the
 * user's choices. OK, Cancel and Escape all leave through Finish, which reports the closing once.
 * The program is reached only through the BackdropActions callbacks, each tested before it is
 * called.
 */
#include "guitar/ui/Backdrop.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

#include "base/Dialogs.h"
#include "base/ErrorClass.h"
#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "guitar/ui/GuitarGraphics.h"
#include "platform/DialogLayout.h"
#include "platform/ScreenScaling.h"
#include "platform/Surface.h"

namespace tonevane {

namespace {

// The file dialog offers the classic bitmaps first, then every picture the guitar can show.
constexpr char kPictureFilter[] =
    "Pictures(*.bmp)|*.bmp|All pictures(*.bmp;*.png;*.jpg;*.jpeg)|*.bmp;*.png;*.jpg;*.jpeg";
constexpr long kPictureDialogFlags = kFileMustExist | kFileNoChangeDir | kFileHideReadOnly;  // 4108

}  // namespace

Backdrop::Backdrop(const GuitarLook& current, const QString& guitarName, BackdropActions actions,
                   QWidget* parent, const QPixmap& buttonPicture)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_choices(current),
      m_guitarName(guitarName),
      m_actions(std::move(actions)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setObjectName("Backdrop");
    setWindowTitle("Background Control");
    Build(buttonPicture);
    Load();
}

Backdrop::~Backdrop() = default;

void Backdrop::Build(const QPixmap& buttonPicture) {
    PlaceTwips(this, 0, 0, 5325, 3150);

    m_frame2 = new QGroupBox(TextQ(206), this);
    m_frame2->setObjectName("Frame2");
    PlaceTwips(m_frame2, 180, 150, 2745, 915);
    m_option4 = new QRadioButton(TextQ(208), m_frame2);
    m_option4->setObjectName("Option4");
    PlaceTwips(m_option4, 150, 270, 1250, 300);
    m_option5 = new QRadioButton(TextQ(207), m_frame2);
    m_option5->setObjectName("Option5");
    PlaceTwips(m_option5, 150, 570, 1250, 300);
    m_option4->setChecked(true);
    m_ssCommand3 = new QPushButton(TextQ(209), m_frame2);
    m_ssCommand3->setObjectName("SSCommand3");
    PlaceTwips(m_ssCommand3, 1500, 330, 1100, 420);

    m_shape1 = new QFrame(this);
    m_shape1->setObjectName("Shape1");
    PlaceTwips(m_shape1, 180, 1170, 2745, 1230);
    // Image1 lies over Shape1 with a margin of 90 twips at the sides (270 - 180) and 60 at top and
    // bottom (1230 - 1170), so the colour sample stays visible around a picture and shows through
    // when the label is empty.
    m_image1 = new QLabel(this);
    m_image1->setObjectName("Image1");
    PlaceTwips(m_image1, 270, 1230, 2565, 1110);
    m_image1->setScaledContents(true);

    m_frame1 = new QGroupBox(TextQ(210), this);
    m_frame1->setObjectName("Frame1");
    PlaceTwips(m_frame1, 3150, 150, 1995, 795);
    m_hscroll1 = new QScrollBar(Qt::Horizontal, m_frame1);
    m_hscroll1->setObjectName("HScroll1");
    PlaceTwips(m_hscroll1, 120, 300, 1335, 255);
    m_hscroll1->setRange(BackdropChoices::kLeastBar, BackdropChoices::kMostBar);
    m_hscroll1->setSingleStep(10);
    m_hscroll1->setPageStep(50);
    m_sizeValue = new QLabel(m_frame1);
    m_sizeValue->setObjectName("SizeValue");
    m_sizeValue->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_sizeValue, 1500, 270, 420, 315);

    m_frame3 = new QGroupBox(TextQ(211), this);
    m_frame3->setObjectName("Frame3");
    PlaceTwips(m_frame3, 3150, 1050, 1995, 1350);
    m_option7 = new QRadioButton(TextQ(251), m_frame3);
    m_option7->setObjectName("Option7");
    PlaceTwips(m_option7, 150, 270, 850, 300);
    m_option8 = new QRadioButton(TextQ(252), m_frame3);
    m_option8->setObjectName("Option8");
    PlaceTwips(m_option8, 1050, 270, 850, 300);
    m_image3 = new QLabel(m_frame3);
    m_image3->setObjectName("Image3");
    m_image3->setScaledContents(true);
    // Only the size counts here: SizeGuitarPreview moves the label to its real place.
    PlaceTwips(m_image3, 0, 0, 500, 200);

    auto* picture1 = new QFrame(this);
    picture1->setObjectName("Picture1");
    picture1->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(picture1, 0, 2520, 5325, 630);
    auto* image2 = new QLabel(picture1);
    image2->setObjectName("Image2");
    PlaceTwips(image2, 120, 60, 510, 510);
    image2->setScaledContents(true);
    if (!buttonPicture.isNull()) image2->setPixmap(buttonPicture);
    m_defaults = new QPushButton("Defaults", picture1);
    m_defaults->setObjectName("Defaults");
    PlaceTwips(m_defaults, 1320, 105, 1110, 420);
    m_ssCommand1 = new QPushButton(TextQ(201), picture1);
    m_ssCommand1->setObjectName("SSCommand1");
    PlaceTwips(m_ssCommand1, 2640, 105, 1110, 420);
    m_ssCommand2 = new QPushButton(TextQ(200), picture1);
    m_ssCommand2->setObjectName("SSCommand2");
    PlaceTwips(m_ssCommand2, 3960, 105, 1110, 420);
    m_ssCommand2->setDefault(true);

    SetTip(m_frame1, 82, 0);
    SetTip(m_frame2, 83, 0);
    SetTip(m_frame3, 84, 0);
    SetTip(m_option7, 81, 0);
    SetTip(m_option8, 81, 0);
    SetTip(m_ssCommand1, 79, 0);
    SetTip(m_ssCommand2, 85, 0);
    SetTip(m_ssCommand3, 86, 0);
    // This loop has to follow the SetTip calls, since a widget whose tip is still 0 gets no event
    // filter and would never show its tip.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (TipOf(w) != 0) w->installEventFilter(this);
    }

    // Connected after setRange, so a value change caused by setting the range reaches no handler.
    // During loading the bar still resizes the preview but does not write back to m_choices.
    connect(m_hscroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_loaded) m_choices.MoveBar(value);
        SizeGuitarPreview();
    });
    // The hand options use clicked and not toggled: setChecked from code does not emit clicked, so
    // only a real click starts the stored chord check and its message.
    connect(m_option7, &QRadioButton::clicked, this, [this] { HandClicked(1); });
    connect(m_option8, &QRadioButton::clicked, this, [this] { HandClicked(-1); });
    connect(m_ssCommand3, &QPushButton::clicked, this, [this] { SelectClicked(); });
    connect(m_ssCommand2, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(m_ssCommand1, &QPushButton::clicked, this, [this] { Finish(); });
    connect(m_defaults, &QPushButton::clicked, this, [this] { DefaultsClicked(); });

    // The form is scaled and fixed first, then its controls. Image3's size is read only after
    // that, because SizeGuitarPreview multiplies this scaled size; read earlier, it would be the
    // unscaled one.
    ResizeForm(this);
    setFixedSize(size());
    ResizeControlsOn(this);
    m_previewDesign = m_image3->size();
    for (QGroupBox* frame : {m_frame1, m_frame2, m_frame3}) FitCaption(frame);
}

// Build has already ticked Option4 (colour), so only a saved picture needs a switch to Option5.
// That switch happens even when the picture cannot be loaded; the preview then just stays empty.
void Backdrop::Load() {
    m_loaded = false;
    const GuitarLook& chosen = m_choices.Chosen();
    if (!chosen.picture.empty()) {
        QImage image;
        if (LoadPicture(QString::fromStdString(chosen.picture), image))
            m_image1->setPixmap(QPixmap::fromImage(image));
        m_option5->setChecked(true);
    }
    ShowChosen();
    m_loaded = true;
}

// Puts every control at the chosen look; the previews follow.
void Backdrop::ShowChosen() {
    // The previous state is restored at the end, because Load calls this with m_loaded false and
    // must keep it so, while the later callers need it true again.
    const bool wasLoaded = m_loaded;
    m_loaded = false;
    const GuitarLook& chosen = m_choices.Chosen();
    ShowColour();
    if (chosen.picture.empty()) m_image1->clear();
    m_hscroll1->setValue(m_choices.BarValue());
    // Called directly because setValue emits nothing when the bar already stands at that value, as
    // it may on the first load.
    SizeGuitarPreview();
    (chosen.hand == 1 ? m_option7 : m_option8)->setChecked(true);
    ShowGuitarPreview(chosen.hand);
    m_loaded = wasLoaded;
}

// The style sheet selects by object name, so it takes effect only while Build names the frame
// "Shape1".
void Backdrop::ShowColour() {
    const QColor colour = ToQColor(m_choices.Chosen().colour);
    m_shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: %1; border: 1px solid #404040;"
                                           " border-radius: 8px; }")
                                .arg(colour.name()));
}

// Hand 1 uses the plain file name and the other hand adds an L: "\ovat" gives "\ovat.bmp" or
// "\ovatL.bmp" in the program folder. A picture that fails to load leaves the preview empty. The
// frame title changes with the hand, so its caption is fitted again.
void Backdrop::ShowGuitarPreview(int16_t hand) {
    const QString suffix = hand == 1 ? QStringLiteral(".bmp") : QStringLiteral("L.bmp");
    const QString path =
        QString::fromStdString(ProgramFile((m_guitarName.trimmed() + suffix).toStdString()));
    if (!LoadPicture(path, m_guitarPicture)) {
        m_image3->clear();
    } else {
        m_image3->setPixmap(QPixmap::fromImage(m_guitarPicture));
    }
    m_frame3->setTitle(TextQ(hand == 1 ? 131 : 132));
    FitCaption(m_frame3);
}

// The bar holds hundredths: 120 gives a scale of 1.2, so a preview designed 30 pixels wide becomes
// 36 and the label shows 1.2 with a multiplication sign. Scaling starts from m_previewDesign each
// time and not from the current size, so repeated moves do not add up.
void Backdrop::SizeGuitarPreview() {
    const double scale = m_hscroll1->value() / 100.0;
    const QSize size(qRound(m_previewDesign.width() * scale), qRound(m_previewDesign.height() * scale));
    m_image3->resize(size);
    // Centred below the two options, inside the frame.
    const int top = m_option7->geometry().bottom() + 4;
    // The max keeps a preview that is taller than the remaining space directly below the options;
    // without it the offset would turn negative and the picture would cover them.
    m_image3->move((m_frame3->width() - size.width()) / 2,
                   top + std::max(0, (m_frame3->height() - top - size.height()) / 2));
    m_sizeValue->setText(QString::number(scale, 'f', 1) + QChar(0x00D7));
}

// ChooseHand gets the number of stored chords and may refuse the change; without a storedChords
// callback the number counts as 0. The preview is drawn from the chosen hand and not from the
// argument, so it is right after a refusal too.
void Backdrop::HandClicked(int16_t hand) {
    if (!m_loaded) return;
    const int stored = m_actions.storedChords ? m_actions.storedChords() : 0;
    if (!m_choices.ChooseHand(hand, stored)) {
        DialogService().MsgBox(Text(42), kMsgExclamation, Text(43));
        // The options and the preview go back to the hand that stays.
        m_loaded = false;
        (m_choices.Chosen().hand == 1 ? m_option7 : m_option8)->setChecked(true);
        m_loaded = true;
    }
    ShowGuitarPreview(m_choices.Chosen().hand);
}

// Ticking Option4 or Option5 changes no setting by itself; it only decides which dialog this
// button opens.
void Backdrop::SelectClicked() {
    if (m_option4->isChecked()) {
        ChooseColour();
    } else {
        ChoosePicture();
    }
}

void Backdrop::ChooseColour() {
    const std::optional<long> colour = DialogService().ChooseColour(m_choices.Chosen().colour, Text(280));
    if (!colour) return;
    // The mask keeps the 24 colour bits, so 0x01123456 would be stored as 0x123456.
    m_choices.ChooseColour(static_cast<uint32_t>(*colour) & 0xFFFFFF);
    m_image1->clear();
    ShowColour();
}

void Backdrop::ChoosePicture() {
    FileDialogRequest request;
    request.title = Text(279);
    request.filter = kPictureFilter;
    request.flags = kPictureDialogFlags;
    const std::optional<std::string> path = DialogService().OpenFile(request);
    if (!path) return;
    QImage image;
    // A picture the guitar could not show is not taken, so no later start reports it.
    if (!LoadPicture(QString::fromStdString(*path), image)) return;
    m_choices.ChoosePicture(*path);
    m_image1->setPixmap(QPixmap::fromImage(image));
}

// A default-constructed GuitarSettings supplies the shipped values. They only become the current
// choice here; the program gets them on OK. Option4 is ticked separately because ShowChosen does
// not touch the two background options.
void Backdrop::DefaultsClicked() {
    const GuitarSettings shipped;
    GuitarLook defaults;
    defaults.picture = shipped.picture.toStdString();
    defaults.colour = shipped.colour;
    defaults.scale = shipped.scale;
    defaults.hand = shipped.hand;
    const int stored = m_actions.storedChords ? m_actions.storedChords() : 0;
    m_choices.ChooseDefaults(defaults, stored);
    m_option4->setChecked(true);
    ShowChosen();
}

void Backdrop::OkClicked() {
    // The dialog does not block the program, so a chord may have been stored since the hand
    // was chosen.
    const int stored = m_actions.storedChords ? m_actions.storedChords() : 0;
    if (m_choices.Changes().hand && stored > 0) {
        DialogService().MsgBox(Text(42), kMsgExclamation, Text(43));
        // Going back to the current hand is passed with a count of 0, so the chords that caused
        // the message cannot block the way back. The other choices are kept and the dialog stays
        // open for another OK.
        m_choices.ChooseHand(m_choices.Current().hand, 0);
        ShowChosen();
        return;
    }
    const BackdropChanges changes = m_choices.Changes();
    if (changes.Any() && m_actions.apply) {
        // Closed first: the rebuilt guitar may be laid out again under the dialog.
        const GuitarLook chosen = m_choices.Chosen();
        // The look and the changes are local copies by now, but m_actions is still read after
        // Finish. That works because WA_DeleteOnClose deletes later, from the event loop, and not
        // inside the call.
        Finish();
        m_actions.apply(chosen, changes);
        return;
    }
    Finish();
}

// Centres horizontally only: in an area starting at 200 and 1000 wide, a 400 wide dialog goes to x
// = 500. The size is already fixed by Build, so width() is right before the first show.
void Backdrop::Open(const QRect& area) {
    move(area.left() + (area.width() - width()) / 2, area.top());
    show();
    raise();
    activateWindow();
}

// The flag keeps the closed callback to one call even if Finish runs again. The callback must not
// delete the dialog directly, since done still runs on it afterwards. The result code is Rejected
// even after OK, so a caller learns of changes through apply and not through the result.
void Backdrop::Finish() {
    if (!m_finished) {
        m_finished = true;
        if (m_actions.closed) m_actions.closed();
    }
    // Hides the dialog; WA_DeleteOnClose drops it.
    QDialog::done(QDialog::Rejected);
}

// Escape, the window's close button and Cancel all end here.
void Backdrop::reject() { Finish(); }

// The tip is shown as a side effect; the event goes on to the base class, so the widgets still get
// their Enter events.
bool Backdrop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && m_actions.showTip) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && TipOf(w) != 0)
            m_actions.showTip(TipOf(w), TutorialOf(w));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tonevane
