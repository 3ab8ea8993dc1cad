/*
 * Builds strums in the form the player reads, answers its model queries from small tables and
 * writes down the listener calls as text. A pick is looked up at the current pointer plus the
 * element index, and a chord through the current cell, so the answers change as the player moves.
 * Lookups outside the tables give default values instead of failing.
 */
#include "SoundTestSupport.h"

#include <cmath>

namespace tonevane::test {

std::vector<Element> Riff(const std::vector<int>& strings, const std::vector<double>& rawDelays,
                          const std::vector<double>& volumes, double interval, int attack,
                          double tempo) {
    std::vector<Element> riff;
    double used = 0;
    for (size_t i = 0; i < strings.size(); ++i) {
        const double delay = rawDelays[i] * attack / 128.0 / tempo;
        used += delay;
        riff.push_back({strings[i], delay, volumes[i]});
    }
    // With interval 768, tempo 0.3125 and 96 ms of picks this is -2362.6, so the riff lasts 2458.6
    // ms in all.
    riff.push_back({1, -std::fabs(interval / tempo - used) - 1, 0});
    return riff;
}

void TableModel::StrumCellZero(std::vector<Element> strum) {
    picks = std::move(strum);
    cells.at(0) = Cell{0, 0, static_cast<int>(picks.size()) - 1};
}

Cell TableModel::At(int cell) const {
    return cell >= 0 && cell < static_cast<int>(cells.size()) ? cells[cell] : Cell{};
}

Element TableModel::Pick(int element) const {
    const int index = pointer + element;
    return index >= 0 && index < static_cast<int>(picks.size()) ? picks[index] : Element{};
}

Chord TableModel::ChordOf() const {
    // A cell outside the table reads as chord number 0.
    auto found = chords.find(At(current).chordNumber);
    return found == chords.end() ? Chord{} : found->second;
}

void RecordingListener::ShowStringLine(int string, bool visible) {
    // Strings 1 to 6 index directly; at() throws above that.
    lit.at(string) = visible;
    calls.push_back("line " + std::to_string(string) + (visible ? " on" : " off"));
}

void RecordingListener::SetStrumCaptions(const StrumCaptions& captions) {
    char colour[8];
    // Red, green, blue, as colours are written in the calls the tests expect.
    std::snprintf(colour, sizeof colour, "%02X%02X%02X", RedOf(captions.colour),
                  GreenOf(captions.colour), BlueOf(captions.colour));
    calls.push_back("captions " + captions.buttonText + "/" + captions.menuText + " " + colour);
}

void RecordingListener::SetSoundMenuCaption(const std::string& caption) {
    calls.push_back("sound menu " + caption);
}

void RecordingListener::EnableStrumControls(bool enabled, int style) {
    calls.push_back(std::string("strum controls ") + (enabled ? "enabled" : "disabled") +
                    " style " + std::to_string(style));
}

void RecordingListener::SetPickMarkerBlack(int element, bool black) {
    calls.push_back("marker " + std::to_string(element) + (black ? " black" : " red"));
}

int RecordingListener::Count(const std::string& prefix) const {
    int n = 0;
    // A search that may start only at position 0 matches prefixes alone.
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace tonevane::test
