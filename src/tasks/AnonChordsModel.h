#pragma once

// What the naming dialog for an unlisted chord shows and does: one line per played string
// (highest string first) whose note is offered as the root, the twelve note names, and the
// checks of OK.

#include <optional>
#include <string>
#include <vector>

namespace tonevane {

class ChordObject;
class ChordFiler;
class TaskDispatcher;

class AnonChordsModel {
  public:
    struct Line {
        std::string text;  // "(String 2)C"
        int pitchClass;    // 1..12
    };

    // Reads the working chord (the current record) and the note names.
    AnonChordsModel(const ChordObject& chords, const ChordFiler& filer);

    const std::vector<Line>& Lines() const { return m_lines; }
    // Combo1: Notes(1..12); item i has the pitch class i + 1.
    const std::vector<std::string>& RootNames() const { return m_rootNames; }

    // The chosen Combo1 item, -1 when none (no string is played).
    int RootIndex() const { return m_rootIndex; }
    void SetRootIndex(int index) { m_rootIndex = index; }
    // A click on line i of List1 chooses that string's note as the root.
    void ClickLine(int line);

    // The refusal text of OK for this name, or nothing when it may be stored. A name of blanks
    // only is refused as well: stored, it would read as an empty slot.
    static std::optional<std::string> NameRefusal(const std::string& name);
    // OK accepted: the working chord's Name (cut to 8 characters) and Root.
    void Apply(ChordObject& chords, const std::string& name) const;
    // Cancel: the current task gives up storing.
    static void Cancel(TaskDispatcher& dispatcher);

    static constexpr int kNameLength = 8;

  private:
    std::vector<Line> m_lines;
    std::vector<std::string> m_rootNames;
    int m_rootIndex = -1;
};

}  // namespace tonevane
