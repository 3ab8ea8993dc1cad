#pragma once

// The standard-chord panel Panel3d4: five chord pictures Standards(0..4) in a row with the
// caption under them.

#include <QLabel>
#include <array>
#include <functional>

#include "tasks/ChordTaskWindows.h"
#include "tasks/ui/ChordPicture.h"

namespace tonevane {

class TaskDispatcher;

class StandardChordPanel : public QWidget, public StandardChordPictures {
    Q_OBJECT
  public:
    // The dispatcher a picture choice goes to (see PictureChosen); it must outlive the panel.
    explicit StandardChordPanel(TaskDispatcher& dispatcher, QWidget* parent = nullptr);

    ChordPicture* Picture(int index) const { return m_pictures[index]; }
    QLabel* Caption() const { return m_caption; }

    // A click on (or the focus in) Standards(i): selected standard picture = i, code 19 to the
    // current task.
    void PictureChosen(int index);
    // How that task command runs; the main window wraps it in its busy pointer. Unset, it goes
    // straight to the dispatcher.
    void SetCommandRunner(std::function<void(std::int16_t)> run) { m_run = std::move(run); }

    // StandardChordPictures
    void SetCaption(const std::string& caption) override;
    void SetPictureVisible(int index, bool visible) override;
    bool PictureVisible(int index) const override;
    void SetPictureBorder(int index, bool border) override;
    void DrawGrid(int index, bool leftHanded) override;
    void DrawDots(int index, const DiagramRequest& chord) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The caption's font is scaled with the form's controls: the pictures make room for it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Arrange();
    void FitCaption();

    TaskDispatcher& m_dispatcher;
    std::array<ChordPicture*, 5> m_pictures{};
    std::array<DiagramRequest, 5> m_drawn{};
    std::array<bool, 5> m_hasDots{};
    std::array<bool, 5> m_leftHanded{};
    QLabel* m_caption;
    std::function<void(std::int16_t)> m_run;
    double m_captionPoints = 0;  // the caption's font size before fitting
    bool m_fitting = false;
};

}  // namespace tonevane
