/*
 * Turns the stored settings, a geometry file and a pair of bitmaps into a sized, painted fretboard
 * window with its markers placed. The geometry is read on construction and again when the scale or
 * the screen factors change. DisplayGuitar then loads, paints the background, paints the guitar
 * and places the markers in that order, because the layout needs the picture's size, the guitar is
 * blended over the painted background and the markers take the layout. The images are kept only
 * for that run. The setters do not rebuild the window, so a change shows after the next
 * DisplayGuitar.
 */
#include "guitar/ui/GuitarGraphics.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "base/ErrorClass.h"
#include "base/ProgramFolder.h"
#include "base/ScreenScale.h"
#include "frame/MainWindowPort.h"
#include "guitar/BitmapFile.h"
#include "guitar/ui/Guitar.h"
#include "guitar/GuitarSettingValues.h"
#include "music/NoteNumber.h"
#include "platform/Surface.h"

namespace tonevane {
namespace {

// QSettings can be neither copied nor moved; the C++17 rules build the returned object directly in
// the caller's place, so this has to stay a single return expression.
QSettings Store() { return QSettings(QStringLiteral("tonevane"), QStringLiteral("tonevane")); }

// A picture the guitar may lack: missing, unreadable or cut short, it is simply not used.
QImage LoadOptionalPicture(const QString& path) {
    // Unlike LoadPicture, this reports nothing and keeps the file's own pixel format, which
    // PaintGuitarPair converts.
    if (!QFileInfo(path).isFile() || BitmapCutShort(path.toStdString())) return QImage();
    return QImageReader(path).read();
}

}  // namespace

// A failure is reported as the run-time error it is and leaves image empty.
bool LoadPicture(const QString& path, QImage& image) {
    image = QImage();
    const QFileInfo info(path);
    if (!info.exists()) {
        ErrorClass::ErrorMessage(
            RunError{kErrorFileNotFound, "File not found: " + path.toStdString(), 0});
        return false;
    }
    // A FIFO or device in a picture's place would block the reader for ever.
    if (!info.isFile()) {
        ErrorClass::ErrorMessage(RunError{
            kErrorInvalidPicture, "Invalid picture: " + path.toStdString() + " is not a file", 0});
        return false;
    }
    QImageReader reader(path);
    image = reader.read();
    // The reader can return an image even for a truncated file, so a non-null result proves
    // nothing. Testing this before isNull also gives such a file the more exact message.
    if (const auto cut = BitmapCutShort(path.toStdString())) {
        image = QImage();
        ErrorClass::ErrorMessage(RunError{kErrorInvalidPicture, "Invalid picture: " + *cut, 0});
        return false;
    }
    if (image.isNull()) {
        ErrorClass::ErrorMessage(RunError{kErrorInvalidPicture,
                                          "Invalid picture: " + path.toStdString() + " (" +
                                              reader.errorString().toStdString() + ")",
                                          0});
        return false;
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

namespace {

// Trims the joined name, so blanks go before the guitar's name and after the suffix, but not
// between the two.
QString ProgramPath(const QString& name) {
    return QString::fromStdString(ProgramFile(name.trimmed().toStdString()));
}

}  // namespace

// Starts from the member defaults and replaces each value by itself, so one unusable entry costs
// only that entry.
GuitarSettings GuitarSettings::Read() {
    GuitarSettings s;
    QSettings store = Store();
    const QString guitar = store.value("Guitar file/Guitar", s.guitar).toString().trimmed();
    // The name is the stem of the geometry, picture and overlay files, so a blank one must not
    // replace the default.
    if (!guitar.isEmpty()) s.guitar = guitar;
    auto text = [&](const char* key) { return store.value(key).toString().toStdString(); };
    s.scale = ScaleSetting(text("Guitar size/Scale factor")).value_or(s.scale);
    s.hand = HandSetting(text("Guitar size/Left handed")).value_or(s.hand);
    s.colour = ColourSetting(text("Background/Colour")).value_or(s.colour);
    s.picture = store.value("Background/Picture", QString()).toString();
    return s;
}

GuitarGraphics::GuitarGraphics(Guitar& guitar) : GuitarGraphics(guitar, GuitarSettings::Read()) {}

// The hand goes to the model because DisplayGuitar and LoadGuitarPicture ask the model for it, not
// the settings. The screen factors must be set before ReadGeometry, which uses one of them.
GuitarGraphics::GuitarGraphics(Guitar& guitar, const GuitarSettings& settings)
    : m_guitar(guitar), m_settings(settings) {
    const ScreenScale& scale = CurrentScreenScale();
    m_screen = ScreenFactors{scale.X(), scale.PixelX(), scale.PixelY()};
    m_guitar.Model().SetOrientation(m_settings.hand);
    ReadGeometry();
}

void GuitarGraphics::SetScreenFactors(const ScreenFactors& screen) {
    m_screen = screen;
    ReadGeometry();
}

QString GuitarGraphics::GeometryFile() const { return ProgramPath(m_settings.guitar + ".INI"); }

void GuitarGraphics::ReadGeometry() {
    std::string file = GeometryFile().toStdString();
    // Values beyond any picture would put the guitar and its markers off the window: the
    // shipped guitar's geometry stands in, and the user is told which file failed.
    const auto problems = GeometryRangeProblems(file);
    if (!problems.empty()) {
        const std::string shipped = ProgramPath(GuitarSettings().guitar + ".INI").toStdString();
        // False when the failing file is the shipped one itself or the shipped one fails too; the
        // message then loses its last sentence and the chosen file is read as it stands.
        const bool useShipped = shipped != file && GeometryRangeProblems(shipped).empty();
        // Read again for a new scale or screen, the same file is reported once.
        if (m_geometryReported != file) {
            // Remembered per object and for one file: a new GuitarGraphics reports the same file
            // again.
            m_geometryReported = file;
            ErrorClass::ErrorMessage(RunError{
                kErrorInvalidValue,
                "Invalid guitar geometry: " + file + ": " + problems.front() +
                    (useShipped ? ". The geometry of the shipped guitar is used instead." : ""),
                0});
        }
        if (useShipped) file = shipped;
    }
    // The namespace is needed: the bare name would find this member, which takes no arguments.
    m_geometry = tonevane::ReadGeometry(file, m_settings.scale, m_screen.u);
}

void GuitarGraphics::SetScaleSize(double s) {
    if (s == 0) return;
    m_settings.scale = s;
    // The number is written with a decimal point in every locale and with six significant digits,
    // so 1.23456789 is stored as 1.23457 while the member keeps the full value.
    Store().setValue("Guitar size/Scale factor", QString::number(s));
    ReadGeometry();
}

// The path is stored unchecked; a picture that cannot be read is noticed in DrawBackground, which
// then shows the colour.
void GuitarGraphics::SetBackPicture(const QString& path) {
    m_settings.picture = path;
    Store().setValue("Background/Picture", path);
}

void GuitarGraphics::SetBackColour(uint32_t colour) {
    m_settings.colour = colour;
    // Stored as a decimal number with red in the lowest byte: 64 + 128 * 256 + 128 * 65536 =
    // 8421440, the default colour.
    Store().setValue("Background/Colour", QString::number(colour));
}

// The settings' copy and the model's copy change together, since Orientation returns the first and
// the drawing follows the second.
void GuitarGraphics::SetOrientation(int16_t h) {
    if (h != 1 && h != -1) return;
    m_settings.hand = h;
    m_guitar.Model().SetOrientation(h);
    Store().setValue("Guitar size/Left handed", QString::number(h));
}

void GuitarGraphics::DisplayGuitar() {
    MainWindowPort* window = m_guitar.Window();
    // Hidden while it is resized and repainted, so the half-built states do not show.
    m_guitar.hide();
    if (window) window->SetBusyPointer(true);
    const bool right = m_guitar.Model().Orientation() != -1;
    if (window) window->PlaceStringPanel(right);
    // A left-handed guitar has its own files: the name "\ovat" gives the picture "\ovatL.bmp" and
    // the overlay "\ovatML.bmp".
    const QString suffix = right ? QStringLiteral(".bmp") : QStringLiteral("L.bmp");
    // DrawGuitarPicture takes no suffix and reads this member instead, so it must be set before
    // that step.
    m_doubleSuffix = DoubleSizeSuffix(suffix);
    LoadGuitarPicture(suffix);
    DrawBackground(suffix);
    DrawGuitarPicture();
    PlaceMarkers();
    m_picture = QImage();
    m_overlay = QImage();
    m_detail = QImage();
    m_background = QImage();
    m_guitar.show();
    // Sets the fret it already has, so that the bar is placed by the layout just applied; it
    // therefore has to follow PlaceMarkers and come before CapoPlaced.
    m_guitar.Model().SetCapoFretPosition(m_guitar.Model().CapoFretPosition());
    emit m_guitar.CapoPlaced();
    if (window) window->SetBusyPointer(false);
    emit m_guitar.Displayed();
}

QString DoubleSizeSuffix(const QString& suffix) {
    QString twice = suffix;
    twice.replace(QStringLiteral(".bmp"), QStringLiteral("@2x.bmp"), Qt::CaseInsensitive);
    return twice;
}

QString DetailSuffix(const QString& suffix) {
    QString detail = suffix;
    detail.replace(QStringLiteral(".bmp"), QStringLiteral("@2x.jpg"), Qt::CaseInsensitive);
    return detail;
}

// Besides loading, this computes the layout and resizes the window and its surface, so it must run
// before any painting. When the picture fails to load, the layout is still made, from the design
// size.
void GuitarGraphics::LoadGuitarPicture(const QString& suffix) {
    LoadPicture(ProgramPath(m_settings.guitar + suffix), m_picture);
    // The detail picture is optional: used only when it is there and exactly twice the size.
    const QString detail = ProgramPath(m_settings.guitar + DetailSuffix(suffix));
    m_detail = QFileInfo(detail).isFile() ? QImage(detail) : QImage();
    // PaintGuitarPair reads the detail at doubled coordinates, so a 740 by 280 picture needs one
    // of exactly 1480 by 560.
    if (m_picture.isNull() || m_detail.size() != m_picture.size() * 2) m_detail = QImage();
    const QSize size =
        m_picture.isNull() ? QSize(kDesignPictureWidth, kDesignPictureHeight) : m_picture.size();
    LayoutInput in;
    in.geometry = m_geometry;
    in.scale = m_settings.scale;
    in.screen = m_screen;
    in.orientation = m_guitar.Model().Orientation() == -1 ? -1 : 1;
    in.pictureWidthTwips = size.width() * TwipsPerPixel(m_screen.tx);
    in.pictureHeightTwips = size.height() * TwipsPerPixel(m_screen.ty);
    in.letterWidth = Guitar::LetterWidthTwips();
    in.letterHeight = Guitar::LetterHeightTwips();
    // Without a main window the default of LayoutInput stays in force.
    if (m_guitar.Window()) in.widestWindowTwips = m_guitar.Window()->AvailableWidthTwips();
    m_layout = ComputeLayout(in);
    // At least one pixel each way, because DrawBackground divides by the surface's height and by
    // its aspect.
    const int w = std::max(
        1, static_cast<int>(std::lround(m_layout.windowWidth / TwipsPerPixel(m_screen.tx))));
    const int h = std::max(
        1, static_cast<int>(std::lround(m_layout.windowHeight / TwipsPerPixel(m_screen.ty))));
    m_guitar.resize(w, h);
    m_guitar.surface().Resize(w, h);
}

void GuitarGraphics::DrawBackground(const QString& suffix) {
    Surface& surface = m_guitar.surface();
    surface.ScaleTwips();
    surface.SetBackColor(ToQColor(m_settings.colour));
    surface.Cls();
    bool pictureShown = false;
    if (!m_settings.picture.isEmpty() && LoadPicture(m_settings.picture, m_background)) {
        // The picture spans the full width and keeps its proportions. In an 800 by 400 window the
        // aspect is 2, so a picture 600 wide needs 300 rows: with 400 rows the lowest 100 are cut
        // off, with 200 it covers the upper two thirds.
        const double aspect = double(surface.WidthPixels()) / surface.HeightPixels();
        const double sourceHeight = m_background.width() / aspect;
        // Below the picture, when it is too short for the window's shape, the colour shows.
        const double shown = std::min<double>(sourceHeight, m_background.height());
        surface.PaintPicture(m_background, 0, 0, surface.WidthTwips(),
                             surface.HeightTwips() * shown / sourceHeight,
                             QRectF(0, 0, m_background.width(), shown));
        pictureShown = true;
    }
    if (!pictureShown && m_guitar.Window()) m_guitar.Window()->SetBackColour(m_settings.colour);
    m_background = QImage();
    // The overlay is loaded in this step, so DrawGuitarPicture depends on it as well as on
    // LoadGuitarPicture.
    LoadPicture(ProgramPath(m_settings.guitar + "M" + suffix), m_overlay);
}

void GuitarGraphics::DrawGuitarPicture() {
    // LoadPicture has already reported the failure; the background stays and the markers are still
    // placed.
    if (m_picture.isNull() || m_overlay.isNull()) return;
    // PaintGuitarPair clips to the first picture only and reads the overlay at the same
    // coordinates, so a smaller overlay would be read beyond its end.
    if (m_picture.size() != m_overlay.size()) {
        ErrorClass::ErrorMessage(
            RunError{kErrorInvalidPicture, "The guitar picture and its overlay differ in size", 0});
        return;
    }
    const double tppX = TwipsPerPixel(m_screen.tx), tppY = TwipsPerPixel(m_screen.ty);
    const LayoutRectF& s = m_layout.pictureSource;
    const LayoutRectF& d = m_layout.pictureDestination;
    const QRectF source(s.left / tppX, s.top / tppY, s.width / tppX, s.height / tppY);
    Surface& surface = m_guitar.surface();
    const double ratio = surface.DevicePixelRatio();
    // The AND and OR need the background's pixels, so the work is done on a copy of the surface,
    // which is written back whole at the end.
    QImage canvas = surface.Image().convertToFormat(QImage::Format_RGB32);
    canvas.setDevicePixelRatio(1);
    // Canvas coordinates are device pixels: at a ratio of 2, a destination 100 pixels wide covers
    // 200.
    const QRectF target(d.left / tppX * ratio, d.top / tppY * ratio, d.width / tppX * ratio,
                        d.height / tppY * ratio);
    // On high-density screens the double-size pair, where the guitar has one, gives the
    // outline and the wood their own pixels; the layout stays that of the single size.
    QImage picture2, overlay2;
    if (ratio >= kDoubleSizeRatio) {
        picture2 = LoadOptionalPicture(ProgramPath(m_settings.guitar + m_doubleSuffix));
        overlay2 = LoadOptionalPicture(ProgramPath(m_settings.guitar + "M" + m_doubleSuffix));
    }
    // A missing overlay has size 0 by 0 and so fails the comparison without a null test of its
    // own.
    if (!picture2.isNull() && picture2.size() == m_picture.size() * 2 &&
        overlay2.size() == picture2.size()) {
        // Only the source doubles: columns 10 to 110 are read at 20 to 220 and land on the same
        // target.
        PaintGuitarPair(canvas, picture2, overlay2, QRectF(source.topLeft() * 2, source.size() * 2),
                        target);
    } else {
        PaintGuitarPair(canvas, m_picture, m_overlay, source, target, m_detail);
    }
    // With the ratio restored, one canvas pixel falls on one device pixel; left at 1, the canvas
    // would be drawn enlarged by the ratio.
    canvas.setDevicePixelRatio(ratio);
    surface.PaintWith([&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), canvas);
    });
}

void GuitarGraphics::PlaceMarkers() { m_guitar.Model().ApplyLayout(m_layout); }

// Cuts the needed part out of both pictures with the background made transparent, zooms the
// cut-outs, then merges them into the canvas pixel by pixel. The canvas must have 32-bit pixels,
// because its rows are written as QRgb.
void PaintGuitarPair(QImage& canvas, const QImage& picture, const QImage& overlay,
                     const QRectF& source, const QRectF& target, const QImage& detail) {
    if (picture.isNull() || overlay.isNull() || target.width() < 1 || target.height() < 1 ||
        source.width() <= 0 || source.height() <= 0) {
        return;
    }
    // The pixels of the source part with a margin, so smoothing at the edges has neighbours.
    const QRect area =
        QRect(QPoint(int(std::floor(source.left())) - 1, int(std::floor(source.top())) - 1),
              QPoint(int(std::ceil(source.right())) + 1, int(std::ceil(source.bottom())) + 1))
            .intersected(picture.rect());
    // Both corners of the rectangle belong to it: a source from 10 to 110 gives columns 9 to 111,
    // 103 in all. At the picture's edge the clipping removes the margin.
    if (area.isEmpty()) return;
    // Both pictures as premultiplied colour with the guitar opaque and the background clear.
    QImage guitarAnd(area.size(), QImage::Format_ARGB32_Premultiplied);
    QImage guitarOr(area.size(), QImage::Format_ARGB32_Premultiplied);
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    const QImage o = overlay.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        const QRgb* pl =
            reinterpret_cast<const QRgb*>(p.constScanLine(y + area.top())) + area.left();
        const QRgb* ol =
            reinterpret_cast<const QRgb*>(o.constScanLine(y + area.top())) + area.left();
        QRgb* a = reinterpret_cast<QRgb*>(guitarAnd.scanLine(y));
        QRgb* b = reinterpret_cast<QRgb*>(guitarOr.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            // White in the picture and black in the overlay leave the canvas unchanged under AND
            // and OR. Both are required, so a white part of the guitar with a coloured overlay
            // still counts as guitar.
            const bool background = (pl[x] & 0xFFFFFF) == 0xFFFFFF && (ol[x] & 0xFFFFFF) == 0;
            // Premultiplied zero carries no colour, so the smooth zoom does not draw white or
            // black into the outline.
            a[x] = background ? 0 : (pl[x] | 0xFF000000u);
            b[x] = background ? 0 : (ol[x] | 0xFF000000u);
        }
    }
    const double zx = target.width() / source.width();
    const double zy = target.height() / source.height();
    const QSize zoomed(std::max(1, int(std::lround(area.width() * zx))),
                       std::max(1, int(std::lround(area.height() * zy))));
    const QImage za = guitarAnd.scaled(zoomed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage zo = guitarOr.scaled(zoomed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage zd;
    if (!detail.isNull() && detail.size() == picture.size() * 2) {
        // Covers the same part of the guitar as the area and is zoomed to the same size, so one
        // index fits all three images.
        const QRect twice(area.topLeft() * 2, area.size() * 2);
        zd = detail.copy(twice)
                 .convertToFormat(QImage::Format_RGB32)
                 .scaled(zoomed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Steps over the zoomed margin: with a source from 10 to 110, an area starting at 9 and a zoom
    // of 1.8, the offset is 1.8, rounded to 2.
    const int offsetX = int(std::lround((source.left() - area.left()) * zx));
    const int offsetY = int(std::lround((source.top() - area.top()) * zy));
    const int left = int(std::lround(target.left())), top = int(std::lround(target.top()));
    const int width = int(std::lround(target.width())), height = int(std::lround(target.height()));
    for (int y = 0; y < height; ++y) {
        const int cy = top + y, sy = offsetY + y;
        // Rounding, a clipped margin or a target larger than the canvas can lead outside either
        // image; such rows and columns are skipped.
        if (cy < 0 || cy >= canvas.height() || sy < 0 || sy >= zoomed.height()) continue;
        QRgb* c = reinterpret_cast<QRgb*>(canvas.scanLine(cy));
        const QRgb* a = reinterpret_cast<const QRgb*>(za.constScanLine(sy));
        const QRgb* b = reinterpret_cast<const QRgb*>(zo.constScanLine(sy));
        const QRgb* fine =
            zd.isNull() ? nullptr : reinterpret_cast<const QRgb*>(zd.constScanLine(sy));
        for (int x = 0; x < width; ++x) {
            const int cx = left + x, sx = offsetX + x;
            if (cx < 0 || cx >= canvas.width() || sx < 0 || sx >= zoomed.width()) continue;
            // Both cut-outs got their alpha from the same test and the same zoom, so one value
            // serves for both.
            const int alpha = qAlpha(b[sx]);
            if (alpha == 0) continue;
            const QRgb bg = c[cx];
            // The bitwise step needs full colours, not ones reduced by alpha. With a detail
            // picture both operands are the same, and (bg & f) | f is f, so its colour replaces
            // the background.
            const QRgb andColour = fine ? fine[sx] : qUnpremultiply(a[sx]);
            const QRgb orColour = fine ? fine[sx] : qUnpremultiply(b[sx]);
            // Where the guitar is: the two raster paints; at its outline, blended with the
            // background by how much of the pixel the guitar covers.
            const QRgb g = (bg & andColour) | orColour;
            // Adding 127 rounds to the nearest value: 201 over 100 at alpha 128 is 38428 / 255 =
            // 150.7 and gives 151.
            auto mix = [&](int gc, int bc) {
                return (gc * alpha + bc * (255 - alpha) + 127) / 255;
            };
            c[cx] =
                qRgb(mix(qRed(g), qRed(bg)), mix(qGreen(g), qGreen(bg)), mix(qBlue(g), qBlue(bg)));
        }
    }
}

}  // namespace tonevane
