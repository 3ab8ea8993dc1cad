#pragma once
// A 3-D panel: a raised or inset bevel round a caption, optionally with a flood bar (a filled
// part of the face showing a percentage). Also used as the frame round groups of controls.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace tonevane {

// The grey face of panels, buttons and docked windows, one value so they all look alike.
inline const QColor kPanelFace(0xd4, 0xd0, 0xc8);

// The panels' Arial, or another sans-serif face where Arial is missing. Never below 4 points, so
// a font scaled down for a small screen stays a size Qt accepts.
QFont ArialFont(double points, bool bold);

// The grey face with a one-pixel raised edge that the docked panels (strings, tuner) share.
void PaintRaisedFace(QPainter& p, const QRect& r);

class Panel3D : public QWidget {
    Q_OBJECT
  public:
    enum class Bevel { None, Raised, Inset };

    explicit Panel3D(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    void SetOuterBevel(Bevel b);
    void SetBevelWidth(int px);
    void SetBackColour(const QColor& c);
    void SetCaptionColour(const QColor& c);
    void SetAlignment(Qt::Alignment a);
    // A frame: the caption sits in the top edge, the contents below it.
    void SetFrameStyle(bool frame);
    // Flood bar: 0..100 percent of the width filled with the flood colour; -1 = no bar.
    void SetFloodPercent(int percent);
    int FloodPercent() const { return m_flood; }
    void SetFloodColour(const QColor& c);

  signals:
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString m_caption;
    Bevel m_outer = Bevel::Raised;
    int m_bevel = 2;
    QColor m_back;
    QColor m_captionColour;
    Qt::Alignment m_align = Qt::AlignCenter;
    bool m_frame = false;
    int m_flood = -1;
    QColor m_floodColour = QColor(0, 0, 200);
};

// A round colour dot (the chord-note swatches).
class ColourDot : public QWidget {
    Q_OBJECT
  public:
    explicit ColourDot(QWidget* parent = nullptr);
    void SetColour(const QColor& c);
    QColor Colour() const { return m_colour; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor m_colour = Qt::yellow;
};

// Up and down arrows side by side or stacked; emits SpinUp / SpinDown.
class SpinButton : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButton(QWidget* parent = nullptr);
    void SetHorizontal(bool horizontal);

  signals:
    void SpinUp();
    void SpinDown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool m_horizontal = false;
    int m_pressed = 0;  // 1 up, -1 down
};

}  // namespace tonevane
