// tonevane-icon FOLDER NAME SIZE...: writes the program's icon into the icon theme folder FOLDER
// as hicolor/<n>x<n>/apps/NAME.png for each SIZE n and as hicolor/scalable/apps/NAME.svg.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "platform/Artwork.h"

namespace {

// The view box below has the same numbers as the size, so one painter unit is one SVG unit;
// viewers can still scale the result freely.
constexpr int kSvgSize = 256;

// mkpath creates missing parents and also succeeds when the folder exists, so running the tool
// again works.
bool MakeFolderFor(const QString& file) {
    if (QDir().mkpath(QFileInfo(file).path())) return true;
    std::fprintf(stderr, "tonevane-icon: cannot make the folder of %s\n", qPrintable(file));
    return false;
}

bool WritePng(const QString& file, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting; otherwise the area
    // around the icon would hold noise.
    image.fill(Qt::transparent);
    QPainter p(&image);
    tonevane::artwork::AppIcon(p, QRectF(0, 0, size, size));
    p.end();
    if (image.save(file, "PNG")) return true;
    std::fprintf(stderr, "tonevane-icon: cannot write %s\n", qPrintable(file));
    return false;
}

bool WriteSvg(const QString& file) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(kSvgSize, kSvgSize));
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle("Tonevane");
    QPainter p;
    // The generator opens its output file in begin, so a path that cannot be written shows up
    // here; end then completes the document.
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "tonevane-icon: cannot write %s\n", qPrintable(file));
        return false;
    }
    tonevane::artwork::AppIcon(p, QRectF(0, 0, kSvgSize, kSvgSize));
    return p.end();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: tonevane-icon FOLDER NAME SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString(argv[i]).toInt();
        // toInt gives 0 for text that is not a number, so this range check refuses "abc" as well.
        // Sizes are checked in turn, so those before a bad one have already been written.
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "tonevane-icon: %s is not an icon size\n", argv[i]);
            return 2;
        }
        // arg replaces both %1 marks at once: 48 gives "48x48/apps/".
        const QString file = folder + QString("%1x%1/apps/").arg(size) + name + ".png";
        if (!MakeFolderFor(file) || !WritePng(file, size)) return 1;
    }
    const QString svg = folder + "scalable/apps/" + name + ".svg";
    if (!MakeFolderFor(svg) || !WriteSvg(svg)) return 1;
    return 0;
}
