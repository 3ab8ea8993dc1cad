/*
 * Saves the chords, sequence, picks and strum settings to a chord file and opens such a file in
 * their place. Save asks for a name and notes, finds a path, writes the text and only then updates
 * the sequence; OpenPath reads and parses the whole file before it replaces anything. The path
 * lives in m_path during a command and in the sequence's Filename between commands, so a save that
 * fails or is cancelled copies Filename back into m_path.
 */
#include "chordfile/SequenceSaverClass.h"

#include <cerrno>
#include <filesystem>

#include "base/AsciiText.h"
#include "base/Dialogs.h"
#include "base/ErrorClass.h"
#include "base/LineText.h"
#include "base/PrivateProfile.h"
#include "base/StringTable.h"
#include "chordfile/ChordFile.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrumOutline.h"

namespace tonevane {

namespace {
constexpr int kTextRetrieveTitle = 275;
constexpr int kTextSaveTitle = 276;
constexpr int kTextUntitled = 316;
constexpr int kTextSaveQuestion = 346;
constexpr int kTextSaveWarning = 347;
constexpr int kTextNamePrompt = 372;
constexpr int kTextNotesPrompt = 373;
constexpr int kTextUntitledSuggestion = 374;
// A chord file that is not one: the error box's number for a value the reader refused.
constexpr long kErrorBadChordFile = 321;
constexpr const char* kCloseUnsavedQuestion =
    "THE CHORDS HAVE NOT BEEN SAVED. CLOSE WITHOUT SAVING THEM?";
// True when path names a file directly inside folder (both resolved, so links and ".." agree).
bool InFolder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    const auto parent =
        std::filesystem::weakly_canonical(std::filesystem::path(path), ec).parent_path();
    const auto lessons = std::filesystem::weakly_canonical(std::filesystem::path(folder), ec);
    // Only a direct child matches: for the folder /lessons, /lessons/a counts but /lessons/sub/a
    // does not, its parent being /lessons/sub.
    return !ec && parent == lessons;
}

}  // namespace

// The path starts as the sequence's Filename, so Save asks for one only when that is empty.
SequenceSaverClass::SequenceSaverClass(ChordFilePort& port)
    : m_port(port), m_path(port.Sequence().Filename) {}

// Runs after every command, cancelled or failed ones too, so the port must outlive this object.
SequenceSaverClass::~SequenceSaverClass() { m_port.UpdateTitle(); }

bool SequenceSaverClass::TestSave() {
    if (m_port.Chords().Count() <= 0) return true;
    if (DialogService().MsgBox(Text(kTextSaveQuestion), kMsgYesNoExclamation,
                               Text(kTextSaveWarning)) != kAnswerYes) {
        return true;
    }
    return Save();
}

bool SequenceSaverClass::OfferSaveBeforeClosing() {
    if (TestSave()) return true;
    // Reached only when the user accepted the offer and Save then returned false, through a
    // cancelled dialog or a failed write.
    return DialogService().MsgBox(kCloseUnsavedQuestion, kMsgYesNoQuestion,
                                  Text(kTextSaveWarning)) == kAnswerYes;
}

std::string SequenceSaverClass::SuggestedName() const {
    SequenceClass& sequence = m_port.Sequence();
    const std::string name = Trim(sequence.SongName, " ");
    if (name.empty() || sequence.SongName == Text(kTextUntitled))
        return Text(kTextUntitledSuggestion);
    return name;
}

bool SequenceSaverClass::Save() {
    SequenceClass& sequence = m_port.Sequence();
    Dialogs& dialogs = DialogService();
    const std::optional<std::string> typed =
        dialogs.InputBox(Text(kTextNamePrompt), "", SuggestedName());
    // A blank name counts as a cancel. SaveAs may have cleared m_path, so it is put back here and
    // on the other failing exits.
    if (!typed || Trim(*typed, " \t").empty()) {
        m_path = sequence.Filename;
        return false;
    }
    const std::string name = FixedWidthText(OneLine(*typed), kSongNameLength);
    // Cancelling the notes does not stop the save; it goes on with empty notes.
    const std::string notes =
        OneLine(dialogs.InputBox(Text(kTextNotesPrompt), "", sequence.Comments).value_or(""));
    if (m_path.empty()) {
        const std::optional<std::string> chosen = ChooseChordFile(2);
        if (!chosen) {
            FileCancelled = 0;
            m_path = sequence.Filename;
            return false;
        }
        m_path = *chosen;
    }
    ChordFileHeader header;
    header.SongName = name;
    header.Comments = notes;
    header.Capo = m_port.CapoFret();
    header.Tuning = m_port.Tuning();
    header.TempoScroll = m_port.TempoScroll();
    const std::string text =
        WriteChordFile(header, m_port.Chords(), sequence, m_port.Picks(), m_port.Outline());
    // Cleared first so that a failure which sets no errno is not reported with a stale code; the
    // general device error stands in when FileError yields nothing.
    errno = 0;
    if (!WriteFileAtomically(m_path, text)) {
        RunError error = FileError(errno, m_path);
        if (!error) error = RunError{kErrorDeviceIo, "The chord file cannot be written: " + m_path};
        ErrorClass::ErrorMessage(error);
        m_path = sequence.Filename;
        return false;
    }
    // Name and notes belong to what was saved, so they change only with the file.
    sequence.SongName = name;
    sequence.Comments = notes;
    sequence.Filename = m_path;
    return true;
}

