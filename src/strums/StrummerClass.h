#pragma once
// The current strum: which file and section it comes from, its attack, and reading it into the
// pick store scaled by attack and tempo. Also what the strum panel saves when it opens, so Cancel
// and closing can put things back.
#include <array>
#include <string>
#include <vector>

namespace tonevane {

class PickSequenceClass;
class StrumOutline;
class StrumPlacementHost;

class StrummerClass {
  public:
    // Full path of the current strum's file (STRUM.INI or CUSTOM.INI of the program folder).
    std::string Filename;
    // Section of the strum in its file; kEditorStrumPosition names the editor's working section.
    int StrumNumber = 0;
    // Attack 1..128 of the current strum.
    int StrumAttack = 64;
    // Riffs of the current strum, as last read.
    int MaxBar = 0;
    // Outline position of the current strum (or kEditorStrumPosition).
    int ListIndex = 0;

    // Filename, StrumNumber and ListIndex from an outline position.
    void DecideFile(int listPosition, const StrumOutline& outline);
    // Running sum of the fixed intervals (file units) of riffs 1..bar; 0 outside 1..MaxBar.
    double BarInterval(int bar) const;

    // Reads section StrumNumber of Filename into the pick store: places the strum (SetSequence),
    // then writes every element, pick delays x attack / 128 / tempo, each riff closed by its
    // fixed interval -(|I / tempo - picks' delays|) - 1.
    void ReadCurrentStrum(PickSequenceClass& picks, StrumPlacementHost& host,
                          const StrumOutline& outline);

    // What the strum panel keeps while it is open.
    int SavedOutlinePosition = 0;
    int SavedTempo = 20;
    int SavedAttack = 64;
    int SavedChordType = 0;
    int SavedRoot = 0;
    std::array<int, 7> SavedOpenStrings{};  // 1..6
    bool SavedTuning = false;               // SavedOpenStrings holds a tuning to put back
    // True while the strum editor shows the strum, so every re-read redraws the editor.
    bool Change = false;

  private:
    std::vector<double> m_barInterval;  // index bar - 1
};

}  // namespace tonevane
