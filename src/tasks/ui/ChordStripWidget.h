#pragma once

// The stored-chord strip Picture2 at the bottom of the main window: a light grey surface that
// carries the labels, with the pictures Picture1(0..15). Picture1(0) is part of the design;
// the others are made when a chord is first stored in their slot and removed when it is
// deleted.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/SurfaceWidget.h"
#include "tasks/ChordTaskWindows.h"
#include "tasks/ui/ChordPicture.h"

namespace tonevane {

class ChordObject;
class SequenceClass;
class TaskDispatcher;

class ChordStripWidget : public SurfaceWidget, public StoredChordPictures {
    Q_OBJECT
  public:
    static constexpr int kPictures = 16;
    // Design geometry of Picture1(0) in twips; the strip's design height is 1050.
    static constexpr double kFirstLeftTwips = 30;
    static constexpr double kFirstTopTwips = 210;
    static constexpr double kPictureWidthTwips = 705;
    static constexpr double kPictureHeightTwips = 800;
    static constexpr double kDesignHeightTwips = 1050;

    // What a picture click reaches (see PictureChosen); all must outlive the strip.
    ChordStripWidget(TaskDispatcher& dispatcher, ChordObject& chords, const SequenceClass& sequence,
                     QWidget* parent = nullptr);

    ChordPicture* Picture(int index) const { return m_pictures[index]; }

    // A click on (or the focus in) Picture1(i): nothing during the Standard chords
    // demonstration, while the sequence is active or when the slot was emptied meanwhile; else
    // stored slot i + 1 becomes current and code 21 goes to the task.
    void PictureChosen(int index);
    // How that task command runs; the main window wraps it in its busy pointer. Unset, it goes
    // straight to the dispatcher.
    void SetCommandRunner(std::function<void(std::int16_t)> run) { m_run = std::move(run); }
    // Mouse down and up on a picture, for dragging into the sequencer.
    std::function<void(int index, int button, bool down)> PictureMouse;

    // StoredChordPictures
    bool PictureExists(int index) const override;
    void CreatePicture(int index) override;
    void RemovePicture(int index) override;
    void SetPictureVisible(int index, bool visible) override;
    bool PictureVisible(int index) const override;
    void SetPictureBorder(int index, bool border) override;
    void DrawChord(int index, const DiagramRequest& chord) override;
    void PrintLabel(int index, const std::string& label) override;
    void EraseLabel(int index) override;

    // The label's font size in points after shrinking (for tests).
    double LastLabelFontSize() const { return m_lastLabelSize; }

  protected:
    // The screen's scale may be measured after the strip is made: the pictures follow it.
    void resizeEvent(QResizeEvent* event) override;

  private:
    ChordPicture* MakePicture(int index);
    QRect FirstGeometry() const;  // Picture1(0) at the screen's scale
    QRect GeometryOf(int index) const;
    void Relayout();
    void Print(int index);

    TaskDispatcher& m_dispatcher;
    ChordObject& m_chords;
    const SequenceClass& m_sequence;
    std::array<ChordPicture*, kPictures> m_pictures{};
    std::function<void(std::int16_t)> m_run;
    double m_lastLabelSize = 0;
    // What each picture shows, to draw it again at a new size.
    std::array<std::optional<DiagramRequest>, kPictures> m_drawn{};
    std::array<std::string, kPictures> m_labels{};
};

}  // namespace tonevane
