// Tonevane: a guitar-chord workbench and tutor.
#include <QApplication>
#include <QStyleFactory>
#include <exception>

#include "app/Program.h"

namespace {

// A fault that escapes an event handler is shown in the error box and the program carries on,
// rather than ending with the user's work.
class TonevaneApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            tonevane::ReportUnexpectedError(e);
            return false;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    TonevaneApplication app(argc, argv);
    QApplication::setOrganizationName("tonevane");
    QApplication::setApplicationName("tonevane");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(true);
    tonevane::Program program;
    program.Start();
    return app.exec();
}
