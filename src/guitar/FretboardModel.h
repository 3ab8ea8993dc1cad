#pragma once
// The computer guitar without its window: open strings and capo, the 97 note markers as state
// records, the marker positions table and its hit test, the string letters, and every operation
// the tasks, the tuner and the player use. Every pick is written straight into the current
// record of the chord store.
#include <array>
#include <cstdint>
#include <string>

#include "base/ColourRef.h"
#include "guitar/FretboardLayout.h"
#include "guitar/MarkerTable.h"
#include "music/NoteNumber.h"

namespace tonevane {

class ChordObject;
class ChordFiler;
class FretboardListener;

// One marker (Shape2(m)) as the window draws it.
struct MarkerLook {
    bool visible = false;
    bool solid = false;  // solid fill; otherwise transparent (a ring)
    uint32_t fillColour = Rgb(255, 255, 255);
    uint32_t borderColour = Rgb(255, 255, 255);
    int borderWidth = 2;
    int32_t left = 0, top = 0;  // twips; placed by ApplyLayout
    int32_t size = 0;           // d
};

// A peg or letter rectangle in window twips.
struct PlacedControl {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool Contains(int32_t x, int32_t y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

class FretboardModel {
  public:
    static constexpr int kMarkerCount = 97;  // 90..96 exist but are never placed
    static constexpr int kPegCommand = 205;

    FretboardModel(ChordObject& chords, const ChordFiler& filer);
    void SetListener(FretboardListener* listener) { m_listener = listener; }

    // Layout values (handed over by GuitarGraphics).
    int16_t Orientation() const { return m_orientation; }
    void SetOrientation(int16_t h) { m_orientation = h; }
    int16_t ShapeWidth() const { return m_shapeWidth; }
    int32_t MiddlePosition() const { return m_middlePosition; }
    int32_t VerticalAdjust() const { return m_verticalAdjust; }
    int32_t NutPosition() const { return m_nutPosition; }
    // Sizes and places markers 0..89, the capo bar, the letters and the pegs from a layout, and
    // takes its layout values. Marker looks stay as they are; the positions table follows the markers.
    void ApplyLayout(const FretboardLayout& layout);
    const FretboardLayout& Layout() const { return m_layout; }

    int16_t CapoFretPosition() const { return m_capo; }
    // Also moves the capo bar to the capo fret's column; shown while capo > 0.
    void SetCapoFretPosition(int16_t capo);
    const PlacedControl& CapoBar() const { return m_capoBar; }
    bool CapoBarVisible() const { return m_capoVisible; }
    void SetCapoBarVisible(bool on);
    // The capo bar back at the capo fret's column, shown or hidden.
    void PlaceCapoBar(bool shown);

    // ---- operations used by other parts ----
    void NoteColours(int k, uint32_t colour);  // colour of chord note k + 1
    uint32_t NoteColour(int k) const { return m_noteColours.at(k); }
    void SetOpenString(int i, int16_t value);  // i = 1..7 (7 the preset index)
    int16_t OpenString(int i) const { return m_tuning.at(i); }
    void FillFretboardWithNotes();
    void InitialiseStringsSilent(int16_t silence);
    void SeeChordNotes(bool visible);
    void SeeAllNotes(int visible);  // -1 every position from the capo on as a white ring
    void CancelChordNotes();
    void AutoHoldString(int seeRest);
    static int ShapeFromFretString(int fret, int strng) { return (strng - 1) * 15 + fret; }
    static int Frets() { return 14; }
    static int StringsAndFrets() { return 95; }
    int TuningPeg() const { return m_tunedString; }
    // The marker of string 1..6 at the capo fret, hidden and shown again (the tuner's flash of
    // the repeated string). Shown again it is the dot it was; a string without one stays without.
    void ShowStringMarker(int string, bool visible);

    // ---- operations inside the window (public for the window and tests) ----
    void ResetStringToOpen(int i);
    void FretString(int i, int f);
    void ShowNoteMarker(bool visible, int k, int m, int i, int j);
    void UpdateStringLetter(int i);
    void SelectStringFret(bool select, bool wholeString);

    // ---- events, positions in window twips ----
    // The hit test of a pointer move; returns whether the pointer is on a marker.
    bool PointerMove(int32_t x, int32_t y);
    void MouseDown(bool leftButton);
    void LetterClick(int i, bool leftButton);
    void LetterHover(int i);
    void PegSpinDown(int i);  // tuning(i) + 1
    void PegSpinUp(int i);    // tuning(i) - 1 while above 1

    // ---- state the window draws ----
    const MarkerLook& Marker(int m) const { return m_markers.at(m); }
    const MarkerTable& Positions() const { return m_positions; }
    const std::string& LetterCaption(int i) const { return m_letters.at(i - 1); }
    const PlacedControl& Letter(int i) const { return m_letterRects.at(i - 1); }
    const PlacedControl& Peg(int i) const { return m_pegRects.at(i - 1); }
    int16_t FretNote(int fret, int i) const { return m_fretNotes.at(fret).at(i); }
    int CurrentString() const { return m_currentString; }
    int CurrentFret() const { return m_currentFret; }
    void SetCurrent(int string, int fret) { m_currentString = string, m_currentFret = fret; }
    const HitResult& LastHit() const { return m_hit; }
    // The letter (1..6) or peg (1..6) at a point, 0 for none.
    int LetterAt(int32_t x, int32_t y) const;
    int PegAt(int32_t x, int32_t y) const;

  private:
    bool IgnoredInTask() const;
    void Notify();
    void MovePositionsToLayout(int32_t oldAbsent);
    // The positions SeeChordNotes places and CancelChordNotes clears, with their chord note k.
    template <typename Visit>
    void WalkChordNotePositions(Visit visit) const;

    ChordObject& m_chords;
    const ChordFiler& m_filer;
    FretboardListener* m_listener = nullptr;

    FretboardLayout m_layout;
    int16_t m_orientation = 1;
    int16_t m_shapeWidth = 0;
    int32_t m_middlePosition = 0, m_verticalAdjust = 0, m_nutPosition = 0;
    int16_t m_capo = 0;
    bool m_capoVisible = false;
    PlacedControl m_capoBar;

    // 1..6 the open strings, standard tuning at first; 7 the preset.
    static constexpr std::array<int16_t, 8> kFirstTuning = [] {
        std::array<int16_t, 8> t{};
        for (int s = 1; s <= kStringCount; ++s) t[s] = kStandardOpenStrings[s];
        return t;
    }();
    std::array<int16_t, 8> m_tuning = kFirstTuning;
    std::array<uint32_t, 7> m_noteColours{Rgb(255, 255, 0),   Rgb(0, 255, 0),   Rgb(255, 0, 0),
                                          Rgb(255, 255, 255), Rgb(255, 0, 255), Rgb(0, 255, 255),
                                          Rgb(128, 128, 255)};
    std::array<std::array<int16_t, 7>, 15> m_fretNotes{};  // [fret][string]
    std::array<MarkerLook, kMarkerCount> m_markers{};
    MarkerTable m_positions;
    std::array<std::string, 6> m_letters{"E", "A", "D", "G", "B", "E"};
    std::array<PlacedControl, 6> m_letterRects{};
    std::array<PlacedControl, 6> m_pegRects{};
    int m_currentString = 1, m_currentFret = 0;
    HitResult m_hit;
    int m_tunedString = 0;
    std::array<bool, 7> m_hiddenMarker{};  // by string: hidden by ShowStringMarker
};

}  // namespace tonevane
