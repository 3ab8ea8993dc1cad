#pragma once
// The guitar settings and the building of the computer guitar: reads the five settings and the
// geometry file, and DisplayGuitar lays out the fretboard window (size, background, zoomed
// picture, markers, capo bar, letters, pegs) for the current settings. Short-lived: made, used
// and dropped by start-up and by the guitar dialog.
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

#include "guitar/FretboardLayout.h"
#include "guitar/GuitarGeometry.h"

namespace tonevane {

class Guitar;

struct GuitarSettings {
    QString guitar = QStringLiteral("\\ovat");  // "Guitar file"/"Guitar"
    double scale = 1.8;                         // "Guitar size"/"Scale factor"
    int16_t hand = 1;                           // "Guitar size"/"Left handed": 1 or -1
    uint32_t colour = 8421440;                  // "Background"/"Colour" (RGB 64,128,128)
    QString picture;                            // "Background"/"Picture"; empty: the colour

    // From QSettings("tonevane", "tonevane"); absent or unusable values give the defaults.
    static GuitarSettings Read();
};

// The picture design size in pixels, kept when the guitar picture cannot be loaded so the
// markers stay usable.
constexpr int kDesignPictureWidth = 740;
constexpr int kDesignPictureHeight = 280;

class GuitarGraphics {
  public:
    // Reads the settings (the hand goes straight to the window) and the geometry file.
    explicit GuitarGraphics(Guitar& guitar);
    GuitarGraphics(Guitar& guitar, const GuitarSettings& settings);
    // Screen factors other than the program's CurrentScreenScale (tests, the viewer).
    void SetScreenFactors(const ScreenFactors& screen);

    QString Image() const { return m_settings.guitar; }
    double ScaleSize() const { return m_settings.scale; }
    void SetScaleSize(double s);  // ignored for 0; saves and reads the geometry again
    QString BackPicture() const { return m_settings.picture; }
    void SetBackPicture(const QString& path);
    uint32_t BackColour() const { return m_settings.colour; }
    void SetBackColour(uint32_t colour);
    int16_t Orientation() const { return m_settings.hand; }
    void SetOrientation(int16_t h);  // only 1 and -1

    void DisplayGuitar();

    // ---- the steps of DisplayGuitar, each guarded ----
    void ReadGeometry();
    void LoadGuitarPicture(const QString& suffix);
    void DrawBackground(const QString& suffix);
    void DrawGuitarPicture();
    void PlaceMarkers();

    const GuitarGeometry& Geometry() const { return m_geometry; }
    const FretboardLayout& Layout() const { return m_layout; }
    const GuitarSettings& Settings() const { return m_settings; }
    QString GeometryFile() const;

  private:
    Guitar& m_guitar;
    GuitarSettings m_settings;
    ScreenFactors m_screen;
    GuitarGeometry m_geometry;
    std::string m_geometryReported;  // the geometry file last reported as failing
    FretboardLayout m_layout;
    QImage m_picture;        // ImageSource(0)
    QImage m_overlay;        // ImageSource(1)
    QImage m_detail;         // the guitar's pixels at twice the size, when the guitar has them
    QString m_doubleSuffix;  // the double-size pair's file suffix for the hand shown
    QImage m_background;
};

// The guitar picture and overlay combined over what is already in canvas (AND then OR), after
// zooming the source part of both into target (canvas pixels). Zoomed smoothly: the pair is kept
// a strict pair (background: white / black) and the guitar's outline is blended over the
// background, so strings stay straight and edges smooth at every zoom. A detail picture of twice
// the pair's size, when given, supplies the guitar's own pixels (the outline still comes from
// the pair), so the guitar stays sharp when zoomed.
void PaintGuitarPair(QImage& canvas, const QImage& picture, const QImage& overlay,
                     const QRectF& source, const QRectF& target, const QImage& detail = QImage());

// Reads a picture (any format Qt reads; a bitmap cut short is refused) into image; a picture
// that cannot be read is reported through ErrorClass and gives false.
bool LoadPicture(const QString& path, QImage& image);

// The name of a guitar picture's double-size detail: ".bmp" -> "@2x.jpg", "L.bmp" -> "L@2x.jpg".
QString DetailSuffix(const QString& suffix);
// "@2x.bmp" or "L@2x.bmp": the names of the double-size pair (guitar + suffix, guitar + "M" +
// suffix), used on screens of device ratio kDoubleSizeRatio and above.
QString DoubleSizeSuffix(const QString& suffix);
constexpr double kDoubleSizeRatio = 1.5;

}  // namespace tonevane
