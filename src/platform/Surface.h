#pragma once
// A persistent drawing surface: what is drawn stays in an image until cleared. Coordinates are
// twips by default (15 to a logical pixel on screen, 1440 to an inch on a page), or a user
// scale that may run right-to-left (mirrored). Chord diagrams, the fretboard, printing and the
// clipboard all draw through it.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPaintDevice;
class QPainter;

namespace tonevane {

// How a picture meets what is already drawn. And and Or work on the colour bits, so a black
// and white mask ANDed and then a picture on black ORed gives a sprite with a see-through
// background.
enum class RasterOp { Copy, And, Or };

enum class FillStyle { Solid = 0, Transparent = 1 };

// r + 256 g + 65536 b (app/ColourRef.h) <-> QColor.
QColor ToQColor(long colour);
long FromQColor(const QColor& colour);

class Surface {
  public:
    // A screen surface of widthPixels x heightPixels logical pixels, held at the device pixel
    // ratio (2 on a high-density screen keeps text and lines sharp).
    Surface(int widthPixels, int heightPixels, qreal devicePixelRatio = 1.0);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // --- size ---
    int WidthPixels() const { return m_widthPixels; }    // logical pixels
    int HeightPixels() const { return m_heightPixels; }  // logical pixels
    qreal DevicePixelRatio() const { return m_devicePixelRatio; }
    double TwipsPerPixel() const { return m_twipsPerPixel; }  // 15 on screen
    double WidthTwips() const { return m_widthPixels * m_twipsPerPixel; }
    double HeightTwips() const { return m_heightPixels * m_twipsPerPixel; }
    // Keeps what is drawn at the top left; new area gets the back colour.
    void Resize(int widthPixels, int heightPixels);
    void SetDevicePixelRatio(qreal ratio);  // keeps the drawing, scaled

    // --- coordinate system ---
    void ScaleTwips();   // twips, origin top left (the default)
    void ScalePixels();  // logical pixels, origin top left
    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right one. x1 > x2 gives
    // the mirrored system (x from the width at the left edge to 0 at the right). A user scale
    // stays as set when the surface is resized; twips and pixels follow the new size.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return m_scaleLeft; }
    double ScaleTop() const { return m_scaleTop; }
    double ScaleWidth() const { return m_scaleWidth; }    // negative when mirrored
    double ScaleHeight() const { return m_scaleHeight; }  // negative when y runs upwards
    bool IsMirrored() const { return m_scaleWidth < 0; }
    QPointF ToPixels(double x, double y) const;      // user units -> logical pixels
    QPointF FromPixels(const QPointF& pixel) const;  // logical pixels -> user units
    double PixelsPerUnitX() const;                   // always positive
    double PixelsPerUnitY() const;

    // --- drawing state ---
    void SetBackColor(const QColor& c) { m_backColor = c; }
    QColor BackColor() const { return m_backColor; }
    void SetForeColor(const QColor& c) { m_foreColor = c; }
    QColor ForeColor() const { return m_foreColor; }
    void SetFillColor(const QColor& c) { m_fillColor = c; }
    QColor FillColor() const { return m_fillColor; }
    void SetFillStyle(FillStyle s) { m_fillStyle = s; }
    FillStyle GetFillStyle() const { return m_fillStyle; }
    void SetDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }  // line width
    int DrawWidth() const { return m_drawWidth; }

    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    QString FontName() const { return m_font.family(); }
    double FontSize() const { return m_font.pointSizeF(); }
    bool FontBold() const { return m_font.bold(); }
    bool FontItalic() const { return m_font.italic(); }
    const QFont& Font() const { return m_font; }

    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentX(double x) { m_currentX = x; }
    void SetCurrentY(double y) { m_currentY = y; }

