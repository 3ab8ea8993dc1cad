#pragma once
// The output outside the sequencer: the fretboard picture with the capo bar and the chord's
// notes, the string letters, the chord heading and the tuning line, and in the Standard and
// Stored chords tasks the chord diagrams along the bottom.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "output/OutputPage.h"

namespace tonevane {

class FretboardModel;

struct FretboardScene {
    double widthTwips = 0, heightTwips = 0;  // the fretboard window
    std::string heading;                     // ChordHeading
    std::string tuning;                      // the tuning description
    double fontFactor = 1;                   // the screen's font factor
    double letterPoints = 8.25;              // the string letters' font size
    // The chosen diagram (the selected standard shape or the current stored chord) and, in the
    // Standard chords task, the other shapes shown, in their order on screen.
    std::optional<DiagramRequest> chosen;
    std::vector<DiagramRequest> others;
    bool standardTask = false;                       // prints the other-shapes label and the others
    double pictureWidth = 705, pictureHeight = 800;  // twips, as the pictures are on screen
    std::string otherShapesLabel;                    // text 303
};

// " " + root name + " " + the chord-type panel's caption + " ", or "" when the panel is empty.
std::string ChordHeading(const std::string& rootName, const std::string& typeCaption);

// The standard pictures in print order: the chosen one first when it is shown, then every
// other shown picture from left to right.
std::vector<int> StandardPrintOrder(int chosen, const std::array<bool, 5>& shown);

// A string letter as printed: a blank, the letter, blanks up to two characters.
std::string PrintedLetter(const std::string& caption);

// Diagonal lines both ways across the box, spacing twips apart, cut at its edges: the capo
// bar's cross pattern.
std::vector<OutputLine> CrossHatch(double left, double top, double right, double bottom,
                                   double spacing, uint32_t colour);

// The chord's notes as the fretboard shows them: every visible, solid marker of the model.
// Only reads the model, so printing never changes the chord or the string buttons.
std::vector<OutputNote> ChordNotes(const FretboardModel& model);

// The whole page at the fretboard window's size.
OutputPage LayoutFretboardOutput(const FretboardScene& scene, const FretboardModel& model,
                                 const TextMeasure& measure);

}  // namespace tonevane
