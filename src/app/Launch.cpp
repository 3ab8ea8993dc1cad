#include "app/Launch.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "base/Dialogs.h"
#include "platform/Artwork.h"

#ifndef TONEVANE_DESKTOP_ID
#define TONEVANE_DESKTOP_ID "tonevane"
#endif

namespace tonevane {

void SetDesktopIdentity() {
    QGuiApplication::setDesktopFileName(TONEVANE_DESKTOP_ID);
    // Run from the build folder there is no theme icon; the same drawing stands in for it.
    QIcon drawn;
    for (int size : {16, 32, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        artwork::AppIcon(p, QRectF(0, 0, size, size));
        p.end();
        drawn.addPixmap(pixmap);
    }
    QApplication::setWindowIcon(QIcon::fromTheme("tonevane", drawn));
}

Program::Options StartOptions(const CommandLine& line) {
    Program::Options options;
    options.askDemo = line.file.empty();
    return options;
}

void AfterStartUp(Program& program, const CommandLine& line) {
    if (line.file.empty()) return;
    // The way File > Open opens it, without its file dialog; nothing is stored yet to offer.
    program.OpenChordFile(line.file);
}

}  // namespace tonevane
