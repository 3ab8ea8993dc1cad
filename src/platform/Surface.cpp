/*
 * Turns drawing calls in user units into painter calls in logical pixels. A drawing method
 * converts its coordinates with ToPixels, hands a callback to the virtual Paint, and then reports
 * the touched area through Changed. The base Paint draws into m_image, while PainterSurface
 * redirects the same callbacks into a box on another painter, so the drawing methods exist only
 * once. PageSurface adds a painter that it opens on first use and closes in EndDoc, after which
 * drawing has no effect. Scale, colours, font and current position are held in Surface for all
 * three.
 */
#include "platform/Surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "base/Twips.h"

namespace tonevane {
namespace {

constexpr double kMetersPerInch = 0.0254;
// 1440 / 15 = 96, the resolution at which one logical pixel is 15 twips.
constexpr int kScreenDotsPerInch = kTwipsPerInch / kTwipsPerPixel;

QPainter::CompositionMode ModeOf(RasterOp op) {
    switch (op) {
        case RasterOp::And:
            return QPainter::RasterOp_SourceAndDestination;
        case RasterOp::Or:
            return QPainter::RasterOp_SourceOrDestination;
        case RasterOp::Copy:
            break;
    }
    // Copy blends by alpha, so see-through parts of a picture leave the drawing below visible.
    return QPainter::CompositionMode_SourceOver;
}

QImage MakeImage(int widthPixels, int heightPixels, qreal ratio, int dotsPerInch,
                 const QColor& fill) {
    QImage image(std::max(1, static_cast<int>(std::lround(widthPixels * ratio))),
                 std::max(1, static_cast<int>(std::lround(heightPixels * ratio))),
                 QImage::Format_RGB32);
    // With the ratio set, a QPainter on this image takes logical coordinates, so the drawing code
    // need not know the physical size.
    image.setDevicePixelRatio(ratio);
    // Text is measured at the device's logical resolution, so a point is 20 twips everywhere.
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / kMetersPerInch));
    // At 96 dots per inch this is 96 / 0.0254, rounded to 3780.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn over it.
    image.fill(fill);
    return image;
}

}  // namespace

QColor ToQColor(long colour) {
    // Red is in the lowest byte: 33023 is 128 * 256 + 255, which gives red 255, green 128, blue 0.
    // Bits above the lowest 24 are ignored.
    return QColor(static_cast<int>(colour & 255), static_cast<int>((colour >> 8) & 255),
                  static_cast<int>((colour >> 16) & 255));
}

long FromQColor(const QColor& colour) {
    // Alpha is dropped. An invalid QColor, such as Point returns outside the image, becomes 0, the
    // same value as black.
    return static_cast<long>(colour.red()) | (static_cast<long>(colour.green()) << 8) |
           (static_cast<long>(colour.blue()) << 16);
}

Surface::Surface(int widthPixels, int heightPixels, qreal devicePixelRatio)
    : Surface(widthPixels, heightPixels, kTwipsPerPixel, kScreenDotsPerInch) {
    // The delegated constructor has already made an image at ratio 1; this replaces it with one at
    // the wanted ratio. A ratio of zero or less leaves it at 1.
    if (devicePixelRatio > 0 && devicePixelRatio != 1.0) SetDevicePixelRatio(devicePixelRatio);
}

Surface::Surface(int widthPixels, int heightPixels, double twipsPerPixel, int dotsPerInch,
                 bool ownImage)
    : m_ownImage(ownImage),
      m_widthPixels(std::max(1, widthPixels)),
      m_heightPixels(std::max(1, heightPixels)),
      m_devicePixelRatio(1.0),
      m_twipsPerPixel(twipsPerPixel),
      m_dotsPerInch(dotsPerInch) {
    // 8.25 points are 165 twips, or 11 pixels at 15 twips each.
    m_font.setPointSizeF(8.25);
    m_image = ownImage ? MakeImage(m_widthPixels, m_heightPixels, 1.0, m_dotsPerInch, m_backColor)
                       : QImage();
    // Needs the pixel sizes and m_twipsPerPixel, which the initialiser list has set by now.
    ScaleTwips();
}

