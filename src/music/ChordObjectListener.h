#pragma once
// The window side of the chord store's operations. ChordObject calls these at the exact points
// where its operations touch the main window or the fretboard; the main window implements them,
// tests record them. Every member has a do-nothing default.
#include <cstdint>
#include <string>

namespace tonevane {

class ChordObjectListener {
  public:
    virtual ~ChordObjectListener() = default;

    // Root menu item `item` (0..11 = pitch class - 1) gets or loses its tick.
    virtual void CheckRootMenuItem(int item, bool checked) {}
    // The chord-file save items follow whether chords are stored (GUIClass::EnableFileChoice).
    virtual void EnableFileChoice(bool enable) {}
    // The fretboard hides its chord-note markers (Guitar.CancelChordNotes).
    virtual void CancelChordNotes() {}
    // The found-chords list List1 of the main window.
    virtual void ClearFoundChords() {}
    virtual void AddFoundChord(const std::string& line) {}
    // The chord heading and colour swatches of the main window (MDIForm1.WriteNotes).
    virtual void WriteNotes(bool success) {}

    // The current task number (1..5); FindChord refills List1 only in the Unknown chords task (3).
    virtual int CurrentTask() const { return 0; }
};

}  // namespace tonevane
