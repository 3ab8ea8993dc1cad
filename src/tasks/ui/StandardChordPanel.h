#pragma once

// The standard-chord panel Panel3d4: five chord pictures Standards(0..4) in a row with the
// caption under them.

#include <QLabel>
#include <array>
#include <functional>
#include <optional>

#include "frame/AppContext.h"
#include "tasks/ChordTaskWindows.h"
#include "tasks/ui/ChordPicture.h"

namespace tonevane {

class StandardChordPanel : public QWidget, public StandardChordPictures {
    Q_OBJECT
  public:
    // ctx gives the rule of a picture choice (see PictureChosen); may be null in tests.
    explicit StandardChordPanel(AppContext* ctx, QWidget* parent = nullptr);

    ChordPicture* Picture(int index) const { return m_pictures[index]; }
    QLabel* Caption() const { return m_caption; }

    // By default: selected standard picture = index, code 19 to the current task.
    void SetPictureChosenHandler(std::function<void(int)> handler) {
        m_chosen = std::move(handler);
    }
    void PictureChosen(int index);
    // The chord picture index shows (none while it shows only the empty grid), so printing
    // can draw it again at the printer's resolution.
    std::optional<DiagramRequest> Drawn(int index) const;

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

    AppContext* m_ctx;
    std::array<ChordPicture*, 5> m_pictures{};
    std::array<DiagramRequest, 5> m_drawn{};
    std::array<bool, 5> m_hasDots{};
    std::array<bool, 5> m_leftHanded{};
    QLabel* m_caption;
    std::function<void(int)> m_chosen;
    double m_captionPoints = 0;  // the caption's font size before fitting
    bool m_fitting = false;
};

}  // namespace tonevane
