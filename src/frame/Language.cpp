/*
 * Holds the captions of the main window and the strum panel as tables of control name, index and
 * text number, and hands them to a CaptionTarget. Mdiform and StrumAdjusterForm walk their table
 * from first row to last and look up each text as they go, so the row order is the order in which
 * the target is called.
 */
#include "frame/Language.h"

#include "base/StringTable.h"

namespace tonevane {

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<Caption>& Language::MdiformCaptions() {
    // Text numbers cannot be worked out from the index: TaskMenu 3 takes 245 but TaskMenu 4 takes
    // 253, so a new row needs its own number.
    static const std::vector<Caption> table = {
        {"Frame3d2", -1, 219},
        {"Frame3d6", -1, 220},
        {"Command3D6", -1, 200},
        {"StrummerButton", -1, 124},
        {"Saver", -1, 127},
        {"PlayM", -1, 301},
        {"StrumM", -1, 302},
        {"EditM", -1, 293},
        {"CopyM", -1, 307},
        {"PictureM", -1, 392},
        {"Copy2M", -1, 294},
        {"PasteM", -1, 308},
        {"UndoM", -1, 377},
        {"RedoM", -1, 378},
        {"StoreM", -1, 299},
        {"Backer", -1, 224},
        {"RestartM", -1, 298},
        {"DeleteAll", -1, 225},
        {"DeleteAllM", -1, 296},
        {"Deleter", -1, 226},
        {"DeleteM", -1, 297},
        // The tabs last to first, so that tab 0 is the one left selected.
        {"SSTab1", 4, 254},
        {"SSTab1", 3, 227},
        {"SSTab1", 2, 228},
        {"SSTab1", 1, 229},
        {"SSTab1", 0, 230},
        {"FileM", -1, 231},
        {"FileChoice", 0, 283},
        {"FileChoice", 1, 300},
        {"FileChoice", 2, 311},
        {"PrintChoice", 0, 277},
        {"PrintChoice", 1, 284},
        {"PreviewM", -1, 390},
        {"PdfM", -1, 391},
        {"ExitChoice", -1, 232},
        {"KeyList", -1, 233},
        {"ChordNames", -1, 234},
        {"Setup", -1, 235},
        {"SoundMenu", -1, 236},
        {"MIDIMenu", -1, 237},
        {"StrumMenu", -1, 238},
        {"BackMenu", -1, 239},
        {"TuningMenu", -1, 240},
        {"TaskM", -1, 241},
        {"TaskMenu", 0, 242},
        {"TaskMenu", 1, 243},
        {"TaskMenu", 2, 244},
        {"TaskMenu", 3, 245},
        {"TaskMenu", 4, 253},
        {"TonevaneHelp", -1, 246},
        {"HelpContents", -1, 247},
        {"HelpSearch", -1, 248},
        {"HelpHowTo", -1, 249},
        {"HelpAbout", -1, 250},
        {"Lessons", -1, 318},
        {"SSFrame1", -1, 286},
    };
    return table;
}

// Texts 124 and 200 also appear in the main window's table, so editing either string changes a
// caption in both places.
const std::vector<Caption>& Language::StrumAdjusterFormCaptions() {
    static const std::vector<Caption> table = {
        {"Frame1", -1, 214},     {"Frame2", -1, 213},     {"Frame3", -1, 215},
        {"SSCommand3", -1, 124}, {"SSCommand2", -1, 200}, {"SSCommand1", -1, 201},
    };
    return table;
}

void Language::Mdiform(CaptionTarget& target) {
    for (const auto& c : MdiformCaptions()) target.SetCaption(c.control, c.index, Text(c.text));
}

void Language::StrumAdjusterForm(CaptionTarget& target) {
    for (const auto& c : StrumAdjusterFormCaptions())
        target.SetCaption(c.control, c.index, Text(c.text));
}

std::string DemonstrationQuestion(int orientation) {
    // The parts are joined without added blanks, so any spacing must be in the strings themselves.
    return Text(18) + (orientation == 1 ? Text(17) : Text(16)) + Text(19) + "\n" + Text(20);
}

}  // namespace tonevane
