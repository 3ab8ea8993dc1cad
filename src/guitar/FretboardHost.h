#pragma once
// What the fretboard window needs of the main window it sits in. The main window implements it
// and hands it to Guitar::SetHost; every member has a harmless default so a standalone viewer or
// a test can run the window without a main window.
#include <cstdint>
#include <string>

namespace tonevane {

class FretboardHost {
  public:
    virtual ~FretboardHost() = default;

    // The dispatcher's current task (1..5); 0 when there is none (standalone).
    virtual int CurrentTask() { return 0; }
    // The current task's Help, called after each click on a marker or a letter; do nothing when
    // the current task has no Help.
    virtual void CallTaskHelp() {}
    // The tip line of the main window ("" empties it).
    virtual void ShowTip(const std::string& text) {}
    // String button SSRibbon1(string - 1): back colour 0x00BBGGRR and enabled state.
    virtual void SetStringButton(int string, uint32_t colour, bool enabled) {}
    // Timer1's tick after a peg turn: pending command 205 and GuitarTuning's Executive. The tuned
    // string is Guitar::TuningPeg().
    virtual void PegTurned() {}
    // DisplayGuitar: dock the string-button panel (right edge for a right-handed guitar, left
    // edge for a left-handed one) and PlaceStringPanel.
    virtual void PlaceStringPanel(bool rightHanded) {}
    // DisplayGuitar without a background picture: the colour of the main window's client area and
    // tab strip.
    virtual void SetBackColour(uint32_t colour) {}
    // The widest the fretboard window may be, in twips (the client area's free width), so that on
    // wide screens it shows more of the guitar at the same zoom; 0 keeps the picture's own size.
    virtual int AvailableWidthTwips() { return 0; }
    // The busy pointer of the main window around DisplayGuitar.
    virtual void SetBusyPointer(bool busy) {}
    // DisplayGuitar places the capo bar from CapoFretPosition and then calls this, so the tuner
    // (when it exists) may show or hide it (GuitarTuning's PositionCapo).
    virtual void PositionCapo() {}
    // The fretboard was rebuilt and shown; the main window places it in its client area.
    virtual void GuitarDisplayed() {}
    // The hidden DemoButton was pressed: the pointer's vertical position within it, in twips.
    virtual void DemoButtonPressed(int y) {}
};

}  // namespace tonevane