    // --- drawing (user units) ---
    // Fills with the back colour; the current position goes to the scale's top left.
    void Cls();
    void PSet(double x, double y, const QColor& colour);
    QColor Point(double x, double y) const;  // the colour there; invalid QColor outside
    // A line in the fore colour (or colour); the current position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2,
              std::optional<QColor> colour = std::nullopt);
    // A rectangle outline, and a filled rectangle, from corner to corner.
    void Box(double x1, double y1, double x2, double y2,
             std::optional<QColor> colour = std::nullopt);
    void FilledBox(double x1, double y1, double x2, double y2,
                   std::optional<QColor> colour = std::nullopt);
    // A circle of radius (horizontal user units) around (x, y): filled with the fill colour
    // when the fill style is Solid, border in the fore colour (or border) at the draw width.
    void Circle(double x, double y, double radius, std::optional<QColor> border = std::nullopt);
    // Text in the fore colour with its top left at the current position (the text reads left
    // to right on screen also in a mirrored scale). Print then moves to the next line (x back
    // to the scale's left, y down by the text height); PrintInline moves x past the text.
    void Print(const QString& text);
    void Print(const std::string& text) { Print(QString::fromStdString(text)); }
    void PrintInline(const QString& text);
    void PrintInline(const std::string& text) { PrintInline(QString::fromStdString(text)); }
    // Size of text in the current font, in user units (always positive).
    double TextWidth(const QString& text) const;
    double TextWidth(const std::string& text) const {
        return TextWidth(QString::fromStdString(text));
    }
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;
    double TextHeight(const std::string& text) const {
        return TextHeight(QString::fromStdString(text));
    }
    // The picture stretched over the box (x, y, width, height) in user units. A negative width
    // (as in a mirrored scale) never flips the picture; a mirrored picture is a picture of its
    // own. Raster operations draw without smoothing so masks stay exact.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height,
                      RasterOp op = RasterOp::Copy);
    // Only the part source (in picture pixels) of the picture.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height,
                      const QRectF& source, RasterOp op = RasterOp::Copy);

    // --- the image ---
    // Physical pixels, with the device pixel ratio set, so a QPainter draws it at logical size.
    const QImage& Image() const { return m_image; }
    // A copy in logical pixels (ratio 1), as a picture for the clipboard or a file.
    QImage LogicalImage() const;
    // For drawing the surface API does not cover. The painter is set up in logical pixels.
    void PaintWith(const std::function<void(QPainter&)>& draw);
    // Draws into the box (x, y, width, height) of this surface through a surface of its own
    // (twips from the box's top left, 15 to one of its pixels), at this surface's resolution:
    // on a printer page a chord diagram stays lines and text, not an enlarged screen picture.
    // One twip of the region is scale units of this surface, text and lines included.
    void PaintRegion(double x, double y, double width, double height,
                     const std::function<void(Surface&)>& draw, double scale = 1.0);
    // Called with the changed area in logical pixels after each drawing operation.
    void SetChangedHandler(std::function<void(const QRect&)> handler) {
        m_onChanged = std::move(handler);
    }

  protected:
    // A surface whose logical pixel is twipsPerPixel twips (a page: 1440 / dots per inch) and
    // whose text is measured at dotsPerInch. Without an image of its own (ownImage false) it
    // draws through Paint onto another device.
    Surface(int widthPixels, int heightPixels, double twipsPerPixel, int dotsPerInch,
            bool ownImage = true);

    // Every drawing operation runs its painting here, with a painter set up in logical pixels.
    virtual void Paint(bool antialias, const std::function<void(QPainter&)>& draw);
    // The font text is drawn in, and its measures in logical pixels.
    virtual QFont PaintFont() const { return m_font; }
    virtual QFontMetricsF Metrics() const;
    void BeginPainter(QPainter& painter, bool antialias) const;

  private:
    void Reset();
    void Changed(const QRectF& pixels);
    QRectF PixelRect(double x1, double y1, double x2, double y2) const;

    QImage m_image;
    bool m_ownImage = true;
    int m_widthPixels;
    int m_heightPixels;
    qreal m_devicePixelRatio;
    double m_twipsPerPixel;
    int m_dotsPerInch;
    double m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 0, m_scaleHeight = 0;
    bool m_scaleIsTwips = true;
    bool m_pixelScale = false;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    QColor m_fillColor = Qt::black;
    FillStyle m_fillStyle = FillStyle::Transparent;
    int m_drawWidth = 1;
    QFont m_font;
    double m_currentX = 0, m_currentY = 0;
    std::function<void(const QRect&)> m_onChanged;
};

// A surface that draws straight onto a painter's device (a printer page, a PDF, another
// surface's image) inside a box, so text, lines and circles stay vectors at the device's own
// resolution. box is in the painter's coordinates as they are when the surface is made;
// unitsPerPixel of them make one logical pixel of twipsPerPixel twips. Reading pixels back
// (Point) gives an invalid colour, and Image is empty.
class PainterSurface : public Surface {
  public:
    PainterSurface(QPainter& painter, const QRectF& box, double unitsPerPixel,
                   double twipsPerPixel = 15);

  protected:
    // For a page that opens its painter later.
    PainterSurface(const QRectF& box, double unitsPerPixel, double twipsPerPixel);
    void SetPainter(QPainter* painter, const QTransform& base) {
        m_painter = painter;
        m_base = base;
    }
    // The painter to draw with; null when the device cannot be painted.
    virtual QPainter* ActivePainter() { return m_painter; }

    void Paint(bool antialias, const std::function<void(QPainter&)>& draw) override;
    QFont PaintFont() const override;
    QFontMetricsF Metrics() const override;

  private:
    QPainter* m_painter = nullptr;
    QTransform m_base;
    QPointF m_origin;
    double m_unitsPerPixel;
};

// A printer page (or any paint device with pages) as a Surface, drawn straight onto the device.
// Twips are real twips: 1440 to an inch of paper, origin at the printable area's top left. A
// logical pixel is one dot at dotsPerInch (0: the device's own resolution).
class PageSurface : public PainterSurface {
  public:
    explicit PageSurface(QPaintDevice& device, int dotsPerInch = 0);
    ~PageSurface() override;  // ends the document when EndDoc was not called

    // Opens the device and clears the first page; false when the device cannot be painted
    // (a printer that is not there, a file that cannot be written). Drawing opens it too.
    bool Begin();
    void NewPage();  // ends this page and starts a blank one
    void EndDoc();   // finishes the document (a blank page when nothing was drawn)
    bool Failed() const { return m_failed; }

  protected:
    QPainter* ActivePainter() override;

  private:
    QPaintDevice& m_device;
    std::unique_ptr<QPainter> m_painter;
    bool m_ended = false;
    bool m_failed = false;
};

}  // namespace tonevane
