/*
 * Converts design positions in twips to pixels, shrinks a frame's title to its width, and keeps a
 * control's two text numbers as dynamic properties on the widget itself. SetTip writes those
 * properties and TipOf and TutorialOf read them back, so no separate table has to follow a
 * widget's lifetime.
 */
#include "platform/DialogLayout.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QVariant>
#include <QWidget>
#include <utility>
#include <vector>

#include "base/StringTable.h"
#include "base/Twips.h"

namespace tonevane {

namespace {
constexpr char kTipProperty[] = "tonevaneTip";
constexpr char kTutorialProperty[] = "tonevaneTutorial";
}  // namespace

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixelsRounded(left), TwipsToPixelsRounded(top),
                   TwipsToPixelsRounded(width), TwipsToPixelsRounded(height));
}

// Takes half a point off at a time until the title fits the frame's width less two average
// characters. It stops at 6 points even if the title is still too wide.
void FitCaption(QGroupBox* frame) {
    QFont font = frame->font();
    const int room = frame->width() - 2 * QFontMetrics(font).averageCharWidth();
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(frame->title()) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    // The frame's controls keep the font they had: only the caption shrinks.
    std::vector<std::pair<QWidget*, QFont>> kept;
    // These fonts are read before the frame's own changes, because Qt hands a parent's font down
    // to its children.
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kept.emplace_back(child, child->font());
    frame->setFont(font);
    for (auto& [child, childFont] : kept) child->setFont(childFont);
}

QString TextQ(int textNumber) { return QString::fromStdString(Text(textNumber)); }

void SetTip(QWidget* w, int tip, int tutorial) {
    w->setProperty(kTipProperty, tip);
    w->setProperty(kTutorialProperty, tutorial);
}

// A widget without the property gives an invalid QVariant, which toInt turns into 0.
int TipOf(const QWidget* w) { return w->property(kTipProperty).toInt(); }
int TutorialOf(const QWidget* w) { return w->property(kTutorialProperty).toInt(); }

}  // namespace tonevane
