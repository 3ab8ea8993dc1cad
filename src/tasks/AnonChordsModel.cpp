/*
 * Offers the notes of the working chord's played strings as possible roots and writes the accepted
 * name and root back. Construction selects the first line, ClickLine moves the choice, and Apply
 * stores it.
 */
#include "tasks/AnonChordsModel.h"

#include "base/StringTable.h"
#include "frame/TaskDispatcher.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"

namespace tonevane {

AnonChordsModel::AnonChordsModel(const ChordObject& chords, const ChordFiler& filer) {
    for (int pc = 1; pc <= 12; ++pc) m_rootNames.push_back(filer.Notes(pc));
    for (int u = 1; u <= 6; ++u) {
        // String u counts down from the chord's string 6: u = 1 reads s = 6 and u = 6 reads s = 1.
        const int s = 7 - u;
        if (chords.Mute(s) != kStringPlayed) continue;
        const int pc = RelativeNoteNumber(chords.Note(s));
        m_lines.push_back({"(String " + std::to_string(u) + ")" + filer.Notes(pc), pc});
    }
    // With no played string the index stays -1, and Apply then leaves the chord's root unchanged.
    if (!m_lines.empty()) ClickLine(0);
}

void AnonChordsModel::ClickLine(int line) {
    if (line < 0 || line >= static_cast<int>(m_lines.size())) return;
    m_rootIndex = m_lines[line].pitchClass - 1;
}

std::optional<std::string> AnonChordsModel::NameRefusal(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return Text(271);
    return std::nullopt;
}

void AnonChordsModel::Apply(ChordObject& chords, const std::string& name) const {
    chords.SetName(name.substr(0, kNameLength));
    if (m_rootIndex >= 0) chords.SetRoot(static_cast<std::int16_t>(m_rootIndex + 1));
}

void AnonChordsModel::Cancel(TaskDispatcher& dispatcher) {
    std::shared_ptr<Task> task = dispatcher.HoldCurrentTask();
    if (task && task->HasAbortSave()) task->AbortSave();
}

}  // namespace tonevane