bool SequenceSaverClass::SaveAs() {
    m_path.clear();
    return Save();
}

std::optional<std::string> SequenceSaverClass::ChooseChordFile(int kind,
                                                               const std::string& folder) {
    FileCancelled = 0;
    FileDialogRequest request;
    request.filter = kChordFileFilter;
    request.defaultExt = kChordFileExtension;
    request.initialDir = folder;
    std::optional<std::string> path;
    if (kind == 1) {
        request.title = Text(kTextRetrieveTitle);
        request.flags = kFileMustExist | kFilePathMustExist;
        path = DialogService().OpenFile(request);
    } else {
        request.title = Text(kTextSaveTitle);
        request.flags = kFilePathMustExist | kFileHideReadOnly | kFileOverwritePrompt;
        request.fileName = m_path;
        path = DialogService().SaveFile(request);
    }
    // An empty path is treated as a cancel. FileCancelled keeps the code for a direct caller; Save
    // and Retrieve set it back to 0.
    if (!path || path->empty()) {
        FileCancelled = kErrorDialogCancelled;
        return std::nullopt;
    }
    return path;
}

bool SequenceSaverClass::Retrieve(bool lesson) {
    // Asked before the file dialog, since opening replaces the stored chords; a save that was
    // wanted but not made stops here.
    if (!TestSave()) return false;
    const std::optional<std::string> path =
        ChooseChordFile(1, lesson ? m_port.LessonsFolder() : std::string());
    if (!path) {
        FileCancelled = 0;
        return false;
    }
    return OpenPath(*path, lesson);
}

bool SequenceSaverClass::OpenPath(const std::string& path, bool lesson) {
    long number = 0;
    std::string description;
    const std::optional<std::string> bytes = ReadChordFileBytes(path, number, description);
    if (!bytes) {
        ErrorClass::ErrorMessage(RunError{number, description});
        return false;
    }
    ChordFileData data;
    try {
        // Parsed into a local first: a LineError leaves the current chords and sequence untouched.
        data = ReadChordFile(*bytes, m_port.Outline().ListCount());
    } catch (const LineError& error) {
        ErrorClass::ErrorMessage(
            RunError{kErrorBadChordFile,
                     path + ", line " + std::to_string(error.Line()) + ": " + error.Reason()});
        return false;
    }

    SequenceClass& sequence = m_port.Sequence();
    ChordObject& chords = m_port.Chords();
    if (m_port.SequencerIsCurrent()) {
        sequence.Start = 1;
        sequence.Finish = sequence.Last;
        m_port.EmptySequencerGrid();
    }
    // The mark stays on from the deletion until the notes have been shown, so a new early return
    // below must turn it off again.
    m_port.SetOpeningChordFile(true);
    m_port.DeleteAllStoredChords();
    RestoreChordFile(data, chords, sequence, m_port.Picks(), m_port.Outline());
    // The stored chords are drawn against the file's capo, as the sequencer draws its cells.
    m_port.ApplyTuning(data.Capo, data.Tuning);
    // Slots count from 1 and may have gaps: with LastChord 5 and slots 2 and 4 empty, Selection is
    // set to 1, 3 and 5 in turn before each is drawn.
    for (int slot = 1; slot <= chords.LastChord; ++slot) {
        if (chords.Record(slot).IsEmpty()) continue;
        chords.Selection = static_cast<std::int16_t>(slot);
        m_port.ShowStoredChord(slot);
    }
    m_port.ShowTempo(data.Strums.Tempo);
    m_port.ShowSequencer();
    // A shipped lesson is never saved over, however it was opened.
    m_path = lesson || InFolder(path, m_port.LessonsFolder()) ? std::string() : path;
    // An empty Filename also reaches the next saver object through its constructor, so a later
    // Save of a lesson still asks for a path.
    sequence.Filename = m_path;
    if (!Trim(sequence.Comments, " \t").empty()) {
        DialogService().MsgBox(sequence.Comments, kMsgInformation, "");
        m_port.ShowNotes(sequence.Comments);
    }
    m_port.SetOpeningChordFile(false);
    return true;
}

}  // namespace tonevane
