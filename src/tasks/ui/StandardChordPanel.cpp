#include "tasks/ui/StandardChordPanel.h"

#include <QResizeEvent>
#include <algorithm>

#include "base/CommandCodes.h"
#include "base/ScreenScale.h"
#include "frame/TaskDispatcher.h"
#include "tasks/ui/ChordGraphics.h"

namespace tonevane {

StandardChordPanel::StandardChordPanel(TaskDispatcher& dispatcher, QWidget* parent)
    : QWidget(parent), m_dispatcher(dispatcher), m_caption(new QLabel(this)) {
    setObjectName("Panel3d4");
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->installEventFilter(this);
    for (int i = 0; i < 5; ++i) {
        m_pictures[i] = new ChordPicture(i, this);
        m_pictures[i]->setObjectName(QString("Standards_%1").arg(i));
        m_pictures[i]->SetChosenHandler([this](int k) { PictureChosen(k); });
    }
    Arrange();
}

void StandardChordPanel::PictureChosen(int index) {
    TaskDispatcher& dispatcher = m_dispatcher;
    dispatcher.SelectedStandard = static_cast<std::int16_t>(index);
    if (m_run)
        m_run(kCodeShowStandard);
    else
        dispatcher.ExecCurrentTask(kCodeShowStandard);
}

void StandardChordPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitCaption();
    Arrange();
}

bool StandardChordPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_caption && event->type() == QEvent::FontChange && !m_fitting) {
        // The form's scaling set a new design font size for the caption.
        m_captionPoints = m_caption->font().pointSizeF();
        FitCaption();
        Arrange();
    }
    return QWidget::eventFilter(watched, event);
}

// Five pictures of the strip's proportions (705 x 800) side by side, the caption below.
void StandardChordPanel::Arrange() {
    const int captionHeight = m_caption->fontMetrics().height() + 2;
    // Five design-size pictures (705 twips) fill the design panel (3510 twips): small gaps.
    const int gap = std::max(2, width() / 100);
    const int maxHeight = std::max(10, height() - captionHeight - 2 * gap);
    const int maxWidth = std::max(10, (width() - 6 * gap) / 5);
    int pictureHeight = maxHeight;
    int pictureWidth = pictureHeight * 705 / 800;
    if (pictureWidth > maxWidth) {
        pictureWidth = maxWidth;
        pictureHeight = pictureWidth * 800 / 705;
    }
    const int spare = width() - 5 * pictureWidth;
    const int step = spare / 6;
    for (int i = 0; i < 5; ++i) {
        const QRect before = m_pictures[i]->geometry();
        PlaceScaled(m_pictures[i],
                    QRect(step + i * (pictureWidth + step), gap, pictureWidth, pictureHeight));
        // A picture that changed size is drawn again at its new size.
        if (before.size() != m_pictures[i]->size()) {
            ChordGraphics::DrawFretPic(m_pictures[i]->surface(), m_leftHanded[i]);
            if (m_hasDots[i]) {
                ChordGraphics::DrawDots(m_pictures[i]->surface(), m_drawn[i],
                                        CurrentScreenScale().FontFactor());
            }
        }
    }
    PlaceScaled(m_caption, QRect(0, gap + pictureHeight + 1, width(), captionHeight));
}

void StandardChordPanel::SetCaption(const std::string& caption) {
    m_caption->setText(QString::fromStdString(caption));
    FitCaption();
}

// A long caption (the tuner's "Capo on fret 2 / ... tuning - D A D G A D") is shown whole in a
// smaller font rather than cut at the panel's edge.
void StandardChordPanel::FitCaption() {
    if (m_captionPoints <= 0) m_captionPoints = m_caption->font().pointSizeF();
    QFont f = m_caption->font();
    f.setPointSizeF(m_captionPoints);
    const int textWidth = QFontMetrics(f).horizontalAdvance(m_caption->text());
    if (textWidth > width() && textWidth > 0) {
        f.setPointSizeF(std::max(6.0, m_captionPoints * width() / textWidth));
        // Glyph widths do not follow the size exactly: step down until it fits.
        while (f.pointSizeF() > 6.0 &&
               QFontMetrics(f).horizontalAdvance(m_caption->text()) > width())
            f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.25));
    }
    m_fitting = true;
    m_caption->setFont(f);
    m_fitting = false;
}

void StandardChordPanel::SetPictureVisible(int index, bool visible) {
    m_pictures[index]->SetShown(visible);
}

bool StandardChordPanel::PictureVisible(int index) const {
    return m_pictures[index]->isVisibleTo(this);
}

void StandardChordPanel::SetPictureBorder(int index, bool border) {
    m_pictures[index]->SetBorder(border);
}

void StandardChordPanel::DrawGrid(int index, bool leftHanded) {
    m_leftHanded[index] = leftHanded;
    m_hasDots[index] = false;
    m_pictures[index]->SetBorder(false);
    ChordGraphics::DrawFretPic(m_pictures[index]->surface(), leftHanded);
    m_pictures[index]->update();
}

void StandardChordPanel::DrawDots(int index, const DiagramRequest& chord) {
    m_drawn[index] = chord;
    m_hasDots[index] = true;
    ChordGraphics::DrawDots(m_pictures[index]->surface(), chord, CurrentScreenScale().FontFactor());
    m_pictures[index]->update();
}

}  // namespace tonevane
