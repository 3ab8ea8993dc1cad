#pragma once
// The fretboard window: the guitar picture laid out by GuitarGraphics, with the note markers, the
// capo bar, the six string letters and the six tuning pegs drawn over it from the model's state.
// A child of the main window's client area without border or caption.
#include <QCursor>
#include <QFont>
#include <QPointF>
#include <QTimer>
#include <memory>

#include "guitar/FretboardListener.h"
#include "guitar/FretboardModel.h"
#include "platform/SurfaceWidget.h"

class QPushButton;

namespace tonevane {

class MainWindowPort;
class TaskDispatcher;
class Surface;

class Guitar : public SurfaceWidget, private FretboardListener {
    Q_OBJECT
  public:
    // Draws the model and feeds it the pointer; the model (it lives in the application context
    // beside the chord store) must outlive the window.
    explicit Guitar(FretboardModel& model, QWidget* parent = nullptr);
    ~Guitar() override;

    // The current task (clicks are ignored in some, and its Help follows each click) and the main
    // window around the fretboard; either may be null (a standalone viewer, a test).
    void Attach(TaskDispatcher* dispatcher, MainWindowPort* window) {
        m_dispatcher = dispatcher;
        m_window = window;
    }
    MainWindowPort* Window() const { return m_window; }
    FretboardModel& Model() { return m_model; }
    const FretboardModel& Model() const { return m_model; }

    // The pegs turn only while enabled (the tuner enables them for a custom tuning).
    void SetPegsEnabled(bool on);
    bool PegsEnabled() const { return m_pegsEnabled; }
    // While an output copy is made (printing, the clipboard), selected notes are drawn on it too.
    void SetOutputSurface(Surface* surface) { m_output = surface; }
    // The hidden button of the demonstration tour.
    QPushButton* DemoButton() const { return m_demoButton; }

    // Where things are, in the window's logical pixels (the tour moves the pointer there, tests
    // click there).
    QPointF MarkerCentre(int fret, int string) const;
    QPointF LetterCentre(int string) const;
    // The black box a letter is painted on, in pixels: the designed box, widened towards the head
    // when the note name needs more room.
    QRectF LetterBox(int string) const;
    QPointF PegCentre(int string, bool upperHalf) const;

    // The size of a string letter in twips (its design size on this screen).
    static int32_t LetterWidthTwips();
    static int32_t LetterHeightTwips();
    // The custom pointer over markers and letters (a plectrum).
    const QCursor& FretPointer() const { return m_fretPointer; }

  signals:
    // Timer1's tick after a peg turn; the tuned string is Model().TuningPeg().
    void PegTurned();
    // DisplayGuitar placed the capo bar at the capo fret.
    void CapoPlaced();
    // The fretboard was rebuilt and shown.
    void Displayed();
    // The hidden DemoButton was pressed: the pointer's vertical position within it, in twips.
    void DemoButtonPressed(int y);

  protected:
    void PaintOverlay(QPainter& painter) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static QFont LetterFont();
    // FretboardListener
    int CurrentTask() override;
    void CallTaskHelp() override;
    void ShowTip(const std::string& text) override;
    void SetCustomPointer(bool custom) override;
    void SetStringButton(int string, uint32_t colour, bool enabled) override;
    void Changed() override;
    void Repaint() override;
    void LetPendingEventsRun() override;
    void StartPegTimer() override;
    bool OutputCopyActive() override;
    void DrawOutputNote(uint32_t foreColour, uint32_t fillColour, double centreX, double centreY,
                        double radius) override;

    void OnMouseMove(int button, int shift, double x, double y);
    void OnMouseDown(int button, int shift, double x, double y);
    void DrawPeg(QPainter& painter, const PlacedControl& peg) const;

    FretboardModel& m_model;
    TaskDispatcher* m_dispatcher = nullptr;
    MainWindowPort* m_window = nullptr;
    Surface* m_output = nullptr;
    QTimer m_timer1;
    QPushButton* m_demoButton = nullptr;
    QCursor m_fretPointer;
    bool m_pegsEnabled = false;
};

}  // namespace tonevane
