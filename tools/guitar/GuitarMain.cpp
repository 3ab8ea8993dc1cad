// tonevane-guitar FOLDER: writes the shipped guitar (ovat.bmp, ovatL.bmp, ovatM.bmp, ovatML.bmp and
// ovat.INI) into FOLDER. The same numbers make the pictures and the geometry file.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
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
    const QImage drawing =
        DrawGuitar(design, kOversampling)
            .scaled(design.width, design.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage picture, overlay;
    MakePair(drawing, picture, overlay);
    bool ok = Save(picture, folder.filePath("ovat.bmp")) &&
              Save(overlay, folder.filePath("ovatM.bmp")) &&
              Save(picture.mirrored(true, false), folder.filePath("ovatL.bmp")) &&
              Save(overlay.mirrored(true, false), folder.filePath("ovatML.bmp"));
    QFile ini(folder.filePath("ovat.INI"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        ini.write(GeometryText(design).toLatin1()) < 0) {
        std::fprintf(stderr, "tonevane-guitar: cannot write %s\n", qPrintable(ini.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
