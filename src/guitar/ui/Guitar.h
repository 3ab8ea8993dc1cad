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

class FretboardHost;

class Guitar : public SurfaceWidget, private FretboardListener {
    Q_OBJECT
  public:
    // The chord store and the note names must outlive the window.
    Guitar(ChordObject& chords, const ChordFiler& filer, QWidget* parent = nullptr);
    ~Guitar() override;

    void SetHost(FretboardHost* host) { m_host = host; }
    FretboardHost* Host() const { return m_host; }
    FretboardModel& Model() { return *m_model; }
    const FretboardModel& Model() const { return *m_model; }

    // ---- the operations other parts use (see FretboardModel) ----
    void NoteColours(int k, uint32_t colour) { m_model->NoteColours(k, colour); }
    int16_t OpenString(int i) const { return m_model->OpenString(i); }
    void SetOpenString(int i, int16_t value) { m_model->SetOpenString(i, value); }
    void FillFretboardWithNotes() { m_model->FillFretboardWithNotes(); }
    void InitialiseStringsSilent(int16_t silence) { m_model->InitialiseStringsSilent(silence); }
    void SeeChordNotes(bool visible) { m_model->SeeChordNotes(visible); }
    void SeeAllNotes(int visible) { m_model->SeeAllNotes(visible); }
    void CancelChordNotes() { m_model->CancelChordNotes(); }
    void AutoHoldString(int seeRest) { m_model->AutoHoldString(seeRest); }
    static int ShapeFromFretString(int fret, int strng) {
        return FretboardModel::ShapeFromFretString(fret, strng);
    }
    static int Frets() { return FretboardModel::Frets(); }
    static int StringsAndFrets() { return FretboardModel::StringsAndFrets(); }
    int TuningPeg() const { return m_model->TuningPeg(); }
    int16_t CapoFretPosition() const { return m_model->CapoFretPosition(); }
    // Sets the capo fret and moves (and shows while capo > 0) the capo bar.
    void SetCapoFretPosition(int16_t capo) { m_model->SetCapoFretPosition(capo); }
    void SetCapoBarVisible(bool on) { m_model->SetCapoBarVisible(on); }
    int16_t Orientation() const { return m_model->Orientation(); }
    void SetOrientation(int16_t h) { m_model->SetOrientation(h); }
    int16_t ShapeWidth() const { return m_model->ShapeWidth(); }
    int32_t MiddlePosition() const { return m_model->MiddlePosition(); }
    int32_t VerticalAdjust() const { return m_model->VerticalAdjust(); }
    int32_t NutPosition() const { return m_model->NutPosition(); }

    // The pegs turn only while enabled (the tuner enables them for a custom tuning).
    void SetPegsEnabled(bool on);
    bool PegsEnabled() const { return m_pegsEnabled; }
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

    void OnMouseMove(int button, int shift, double x, double y);
    void OnMouseDown(int button, int shift, double x, double y);
    void DrawPeg(QPainter& painter, const PlacedControl& peg) const;

    std::unique_ptr<FretboardModel> m_model;
    FretboardHost* m_host = nullptr;
    QTimer m_timer1;
    QPushButton* m_demoButton = nullptr;
    QCursor m_fretPointer;
    bool m_pegsEnabled = false;
};

}  // namespace tonevane