Surface::~Surface() = default;

void Surface::Resize(int widthPixels, int heightPixels) {
    if (!m_ownImage) return;
    widthPixels = std::max(1, widthPixels);
    heightPixels = std::max(1, heightPixels);
    if (widthPixels == m_widthPixels && heightPixels == m_heightPixels) return;
    QImage image =
        MakeImage(widthPixels, heightPixels, m_devicePixelRatio, m_dotsPerInch, m_backColor);
    {
        // The inner block ends the painter before the image is handed to m_image. Both images have
        // the same ratio, so the old drawing is copied without resampling and is cut off where the
        // new size is smaller.
        QPainter p(&image);
        p.drawImage(QPointF(0, 0), m_image);
    }
    m_image = image;
    m_widthPixels = widthPixels;
    m_heightPixels = heightPixels;
    // A user scale keeps its extent, so its units stretch with the surface: 100 units over 200
    // pixels are 2 pixels each, and 4 each once the width is 400.
    if (m_scaleIsTwips) {
        m_scaleWidth = WidthTwips();
        m_scaleHeight = HeightTwips();
    } else if (m_pixelScale) {
        m_scaleWidth = m_widthPixels;
        m_scaleHeight = m_heightPixels;
    }
    Changed(QRectF(0, 0, m_widthPixels, m_heightPixels));
}

void Surface::SetDevicePixelRatio(qreal ratio) {
    // Logical size and scale are unaffected by the ratio, so user coordinates stay valid across
    // this call.
    if (!m_ownImage || ratio <= 0 || ratio == m_devicePixelRatio) return;
    QImage image = MakeImage(m_widthPixels, m_heightPixels, ratio, m_dotsPerInch, m_backColor);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, m_widthPixels, m_heightPixels), m_image);
    }
    m_image = image;
    m_devicePixelRatio = ratio;
    Changed(QRectF(0, 0, m_widthPixels, m_heightPixels));
}

// Only the scale changes here. The current position keeps its numbers, which from now on are read
// in the new units; ScalePixels and Scale behave the same way.
void Surface::ScaleTwips() {
    m_scaleIsTwips = true;
    m_pixelScale = false;
    m_scaleLeft = 0;
    m_scaleTop = 0;
    m_scaleWidth = WidthTwips();
    m_scaleHeight = HeightTwips();
}

void Surface::ScalePixels() {
    m_scaleIsTwips = false;
    m_pixelScale = true;
    m_scaleLeft = 0;
    m_scaleTop = 0;
    m_scaleWidth = m_widthPixels;
    m_scaleHeight = m_heightPixels;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    // A zero extent would make ToPixels divide by zero.
    if (x1 == x2 || y1 == y2) return;  // no extent: keep the present scale
    m_scaleIsTwips = false;
    m_pixelScale = false;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    // The extents keep their sign, and that sign is what mirrors an axis: Scale(3000, 0, 0, 1500)
    // stores a width of -3000.
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
}

QPointF Surface::ToPixels(double x, double y) const {
    // On a surface 200 pixels wide with left 3000 and width -3000, x = 750 gives (750 - 3000) *
    // 200 / -3000 = 150. FromPixels reverses it: 3000 + 150 * -3000 / 200 = 750.
    return QPointF((x - m_scaleLeft) * m_widthPixels / m_scaleWidth,
                   (y - m_scaleTop) * m_heightPixels / m_scaleHeight);
}

QPointF Surface::FromPixels(const QPointF& pixel) const {
    return QPointF(m_scaleLeft + pixel.x() * m_scaleWidth / m_widthPixels,
                   m_scaleTop + pixel.y() * m_scaleHeight / m_heightPixels);
}

// The sign is removed because these convert lengths, not positions. Code that moves the current
// position has to put the direction back itself.
double Surface::PixelsPerUnitX() const { return m_widthPixels / std::fabs(m_scaleWidth); }
double Surface::PixelsPerUnitY() const { return m_heightPixels / std::fabs(m_scaleHeight); }

