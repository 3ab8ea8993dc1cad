/*
 * Judges chord files by rules stricter than those of the reader and reports the result as lines of
 * text. CheckChordFileFolder collects and sorts the files, reads each one and hands its data to
 * CheckShippedChordFile, which only looks at the data and returns what it finds. A file that
 * cannot be read or is refused becomes a fault line too, and the walk goes on with the next. The
 * faults count is added to and not reset, so the caller must give it a starting value.
 */
#include "chordfile/ChordFileCheck.h"

#include <algorithm>
#include <filesystem>

#include "base/LineText.h"
#include "chordfile/ChordFile.h"
#include "music/NoteNumber.h"

namespace tonevane {

std::vector<std::string> CheckShippedChordFile(const ChordFileData& data, int presetStrumCount) {
    std::vector<std::string> faults;
    for (const StrumEntry& entry : data.Strums.Entries) {
        // Presets fill the positions below the count: with 40 presets, position 39 passes and 40
        // is a fault.
        if (entry.ListPosition >= presetStrumCount) {
            faults.push_back("strum " + std::to_string(entry.ListPosition) +
                             " is not a preset strum");
        }
    }
    for (int n = 1; n <= data.Chords.LastChord; ++n) {
        const ChordRecord& record = data.Chords.Records[static_cast<std::size_t>(n)];
        if (record.IsEmpty()) continue;
        for (int s = 1; s <= kStringCount; ++s) {
            // A string that is not played sounds nothing, so its fret and note are not compared.
            if (record.Mute[s] != kStringPlayed) continue;
            // Frets count from the nut, not from the capo: an open note of 20 at fret 5 must be
            // stored as 25 whatever the capo. With the capo at 2, fret 1 is a fault even if its
            // note adds up.
            const int sounding = data.Tuning[static_cast<std::size_t>(s)] + record.Fret[s];
            if (record.Fret[s] < data.Capo || record.Note[s] != sounding) {
                faults.push_back("chord " + std::to_string(n) + " (" + record.Name + "), string " +
                                 std::to_string(s) + ": note " + std::to_string(record.Note[s]) +
                                 " at fret " + std::to_string(record.Fret[s]) +
                                 " does not fit the tuning and capo");
            }
        }
    }
    // Starts at 1 because cell 0 is the free cell, which ReadChordFile lets keep its strum
    // settings without a chord.
    for (std::size_t c = 1; c < data.Sequence.Cells.size(); ++c) {
        const SequenceCell& cell = data.Sequence.Cells[c];
        if (cell.Limit > 0 && cell.ChordNumber == 0) {
            faults.push_back("cell " + std::to_string(c) + " plays no stored chord");
        }
    }
    return faults;
}

std::vector<std::string> CheckChordFileFolder(const std::string& folder, int listCount,
                                              int presetStrumCount, int& faults) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    std::vector<fs::path> files;
    std::error_code ec;
    // Given ec, the iterator reports a folder it cannot open there instead of throwing, and the
    // loop body does not run.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == std::string(".") + kChordFileExtension) {
            files.push_back(entry.path());
        }
    }
    // A folder without chord files counts as one fault, so a wrong path cannot pass as a clean
    // result.
    if (ec || files.empty()) {
        lines.push_back(folder + ": no chord files");
        ++faults;
        return lines;
    }
    // Directory order is unspecified; sorting gives the report the same order on each run.
    std::sort(files.begin(), files.end());
    // Only the last part of the folder is shown, so data/lessons gives lessons/ before the file
    // names.
    const std::string shown = fs::path(folder).filename().string() + "/";
    for (const fs::path& file : files) {
        const std::string name = shown + file.filename().string();
        long number = 0;
        std::string description;
        const auto bytes = ReadChordFileBytes(file.string(), number, description);
        if (!bytes) {
            lines.push_back(name + ": " + description);
            ++faults;
            continue;
        }
        try {
            const ChordFileData data = ReadChordFile(*bytes, listCount);
            const std::vector<std::string> found = CheckShippedChordFile(data, presetStrumCount);
            for (const std::string& fault : found) lines.push_back(name + ": " + fault);
            // Counts faults, not files: a file with three faults adds three lines and three to the
            // count.
            faults += static_cast<int>(found.size());
            if (found.empty()) {
                lines.push_back(name + ": " + std::to_string(data.Chords.ChordCount) + " chords, " +
                                std::to_string(data.Sequence.Last) + " cells, " +
                                std::to_string(data.Strums.Entries.size()) +
                                (data.Strums.Entries.size() == 1 ? " strum" : " strums") +
                                ", no fault");
            }
        } catch (const LineError& error) {
            // ReadChordFile stops at the first value it refuses, so such a file adds one fault
            // however many bad values it holds.
            lines.push_back(name + ": " + error.what());
            ++faults;
        }
    }
    return lines;
}

}  // namespace tonevane
