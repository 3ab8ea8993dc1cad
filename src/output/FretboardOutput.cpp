#include "output/FretboardOutput.h"

#include <algorithm>
#include <cmath>

#include "guitar/FretboardModel.h"

namespace tonevane {
namespace {

constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr double kHeadingPoints = 28;
constexpr double kTuningPoints = 14;
constexpr double kLabelPoints = 14;
constexpr int kCapoBorderWidth = 3;
constexpr int kNoteBorderWidth = 2;
// Screen pixels between the lines of the capo bar's cross pattern.
constexpr double kHatchSpacingTwips = 6 * 15;
// Half of a one-pixel line, in twips: a circle's pen lies inside the marker's outline.
constexpr double kPixelTwips = 15;

// The part of the line y = x * slope + offset (slope ±1) inside the box, if any.
std::optional<OutputLine> Clip(double left, double top, double right, double bottom, double slope,
                               double offset, uint32_t colour) {
    const double yl = slope * left + offset, yr = slope * right + offset;
    double x1 = left, y1 = yl, x2 = right, y2 = yr;
    // Bring each end into the box along the line.
    auto clampEnd = [&](double& x, double& y) {
        if (y < top) {
            x = (top - offset) / slope;
            y = top;
        } else if (y > bottom) {
            x = (bottom - offset) / slope;
            y = bottom;
        }
    };
    clampEnd(x1, y1);
    clampEnd(x2, y2);
    if (x1 < left - 1e-9 || x1 > right + 1e-9 || x2 < left - 1e-9 || x2 > right + 1e-9 ||
        std::fabs(x2 - x1) < 1e-9) {
        return std::nullopt;
    }
    return OutputLine{x1, y1, x2, y2, colour, 1};
}

}  // namespace

std::string ChordHeading(const std::string& rootName, const std::string& typeCaption) {
    if (typeCaption.find_first_not_of(' ') == std::string::npos) return "";
    return " " + rootName + " " + typeCaption + " ";
}

std::vector<int> StandardPrintOrder(int chosen, const std::array<bool, 5>& shown) {
    std::vector<int> order;
    if (chosen >= 0 && chosen < 5 && shown[chosen]) order.push_back(chosen);
    for (int i = 0; i < 5; ++i) {
        if (i != chosen && shown[i]) order.push_back(i);
    }
    return order;
}

std::string PrintedLetter(const std::string& caption) {
    std::string text = " " + caption;
    while (text.size() < 3) text += ' ';
    return text;
}

std::vector<OutputLine> CrossHatch(double left, double top, double right, double bottom,
                                   double spacing, uint32_t colour) {
    std::vector<OutputLine> lines;
    if (right <= left || bottom <= top || spacing <= 0) return lines;
    // Falling lines y = x + c and rising lines y = -x + c through the box, c a whole multiple
    // of the spacing so the pattern sits the same way on every box.
    const auto add = [&](double slope, double cFrom, double cTo) {
        for (double c = std::ceil(cFrom / spacing) * spacing; c <= cTo; c += spacing) {
            if (auto line = Clip(left, top, right, bottom, slope, c, colour)) {
                lines.push_back(*line);
            }
        }
    };
    add(1, top - right, bottom - left);
    add(-1, top + left, bottom + right);
    return lines;
}

std::vector<OutputNote> ChordNotes(const FretboardModel& model) {
    std::vector<OutputNote> notes;
    for (int m = 0; m < FretboardModel::kMarkerCount; ++m) {
        const MarkerLook& look = model.Marker(m);
        if (!look.visible || !look.solid || look.size <= 0) continue;
        const double d = look.size;
        notes.push_back(OutputNote{look.left + d / 2, look.top + d / 2,
                                   d / 2 - kNoteBorderWidth * kPixelTwips / 2, look.borderColour,
                                   look.fillColour, kNoteBorderWidth});
    }
    return notes;
}

OutputPage LayoutFretboardOutput(const FretboardScene& scene, const FretboardModel& model,
                                 const TextMeasure& measure) {
    OutputPage page;
    page.width = scene.widthTwips;
    page.height = scene.heightTwips;
    auto& items = page.items;
    items.push_back(OutputPicture{0, 0, scene.widthTwips, scene.heightTwips});

    // The capo bar: a white cross pattern in a black frame.
    if (model.CapoBarVisible()) {
        const PlacedControl& c = model.CapoBar();
        const double l = c.left, t = c.top, r = c.left + c.width, b = c.top + c.height;
        for (const OutputLine& line : CrossHatch(l, t, r, b, kHatchSpacingTwips, kWhite)) {
            items.push_back(line);
        }
        items.push_back(OutputBox{l, t, r, b, kBlack, false, kCapoBorderWidth});
    }

    for (const OutputNote& note : ChordNotes(model)) items.push_back(note);

    // The six letters in black on one white box over all of them. A letter wider than its
    // label (" Bb") grows towards the head, as on screen, away from the nut's notes.
    bool anyLetter = false;
    double l = 0, t = 0, r = 0, b = 0;
    std::vector<OutputText> letters;
    for (int i = 1; i <= 6; ++i) {
        const PlacedControl& p = model.Letter(i);
        if (p.width <= 0) continue;
        const std::string text = PrintedLetter(model.LetterCaption(i));
        const double excess =
            std::max(0.0, measure.width(text, scene.letterPoints, true, false) - p.width);
        const bool towardsLeft = model.Orientation() != -1;
        const double left = p.left - (towardsLeft ? excess : 0);
        const double right = p.left + p.width + (towardsLeft ? 0 : excess);
        if (!anyLetter) {
            l = left, t = p.top, r = right, b = p.top + p.height;
            anyLetter = true;
        } else {
            l = std::min(l, left);
            t = std::min<double>(t, p.top);
            r = std::max(r, right);
            b = std::max<double>(b, p.top + p.height);
        }
        letters.push_back(OutputText{left, double(p.top), text, scene.letterPoints, true, false,
                                     TextAnchor::TopLeft});
    }
    if (anyLetter) {
        items.push_back(OutputBox{l, t, r, b, kWhite, true, 1});
        for (const OutputText& letter : letters) items.push_back(letter);
    }

    // The heading, and the tuning on the same line right after it.
    const double headingPoints = kHeadingPoints * scene.fontFactor;
    double x = 200;
    if (!scene.heading.empty()) {
        items.push_back(OutputText{x, 100, scene.heading, headingPoints, true, false});
        x += measure.width(scene.heading, headingPoints, true, false);
    }
    const double tuningPoints = kTuningPoints * scene.fontFactor;
    items.push_back(OutputText{x, 100, scene.tuning, tuningPoints, false, true});

    // The diagrams along the bottom, from the left.
    if (scene.chosen) {
        const double w = scene.pictureWidth, h = scene.pictureHeight;
        const double y = scene.heightTwips - h - 100;
        items.push_back(OutputDiagram{200, y, w, h, *scene.chosen});
        x = 400 + w;
        if (scene.standardTask) {
            const double labelPoints = kLabelPoints * scene.fontFactor;
            const double labelX = x + 200;
            items.push_back(OutputText{
                labelX, scene.heightTwips - measure.height(labelPoints, false, false) - 100,
                scene.otherShapesLabel, labelPoints, false, false});
            x = labelX + measure.width(scene.otherShapesLabel, labelPoints, false, false) + 300;
            for (const DiagramRequest& other : scene.others) {
                items.push_back(OutputDiagram{x, y, w, h, other});
                x += w + 100;
            }
        }
    }
    return page;
}

}  // namespace tonevane
