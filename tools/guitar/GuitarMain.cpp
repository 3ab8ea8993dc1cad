// tonevane-guitar FOLDER: writes the shipped guitar (ovat.bmp, ovatL.bmp, ovatM.bmp, ovatML.bmp,
// ovat.INI, the double-size pair ovat@2x.bmp, ovatL@2x.bmp, ovatM@2x.bmp, ovatML@2x.bmp for
// screens of device ratio 1.5 and above, and the double-size ovat@2x.jpg, ovatL@2x.jpg) into
// FOLDER. The same numbers make the pictures and the geometry file.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "GuitarDesign.h"

using namespace tonevane::guitar_design;

namespace {

// The drawing is made this many times larger and reduced, which smooths every edge inside the
// guitar (strings, frets, inlays).
constexpr int kOversampling = 4;

bool Save(const QImage& image, const QString& path) {
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "tonevane-guitar: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Outside the guitar the detail picture is never shown; it is filled with the rim's dark brown
// so the compression leaves no light fringe along the outline.
QImage Detail(const QImage& large, const Design& design) {
    QImage detail(design.width * 2, design.height * 2, QImage::Format_RGB32);
    detail.fill(QColor(60, 30, 15));
    QPainter p(&detail);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, detail.width(), detail.height()), large);
    p.end();
    return detail;
}

bool SaveDetail(const QImage& image, const QString& path) {
    if (!image.save(path, "JPG", 92)) {
        std::fprintf(stderr, "tonevane-guitar: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tonevane-guitar FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "tonevane-guitar: cannot create %s\n", argv[1]);
        return 1;
    }
    const Design& design = Ovat();
    const QImage large = DrawGuitar(design, kOversampling);
    const QImage drawing =
        large.scaled(design.width, design.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage picture, overlay;
    MakePair(drawing, picture, overlay);
    bool ok = Save(picture, folder.filePath("ovat.bmp")) &&
              Save(overlay, folder.filePath("ovatM.bmp")) &&
              Save(picture.mirrored(true, false), folder.filePath("ovatL.bmp")) &&
              Save(overlay.mirrored(true, false), folder.filePath("ovatML.bmp"));
    // The same pair at twice the size, outline included, for high-density screens; the
    // geometry file stays in the single size's units.
    const QImage drawing2 = large.scaled(design.width * 2, design.height * 2, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    QImage picture2, overlay2;
    MakePair(drawing2, picture2, overlay2);
    ok = Save(picture2, folder.filePath("ovat@2x.bmp")) &&
         Save(overlay2, folder.filePath("ovatM@2x.bmp")) &&
         Save(picture2.mirrored(true, false), folder.filePath("ovatL@2x.bmp")) &&
         Save(overlay2.mirrored(true, false), folder.filePath("ovatML@2x.bmp")) && ok;
    // The guitar's own pixels at twice the size, so it stays sharp when zoomed; the outline
    // still comes from the pair.
    const QImage detail = Detail(large, design);
    ok = SaveDetail(detail, folder.filePath("ovat@2x.jpg")) &&
         SaveDetail(detail.mirrored(true, false), folder.filePath("ovatL@2x.jpg")) && ok;
    QFile ini(folder.filePath("ovat.INI"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        ini.write(GeometryText(design).toLatin1()) < 0) {
        std::fprintf(stderr, "tonevane-guitar: cannot write %s\n", qPrintable(ini.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
