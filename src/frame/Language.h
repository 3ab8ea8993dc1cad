#pragma once
// The string-table captions the main window and the strum panel take at start-up, as data, and
// the texts of start-up.
#include <string>
#include <vector>

namespace tonevane {

struct Caption {
    std::string control;  // the control's or menu item's name, e.g. "FileChoice", "SSTab1"
    int index = -1;       // the array index or tab; -1 for a single control
    int text = 0;         // string-table number
};

// Whatever takes captions: the main window, the strum panel, a test recorder.
class CaptionTarget {
  public:
    virtual ~CaptionTarget() = default;
    virtual void SetCaption(const std::string& control, int index, const std::string& text) = 0;
};

class Language {
  public:
    // In the order they are set (the tabs 4, 3, 2, 1, 0, so tab 0 is last).
    static const std::vector<Caption>& MdiformCaptions();
    static const std::vector<Caption>& StrumAdjusterFormCaptions();
    static void Mdiform(CaptionTarget& target);
    static void StrumAdjusterForm(CaptionTarget& target);
};

// The start-up demonstration question: texts 18, 17 (orientation 1) or 16 (otherwise), 19, a
// line feed and 20.
std::string DemonstrationQuestion(int orientation);

}  // namespace tonevane
