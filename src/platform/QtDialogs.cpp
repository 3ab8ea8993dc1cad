/*
 * Answers the program's dialog requests with modal Qt dialogs, translating both ways between the
 * program's flags, strings and colour numbers and Qt's types. Each call blocks until the user is
 * done. Where a dialog returns a value, an empty optional means it was cancelled. OpenFile and
 * SaveFile share the same path: FileDialogDir picks the starting place, QtFilterFromPairs rewrites
 * the filter, and WithDefaultExt finishes the chosen name. MsgBox decodes its flags, runs the box
 * and maps the button back to an answer code.
 */
#include "platform/QtDialogs.h"

#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/Surface.h"

namespace tonevane {
namespace {

// Message texts break lines with a carriage return.
QString Shown(const std::string& text) {
    QString s = QString::fromStdString(text);
    // The pair has to go first; otherwise its carriage return would become a second line break
    // beside the line feed.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// F1 in a box with a help context opens that topic.
class HelpKey : public QObject {
  public:
    HelpKey(std::function<void(int)> help, int context, QObject* parent)
        : QObject(parent), m_help(std::move(help)), m_context(context) {}

  protected:
    // Watches the box itself. F1 pressed on one of its buttons gets here too, since Qt passes an
    // unused key on to the parent. Returning true ends the key's journey, even when no help
    // handler is set.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            if (m_help) m_help(m_context);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(int)> m_help;
    int m_context;
};

// An absolute file name wins over the initial directory. Otherwise only the last part of the name
// is joined to that directory: "/songs" and "sub/a.tvn" give "/songs/a.tvn". With no file name the
// dialog starts in the initial directory.
QString FileDialogDir(const FileDialogRequest& request) {
    if (!request.fileName.empty()) {
        QFileInfo info(QString::fromStdString(request.fileName));
        if (info.isAbsolute() || request.initialDir.empty()) return info.filePath();
        return QString::fromStdString(request.initialDir) + "/" + info.fileName();
    }
    return QString::fromStdString(request.initialDir);
}

// Qt reports a cancelled dialog as an empty name. The default extension is given without its dot
// and added only when the name has no suffix: with "tvn", "tune" becomes "tune.tvn" but "tune.v2"
// stays as it is.
std::optional<std::string> WithDefaultExt(const QString& chosen, const FileDialogRequest& request) {
    if (chosen.isEmpty()) return std::nullopt;
    QString path = chosen;
    if (!request.defaultExt.empty() && QFileInfo(path).suffix().isEmpty()) {
        path += "." + QString::fromStdString(request.defaultExt);
    }
    return path.toStdString();
}

}  // namespace

QString QtFilterFromPairs(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Walks description and pattern two by two; a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        // Qt separates patterns with blanks, so "*.a;*.b" becomes "*.a *.b".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "Chords(*.tvn)" already names its pattern; Qt wants it once, after a blank.
        int open = description.lastIndexOf(QLatin1Char('('));
        // For "All(*.*)" the bracket is at 3, leaving "All". A bracket at 0 is kept, since cutting
        // there would leave no description.
        if (open > 0 && description.endsWith(QLatin1Char(')'))) {
            description = description.left(open).trimmed();
        }
        filters << description + " (" + patterns + ")";
    }
    return filters.join(QLatin1String(";;"));
}

QPrinter& SharedPrinter() {
    // Being static, the same printer serves every caller, so settings chosen in one call are there
    // for the next. The first call needs the QApplication to exist already.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QtDialogs::QtDialogs(QWidget* parent) : m_parent(parent) {}
QtDialogs::~QtDialogs() = default;

// The flags hold three separate fields, each read through its own mask: icon, button set and
// default button. Unknown icon values show none, and unknown button sets give a lone OK.
int QtDialogs::MsgBox(const std::string& text, int flags, const std::string& title,
                      int helpContext) {
    QMessageBox box(m_parent);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(Shown(text));
    switch (flags & kMbIconMask) {
        case kMbIconCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case kMbIconQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case kMbIconExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case kMbIconInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    using B = QMessageBox::StandardButton;
    QList<B> buttons;
    switch (flags & kMbButtonsMask) {
        case kMbOkCancel:
            buttons = {B::Ok, B::Cancel};
            break;
        case kMbAbortRetryIgnore:
            buttons = {B::Abort, B::Retry, B::Ignore};
            break;
        case kMbYesNoCancel:
            buttons = {B::Yes, B::No, B::Cancel};
            break;
        case kMbYesNo:
            buttons = {B::Yes, B::No};
            break;
        case kMbRetryCancel:
            buttons = {B::Retry, B::Cancel};
            break;
        default:
            buttons = {B::Ok};
            break;
    }
    for (B b : buttons) box.addButton(b);
    // Dividing by the second button's flag turns the field into an index: 0 is the first button,
    // kMbDefaultButton2 itself the second. The limit below keeps the index inside the list, so a
    // lone OK stays the default whatever the flag says.
    const int defaultIndex = (flags & kMbDefaultButtonMask) / kMbDefaultButton2;
    box.setDefaultButton(buttons[std::min<int>(defaultIndex, buttons.size() - 1)]);
    // Escape and the close box answer Cancel where there is one, or the only button. For the other
    // sets Qt makes its own choice.
    if (buttons.contains(B::Cancel)) {
        box.setEscapeButton(B::Cancel);
    } else if (buttons.size() == 1) {
        box.setEscapeButton(buttons.front());
    }
    // The box owns the filter and deletes it when it goes out of scope at the end of this call.
    if (helpContext != 0) box.installEventFilter(new HelpKey(m_help, helpContext, &box));
    const auto chosen = static_cast<B>(box.exec());
    switch (chosen) {
        case B::Ok:
            return kAnswerOk;
        case B::Cancel:
            return kAnswerCancel;
        case B::Abort:
            return kAnswerAbort;
        case B::Retry:
            return kAnswerRetry;
        case B::Ignore:
            return kAnswerIgnore;
        case B::Yes:
            return kAnswerYes;
        case B::No:
            return kAnswerNo;
        default:
            break;
    }
    // Closed by the window manager: the escape answer, or the box's default.
    if (buttons.contains(B::Cancel)) return kAnswerCancel;
    return buttons.contains(B::No) ? kAnswerNo : kAnswerOk;
}

std::optional<std::string> QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    bool ok = false;
    QString answer =
        QInputDialog::getText(m_parent, QString::fromStdString(title), Shown(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    // The flag tells Cancel apart from an empty text accepted with OK, which is returned as an
    // empty string.
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& request) {
    QString chosen =
        QFileDialog::getOpenFileName(m_parent, QString::fromStdString(request.title),
                                     FileDialogDir(request), QtFilterFromPairs(request.filter));
    return WithDefaultExt(chosen, request);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& request) {
    QFileDialog::Options options;
    // Qt asks before overwriting by default, so the option is set when the caller did not request
    // the question.
    if (!(request.flags & kFileOverwritePrompt)) options |= QFileDialog::DontConfirmOverwrite;
    QString chosen = QFileDialog::getSaveFileName(
        m_parent, QString::fromStdString(request.title), FileDialogDir(request),
        QtFilterFromPairs(request.filter), nullptr, options);
    return WithDefaultExt(chosen, request);
}

std::optional<long> QtDialogs::ChooseColour(long initialColour, const std::string& title) {
    QColor c =
        QColorDialog::getColor(ToQColor(initialColour), m_parent, QString::fromStdString(title));
    // An invalid colour is how Qt reports Cancel.
    if (!c.isValid()) return std::nullopt;
    return FromQColor(c);
}

// Prints nothing itself: the dialog works directly on the shared printer, so accepted choices stay
// there for later printing. False means the dialog was cancelled.
bool QtDialogs::PrintSetup(const std::string& title) {
    QPrintDialog dialog(&SharedPrinter(), m_parent);
    dialog.setWindowTitle(QString::fromStdString(title));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tonevane
