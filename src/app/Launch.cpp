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

std::string ChordFilesNotYetMessage(const std::string& file) {
    return "This version of Tonevane cannot open chord files yet, so " + file + " was not opened.";
}

void AfterStartUp(Program& program, const CommandLine& line) {
    if (line.file.empty()) return;
    // ---- Opening a chord file from the command line ----
    // Until chord files can be opened, the user is told so instead of seeing nothing happen.
    // Once they can, this opens line.file the way File > Open does, without its file dialog.
    (void)program;
    DialogService().MsgBox(ChordFilesNotYetMessage(line.file), kMsgExclamation, "Tonevane");
    // ---- end ----
}

}  // namespace tonevane
