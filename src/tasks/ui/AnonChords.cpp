/*
 * Builds the modal window in which an unlisted chord gets its root and name. The choice is kept in
 * m_model, which is built from the working chord and writes back to it through Apply only on OK.
 * Leaving any other way goes through reject, which reports the cancel to the current task.
 * ShowAnonChords blocks until the window closes, so its caller can act on the outcome straight
 * after the call.
 */
#include "tasks/ui/AnonChords.h"

#include <algorithm>

#include "base/Dialogs.h"
#include "base/ScreenScale.h"
#include "base/StringTable.h"
#include "base/Twips.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"

namespace tonevane {

namespace {

// Design geometry in twips, scaled to the screen.
QRect Twips(const ScreenScale& scale, double left, double top, double width, double height) {
    // The casts drop fractions of a pixel. At 15 twips to the pixel and unchanged scale, a width
    // of 5790 gives 386 pixels.
    return QRect(static_cast<int>(scale.ScaleWidth(left) / kTwipsPerPixel),
                 static_cast<int>(scale.ScaleHeight(top) / kTwipsPerPixel),
                 static_cast<int>(scale.ScaleWidth(width) / kTwipsPerPixel),
                 static_cast<int>(scale.ScaleHeight(height) / kTwipsPerPixel));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

AnonChords::AnonChords(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ctx(ctx),
      m_model(ctx.Get<ChordObject>(), ctx.Get<ChordFiler>()) {
    setObjectName("AnonChords");
    setModal(true);
    const ScreenScale& scale = CurrentScreenScale();
    setFixedSize(Twips(scale, 0, 0, 5790, 3270).size());
    setWindowTitle(Q(Text(130)));
    QFont f = font();
    f.setPointSizeF(std::max(8.0, 9 * scale.FontFactor()));
    setFont(f);

    Label1 = new QLabel(Q(Text(270)), this);
    Label1->setGeometry(Twips(scale, 2520, 120, 3150, 300));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Frame2 = new QGroupBox(Q(Text(268)), this);
    Frame2->setGeometry(Twips(scale, 120, 420, 2640, 2160));
    List1 = new QListWidget(Frame2);
    List1->setGeometry(Twips(scale, 120, 300, 2400, 1200));
    Combo1 = new QComboBox(Frame2);
    Combo1->setGeometry(Twips(scale, 120, 1620, 2400, 375));

    Frame1 = new QGroupBox(Q(Text(269)), this);
    Frame1->setGeometry(Twips(scale, 2940, 420, 2730, 900));
    Text1 = new QLineEdit(Frame1);
    Text1->setGeometry(Twips(scale, 120, 360, 2490, 375));
    Text1->setMaxLength(AnonChordsModel::kNameLength);

    SSCommand2 = new QPushButton(QStringLiteral("Cancel"), this);
    SSCommand2->setGeometry(Twips(scale, 2940, 2700, 1260, 420));
    SSCommand1 = new QPushButton(Q(Text(200)), this);
    SSCommand1->setGeometry(Twips(scale, 4410, 2700, 1260, 420));
    SSCommand1->setDefault(true);

    // The lists are filled and preset before any signal is connected. Otherwise adding the first
    // root and selecting row 0 would already call into the model and could replace the root it
    // started with.
    for (const std::string& name : m_model.RootNames()) Combo1->addItem(Q(name));
    for (const AnonChordsModel::Line& line : m_model.Lines()) List1->addItem(Q(line.text));
    if (List1->count() > 0) List1->setCurrentRow(0);
    Combo1->setCurrentIndex(m_model.RootIndex());

    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.ClickLine(row);
        // Moving the combo box sends the same index back to the model through the connection
        // below. It ends there, since SetRootIndex is given no widget to change.
        Combo1->setCurrentIndex(m_model.RootIndex());
    });
    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_model.SetRootIndex(index); });
    connect(SSCommand1, &QPushButton::clicked, this, &AnonChords::OkClicked);
    connect(SSCommand2, &QPushButton::clicked, this, &AnonChords::CancelClicked);
    Text1->setFocus();
}

void AnonChords::OkClicked() {
    const std::string name = Text1->text().toStdString();
    if (auto refusal = AnonChordsModel::NameRefusal(name)) {
        DialogService().MsgBox(*refusal, kMsgPlain, "Tonevane");
        // The window stays open with the typed name in place, so the user can correct it.
        return;
    }
    m_model.Apply(m_ctx.Get<ChordObject>(), name);
    // Set before accept so that a reject arriving later is not reported as a cancel.
    m_closing = true;
    accept();
}

void AnonChords::CancelClicked() { reject(); }

void AnonChords::reject() {
    // The flag lets the cancel be reported once at most, and not after OK.
    if (!m_closing) {
        m_closing = true;
        AnonChordsModel::Cancel(m_ctx.Dispatcher());
    }
    QDialog::reject();
}

void AnonChordsNamer::ShowAnonChords() {
    AnonChords dialog(m_ctx, m_parent);
    dialog.exec();
}

}  // namespace tonevane
