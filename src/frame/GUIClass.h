#pragma once
// Switches groups of the main window's menus and controls together, as each task needs them,
// and places the fretboard window. The main window implements it; it keeps no state of its own.
#include <cstdint>

namespace tonevane {

class GUIClass {
  public:
    virtual ~GUIClass() = default;
    // The tab strip and the five Task menu items.
    virtual void EnableTaskChoice(bool on) = 0;
    // File Save and Save As: enabled only when on and at least one chord is stored.
    virtual void EnableFileChoice(bool on) = 0;
    // File Open and both Print items.
    virtual void EnableOpenPrint(bool on) = 0;
    // The standard-chord panel and its five pictures.
    virtual void ShowAllChordButtons(bool on) = 0;
    // The stored-chord strip, the setup buttons and the Setup menu's items with Sound.
    virtual void EnableSetup(bool on) = 0;
    // The chord-type panel (its caption shown or blanked) and the chord-name menus.
    virtual void EnableChordChoice(bool on) = 0;
    // The twelve root buttons and Root menu items, the root picture, and (off) the colour dots.
    // Sets root 1 when no root is set.
    virtual void EnableRootChoice(bool on) = 0;
    // List1; Deleter with DeleteM; Backer with RestartM; DeleteAll with DeleteAllM; Saver with
    // StoreM (store is a 16-bit flag, non-zero = on).
    virtual void VisibleControls(bool list, bool deleter, bool restart, bool deleteAll,
                                 int16_t store) = 0;
    // Restores the fretboard window and places it in the client area.
    virtual void PositionGuitar() = 0;
};

}  // namespace tonevane
