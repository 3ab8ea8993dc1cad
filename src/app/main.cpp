// Tonevane: a guitar-chord workbench and tutor.
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "app/CommandLine.h"
#include "app/Launch.h"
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
    // --help, --version and a command line Tonevane does not understand end here, before any
    // window or display is needed.
    const tonevane::CommandLine line = tonevane::ParseCommandLine({argv + 1, argv + argc});
    if (line.exit) {
        std::fputs(line.output.c_str(), line.exitCode == 0 ? stdout : stderr);
        return line.exitCode;
    }
    TonevaneApplication app(argc, argv);
    QApplication::setOrganizationName("tonevane");
    QApplication::setApplicationName("tonevane");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(true);
    tonevane::SetDesktopIdentity();
    tonevane::Program program(tonevane::StartOptions(line));
    program.Start();
    QTimer::singleShot(0, [&] { tonevane::AfterStartUp(program, line); });
    return app.exec();
}