void Surface::SetFontName(const QString& name) { m_font.setFamily(name); }
void Surface::SetFontSize(double points) {
    if (points > 0) m_font.setPointSizeF(points);
}
void Surface::SetFontBold(bool bold) { m_font.setBold(bold); }
void Surface::SetFontItalic(bool italic) { m_font.setItalic(italic); }

// These hints are set before the draw callback runs, so a callback can still override them, as
// PaintPicture does for smoothing. Text is antialiased even when shapes are not.
void Surface::BeginPainter(QPainter& painter, bool antialias) const {
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Surface::Paint(bool antialias, const std::function<void(QPainter&)>& draw) {
    // The painter lives only for this one operation. It has ended by the time the caller runs
    // Changed, so a handler can read the finished image.
    QPainter painter(&m_image);
    BeginPainter(painter, antialias);
    draw(painter);
}

// Passing the image makes the metrics use the resolution set in MakeImage.
QFontMetricsF Surface::Metrics() const { return QFontMetricsF(m_font, &m_image); }

void Surface::Changed(const QRectF& pixels) {
    // Fractions are rounded outwards, then 2 pixels are added on each side: 10.4 to 20.6 is
    // reported as 8 to 23. The result can reach beyond the surface, so a handler must accept
    // negative coordinates.
    if (m_onChanged) m_onChanged(pixels.toAlignedRect().adjusted(-2, -2, 2, 2));
}

QRectF Surface::PixelRect(double x1, double y1, double x2, double y2) const {
    // In a mirrored scale the first corner lies to the right of the second; normalising gives a
    // rectangle with positive width and height.
    return QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized();
}

void Surface::Cls() {
    if (m_ownImage) {
        m_image.fill(m_backColor);
    } else {
        // Without its own image the surface is one box on a shared device, so only that box is
        // painted over.
        Paint(false, [&](QPainter& painter) {
            painter.fillRect(QRectF(0, 0, m_widthPixels, m_heightPixels), m_backColor);
        });
    }
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
    Changed(QRectF(0, 0, m_widthPixels, m_heightPixels));
}

void Surface::PSet(double x, double y, const QColor& colour) {
    QPointF p = ToPixels(x, y);
    // Rounding down selects the whole logical pixel that contains the point; at ratio 2 it covers
    // 2 x 2 physical pixels.
    QRectF r(std::floor(p.x()), std::floor(p.y()), 1, 1);
    Paint(false, [&](QPainter& painter) { painter.fillRect(r, colour); });
    m_currentX = x;
    m_currentY = y;
    Changed(r);
}

QColor Surface::Point(double x, double y) const {
    if (!m_ownImage) return QColor();
    QPointF p = ToPixels(x, y);
    // Works in physical pixels: logical 10.5 at ratio 2 is column 21. Rounding down keeps -0.5
    // outside as -1, where a plain cast would turn it into column 0.
    int px = static_cast<int>(std::floor(p.x() * m_devicePixelRatio));
    int py = static_cast<int>(std::floor(p.y() * m_devicePixelRatio));
    if (!m_image.valid(px, py)) return QColor();
    return QColor(m_image.pixel(px, py));
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
    QPointF a = ToPixels(x1, y1), b = ToPixels(x2, y2);
    Paint(false, [&](QPainter& painter) {
        QPen pen(colour.value_or(m_foreColor), m_drawWidth);
        // Round caps reach half the line width past the end points, which the margin added for
        // Changed covers.
        pen.setCapStyle(m_drawWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(a, b);
    });
    m_currentX = x2;
    m_currentY = y2;
    Changed(
        QRectF(a, b).normalized().adjusted(-m_drawWidth, -m_drawWidth, m_drawWidth, m_drawWidth));
}

void Surface::Box(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
    QRectF r = PixelRect(x1, y1, x2, y2);
    Paint(false, [&](QPainter& painter) {
        QPen pen(colour.value_or(m_foreColor), m_drawWidth);
        // The mitre join keeps the corners of a thick outline square.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    });
    m_currentX = x2;
    m_currentY = y2;
    Changed(r.adjusted(-m_drawWidth, -m_drawWidth, m_drawWidth, m_drawWidth));
}

void Surface::FilledBox(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
    QRectF r = PixelRect(x1, y1, x2, y2);
    Paint(false, [&](QPainter& painter) { painter.fillRect(r, colour.value_or(m_foreColor)); });
    m_currentX = x2;
    m_currentY = y2;
    Changed(r);
}

void Surface::Circle(double x, double y, double radius, std::optional<QColor> border) {
    QPointF c = ToPixels(x, y);
    // The horizontal unit sets both radii, so the shape stays round on screen even when x and y
    // have different scales. In twips a radius of 150 is 10 pixels.
    double r = std::fabs(radius) * PixelsPerUnitX();
    Paint(false, [&](QPainter& painter) {
        painter.setPen(QPen(border.value_or(m_foreColor), m_drawWidth));
        painter.setBrush(m_fillStyle == FillStyle::Solid ? QBrush(m_fillColor) : QBrush());
        painter.drawEllipse(c, r, r);
    });
    m_currentX = x;
    m_currentY = y;
    const double m = r + m_drawWidth;
    Changed(QRectF(c.x() - m, c.y() - m, 2 * m, 2 * m));
}

double Surface::TextWidth(const QString& text) const {
    const QFontMetricsF fm = Metrics();
    return fm.horizontalAdvance(text) / PixelsPerUnitX();
}

double Surface::TextHeight(const QString& text) const {
    const QFontMetricsF fm = Metrics();
    // Empty text counts as one line, and "a\nb" as two.
    const auto lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return fm.height() * lines / PixelsPerUnitY();
}

void Surface::PrintInline(const QString& text) {
    QPointF at = ToPixels(m_currentX, m_currentY);
    const QFontMetricsF fm = Metrics();
    const double width = fm.horizontalAdvance(text);
    Paint(false, [&](QPainter& painter) {
        painter.setFont(PaintFont());
        painter.setPen(m_foreColor);
        // drawText positions the baseline, so the ascent is added to put the top of the text at
        // the current position.
        painter.drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
    });
    // Move right on screen, whichever way x runs.
    m_currentX += (m_scaleWidth < 0 ? -1 : 1) * width / PixelsPerUnitX();
    Changed(QRectF(at.x(), at.y(), width, fm.height()));
}

void Surface::Print(const QString& text) {
    PrintInline(text);
    m_currentX = m_scaleLeft;
    const QFontMetricsF fm = Metrics();
    // When y runs upwards, the next line down has a smaller y: a 14 pixel line height at 15 units
    // per pixel subtracts 210.
    m_currentY += (m_scaleHeight < 0 ? -1 : 1) * fm.height() / PixelsPerUnitY();
}

void Surface::PaintPicture(const QImage& picture, double x, double y, double width, double height,
                           RasterOp op) {
    PaintPicture(picture, x, y, width, height, QRectF(0, 0, picture.width(), picture.height()), op);
}

void Surface::PaintPicture(const QImage& picture, double x, double y, double width, double height,
                           const QRectF& source, RasterOp op) {
    if (picture.isNull()) return;
    // The current position is left alone here, unlike in the line and box methods.
    QRectF target = PixelRect(x, y, x + width, y + height);
    Paint(false, [&](QPainter& painter) {
        // A stretched picture on a page is smoothed; on screen raster pictures stay exact.
        if (!m_ownImage && op == RasterOp::Copy) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        }
        painter.setCompositionMode(ModeOf(op));
        if (op == RasterOp::Copy) {
            painter.drawImage(target, picture, source);
        } else {
            // The raster operations combine colour bits; a picture with alpha would be blended
            // first and no longer be an exact mask.
            QImage opaque = picture.format() == QImage::Format_RGB32
                                ? picture
                                : picture.convertToFormat(QImage::Format_RGB32);
            painter.drawImage(target, opaque, source);
        }
    });
    Changed(target);
}

QImage Surface::LogicalImage() const {
    QImage copy;
    if (m_devicePixelRatio == 1.0) {
        copy = m_image.copy();
    } else {
        copy = m_image.scaled(m_widthPixels, m_heightPixels, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    }
    // The copy has one physical pixel per logical one, so a ratio carried over from m_image would
    // make it show too small.
    copy.setDevicePixelRatio(1.0);
    return copy;
}

void Surface::PaintWith(const std::function<void(QPainter&)>& draw) {
    Paint(false, draw);
    // What the callback touched is not known, so the whole surface is reported.
    Changed(QRectF(0, 0, m_widthPixels, m_heightPixels));
}

void Surface::PaintRegion(double x, double y, double width, double height,
                          const std::function<void(Surface&)>& draw, double scale) {
    const QRectF box = PixelRect(x, y, x + width, y + height);
    if (box.width() < 1 || box.height() < 1 || scale <= 0) return;
    // The region's pixel is 15 of its twips, as on screen, so line widths and the diagrams'
    // one-pixel frame keep their proportions to the region at any scale.
    const double unitsPerPixel = PixelsPerUnitX() * kTwipsPerPixel * scale;
    Paint(false, [&](QPainter& painter) {
        // Must be made inside Paint: it captures the painter's transform, which is then in this
        // surface's logical pixels, as box is. The region refers to that painter, so draw must not
        // keep it after returning.
        PainterSurface region(painter, box, unitsPerPixel, kTwipsPerPixel);
        draw(region);
    });
    Changed(box);
}

// --- PainterSurface ---

namespace {
int WholePixels(double units, double unitsPerPixel) {
    // A box 100 units wide at 6.25 units per pixel becomes 16 pixels; a tiny box still gets one.
    return std::max(1, static_cast<int>(std::lround(units / unitsPerPixel)));
}
int DotsPerInchOf(double twipsPerPixel) {
    return static_cast<int>(std::lround(kTwipsPerInch / twipsPerPixel));
}
}  // namespace

PainterSurface::PainterSurface(const QRectF& box, double unitsPerPixel, double twipsPerPixel)
    : Surface(WholePixels(box.width(), unitsPerPixel), WholePixels(box.height(), unitsPerPixel),
              twipsPerPixel, DotsPerInchOf(twipsPerPixel), false),
      m_origin(box.topLeft()),
      m_unitsPerPixel(unitsPerPixel) {}

PainterSurface::PainterSurface(QPainter& painter, const QRectF& box, double unitsPerPixel,
                               double twipsPerPixel)
    : PainterSurface(box, unitsPerPixel, twipsPerPixel) {
    SetPainter(&painter, painter.worldTransform());
}

void PainterSurface::Paint(bool antialias, const std::function<void(QPainter&)>& draw) {
    QPainter* painter = ActivePainter();
    // With no usable painter the drawing is skipped without an error, though the calling method
    // still moves the current position.
    if (!painter || !painter->isActive()) return;
    painter->save();
    // Each operation starts from the stored base transform, so changes made to the painter in
    // between do not shift the surface. The origin is in the painter's units and must therefore be
    // applied before the scale.
    painter->setWorldTransform(m_base);
    painter->translate(m_origin);
    painter->scale(m_unitsPerPixel, m_unitsPerPixel);
    // Set after the transforms, so it is in logical pixels. Intersecting keeps an outer clip in
    // force, so a nested region cannot draw outside its parent.
    painter->setClipRect(QRectF(0, 0, WidthPixels(), HeightPixels()), Qt::IntersectClip);
    BeginPainter(*painter, antialias);
    draw(*painter);
    painter->restore();
}

// The device turns points into its own units at its resolution before the painter scales
// them; the point size is corrected so that a point is still 20 of this surface's twips.
QFont PainterSurface::PaintFont() const {
    QFont font = Surface::PaintFont();
    // ActivePainter is not const because a page may open its device there, so even measuring text
    // can start the document.
    QPainter* painter = const_cast<PainterSurface*>(this)->ActivePainter();
    const QPaintDevice* device = painter && painter->isActive() ? painter->device() : nullptr;
    if (device && device->logicalDpiY() > 0) {
        // With 15 twips per pixel on a 1200 dpi device, 8.25 points become 8.25 * 1440 / 15 / 1200
        // = 0.66. The device turns that into 11 units, which the painter then scales as 11 logical
        // pixels, or 165 twips.
        font.setPointSizeF(font.pointSizeF() * kTwipsPerInch / TwipsPerPixel() /
                           device->logicalDpiY());
    }
    return font;
}

QFontMetricsF PainterSurface::Metrics() const {
    QPainter* painter = const_cast<PainterSurface*>(this)->ActivePainter();
    // Measures the corrected font on the same device that draws it, so the advance in PrintInline
    // matches the text on the page.
    if (painter && painter->isActive()) return QFontMetricsF(PaintFont(), painter->device());
    return Surface::Metrics();
}

// --- PageSurface ---

namespace {
double UnitsPerPixel(const QPaintDevice& device, int dotsPerInch) {
    if (dotsPerInch <= 0 || device.logicalDpiX() <= 0) return 1.0;
    // A 1200 dpi device addressed at 96 dots per inch has 12.5 device units to a logical pixel.
    // With dotsPerInch 0 a logical pixel is one device unit.
    return double(device.logicalDpiX()) / dotsPerInch;
}
double PageTwipsPerPixel(const QPaintDevice& device, int dotsPerInch) {
    const int dpi = dotsPerInch > 0 ? dotsPerInch : device.logicalDpiX();
    // Falls back to 96 when neither the caller nor the device gives a resolution, which avoids
    // dividing by zero.
    return double(kTwipsPerInch) / (dpi > 0 ? dpi : kScreenDotsPerInch);
}
}  // namespace

// Only a reference to the device is kept, and the destructor may still draw on it, so the device
// must outlive this object.
PageSurface::PageSurface(QPaintDevice& device, int dotsPerInch)
    : PainterSurface(QRectF(0, 0, device.width(), device.height()),
                     UnitsPerPixel(device, dotsPerInch), PageTwipsPerPixel(device, dotsPerInch)),
      m_device(device) {}

PageSurface::~PageSurface() {
    if (!m_ended) EndDoc();
}

bool PageSurface::Begin() {
    // Later calls only report the outcome of the first; a failed device is not tried again.
    if (m_painter || m_failed) return !m_failed;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_device)) {
        m_failed = true;
        return false;
    }
    SetPainter(m_painter.get(), QTransform());
    // Cls paints through ActivePainter, which calls Begin again. That inner call returns at the
    // first check because m_painter is already set. Cls uses the back colour in force now and puts
    // the current position at the scale's top left.
    Cls();
    return true;
}

QPainter* PageSurface::ActivePainter() {
    // m_ended is tested first, so drawing after EndDoc is ignored and does not reach the closed
    // painter.
    if (m_ended || !Begin()) return nullptr;
    return m_painter.get();
}

void PageSurface::NewPage() {
    // Begin opens the first page if nothing has yet, so calling NewPage first leaves a blank page
    // before the new one.
    if (!Begin() || m_ended) return;
    // A device without pages, such as an image, is just cleared.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&m_device);
    if (paged && !paged->newPage()) {
        m_failed = true;
        return;
    }
    Cls();
}

void PageSurface::EndDoc() {
    if (m_ended) return;
    Begin();
    // Tests m_painter directly, since ActivePainter returns null after a failure and a document
    // that failed midway must still be closed. Ending can itself fail, so Failed is only final
    // after this.
    if (m_painter && m_painter->isActive() && !m_painter->end()) m_failed = true;
    m_ended = true;
}

}  // namespace tonevane
