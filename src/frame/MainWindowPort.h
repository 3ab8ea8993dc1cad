#pragma once
// The main window as the rest of the program reaches it: its control groups (GUIClass), the
// chord heading, the tip line, the found-chords list List1, the command buttons and the root and
// string buttons. MDIForm1 implements it and the context hands it out (AppContext::Gui); a test
// stand-in overrides only what it records, as every member below has a harmless default. A
// feature that needs more of the main window adds its operation here.
#include <cstdint>
#include <string>

#include "frame/GUIClass.h"

namespace tonevane {

class MainWindowPort : public GUIClass {
  public:
    // ---- the chord heading and the buttons that choose a chord ----
    // Chord heading Label3, Panel3D3's caption, the root picture Image1 and the colour dots.
    virtual void WriteNotes(bool known) {}
    virtual void ClearChordHeading() {}                  // Label3 emptied
    virtual void SetRootPictureVisible(bool visible) {}  // Image1
    // Presses GroupPush3D1(index) and runs its click handling (root = index + 1, code 4, the
    // current task's Exec), also when the button is already down.
    virtual void PressRootButton(int index) {}
    // String button SSRibbon1(index) toggled as a click would (0 = string 1).
    virtual void PressStringButton(int index) {}
    // String button SSRibbon1(string - 1): back colour 0x00BBGGRR and enabled state.
    virtual void SetStringButton(int string, std::uint32_t colour, bool enabled) {}
    virtual void RaiseChordTypePanel() {}  // Panel3D3's raised look after the selector closes

    // ---- around the fretboard ----
    // The string-button panel docked at the right edge for a right-handed guitar, at the left
    // for a left-handed one.
    virtual void PlaceStringPanel(bool rightHanded) {}
    // The colour of the client area and the tab strip when the guitar has no background picture.
    virtual void SetBackColour(std::uint32_t colour) {}
    // The client area's free width in twips (the widest the fretboard may be); 0 when unknown.
    virtual int AvailableWidthTwips() { return 0; }

    // ---- the tip line Label1 ("" empties it) and the pointer ----
    virtual void ShowTip(const std::string& text) {}
    virtual void SetBusyPointer(bool busy) {}

    // ---- List1, the found-chords list box ----
    virtual void List1Clear() {}
    virtual int List1ListIndex() { return -1; }  // the clicked line, -1 when none
    virtual void SetList1Yellow() {}             // back colour RGB(255,255,0)
    virtual void EnableList1(bool enabled) {}

    // ---- the command buttons ----
    virtual void SetSaverCaption(const std::string& caption) {}
    virtual void MoveSaverToStrummerLeft() {}
    virtual void EnableSaver(bool enabled) {}
    // Deleter and DeleteAll with their menu items; captions raised (style 2) when enabled,
    // inset (style 3) when disabled.
    virtual void EnableDeleteButtons(bool enabled) {}
    // Caption of DeleteAll (text 225) and of its menu item (text 296).
    virtual void SetDeleteAllCaptions(const std::string& button, const std::string& menuItem) {}
    // The task panel SSPanel2 with the menu items DeleteM, RestartM, DeleteAllM and StoreM.
    virtual void EnableTaskEditing(bool on) {}
};

}  // namespace tonevane
