// Tonevane: a guitar-chord workbench and tutor.
#include <QApplication>
#include <QStyleFactory>

#include "app/Program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tonevane");
    QApplication::setApplicationName("tonevane");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setQuitOnLastWindowClosed(true);
    tonevane::Program program;
    program.Start();
    return app.exec();
}
