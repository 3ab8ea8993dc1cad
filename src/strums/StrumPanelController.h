#pragma once
// The strum panel's behaviour without its windows: opening (widening, the practice chord Em7 on
// E moved by the capo), choosing a strum, the tempo and attack scroll bars with the one-shot
// re-read (Timer3), the practice and customise list (Combo2), OK, Cancel, closing, the digit keys
// on the Strum button, and the strum settings' reset. The panel widget turns events into these
// calls and draws the values it reads back.
#include <string>

#include "strums/StrumOutline.h"

namespace tonevane {

class PickSequenceClass;
class StrumPanelHost;
class StrummerClass;

enum class StrumPanelState { Closed, Open, Practising, Customising };

// The panel's windows, told when something they show changed.
class StrumPanelView {
  public:
    virtual ~StrumPanelView() = default;
    // Values, captions, state or outline selection changed: read them back.
    virtual void PanelChanged() = 0;
    // The outline's items changed (refilled).
    virtual void OutlineRefilled() = 0;
    // Timer3 (1 ms one-shot) switched on or off.
    virtual void Timer3Changed(bool enabled) = 0;
};

// The practice chord: chord type 22 on E moved by the capo, fingered 0 2 0 0 0 0 above it.
struct PracticeChord {
    static constexpr int kChordType = 22;
    int Root = 8;
    int Notes[7] = {};  // strings 1..6
    int Frets[7] = {};
    static PracticeChord ForCapo(int capo);
};

class StrumPanelController {
  public:
    // Scroll-bar ranges and start-up values.
    static constexpr int kTempoMin = 2, kTempoMax = 64, kTempoSmall = 2, kTempoLarge = 8;
    static constexpr int kTempoDesign = 30, kTempoStart = 20;
    static constexpr int kAttackLeft = 128, kAttackRight = 1, kAttackSmall = 8, kAttackLarge = 16;
    static constexpr int kAttackDesign = 64;
    // Combo2 items.
    static constexpr int kSelectStrum = 0, kPractise = 1, kPractiseHalf = 2, kCustomise = 3;
    static constexpr int kHelpContext = 110;

    // The outline is the program's one strum outline (a shared object), filled at start-up.
    StrumPanelController(StrumPanelHost& host, StrumOutline& outline);

    void SetView(StrumPanelView* view) { m_view = view; }
    StrumOutline& Outline() { return m_outline; }
    const StrumOutline& Outline() const { return m_outline; }
    // The pick store and the strum settings the panel works on (the strum editor's too).
    PickSequenceClass& Picks();
    StrummerClass& Strummer();

    // Start-up: FillStrumTypeList, then (after the main window shows) selecting the first strum
    // and tempo 20, releasing the strum settings.
    void FillStrumTypeList();
    void RefillStrumTypeList();  // after the editor saved a strum
    void SelectFirstStrum();
    void SetStartTempo();

    // Command3D5 and the Setup menu's StrumMenu.
    void Init();
    // Applies the outline's selected strum.
    void Outline1_Click();
    // The outline's selection moved by the user (then Outline1_Click) or by code.
    void SelectOutline(int position) { m_outline.SetListIndex(position); }

    // The scroll bars, as code or the user sets them; a changed value runs its change handling.
    void SetHScroll1(int value);
    void SetHScroll2(int value);
    void Timer3_Timer();
    // Combo2 (the item chosen runs its action).
    void SetCombo2(int item);
    // SSCommand1 Cancel, SSCommand2 OK, SSCommand3 Strum, and a key down on SSCommand3.
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand3_KeyDown(int keyCode);
    // The editor closed itself (Cancel or Save Custom): back to Open.
    void EditorClosed();

    void AcceptStrumPanel();
    void Cancel();
    void CloseStrumPanel();
    // Re-reads the current strum (also called by the strum editor).
    void ChangeStrum();
    // After the stored chords were reset (fresh pick store): first strum, tempo 20.
    void Reset();

    // What the panel shows.
    StrumPanelState State() const { return m_state; }
    bool IsOpen() const { return m_state != StrumPanelState::Closed; }
    int HScroll1() const { return m_tempo; }
    int HScroll2() const { return m_attack; }
    int Combo2() const { return m_combo2; }
    bool Timer3Enabled() const { return m_timer3; }
    std::string CancelCaption() const;  // SSCommand1
    std::string OKCaption() const;      // SSCommand2
    // Picture4's width in each state (twips), from the layout below and the closed width.
    int OpenWidth() const;
    int CustomisingWidth() const;

    // The panel's layout in Picture4, twips from its left edge, before screen scaling: the
    // string buttons' strip, then a column of the tempo and attack frames over the Strum, OK and
    // Cancel buttons, then the strum outline over Combo2, then a string button's width.
    struct Layout {
        int closedWidth = 660;
        static constexpr int ribbonWidth = 285;  // SSRibbon1(0)
        static constexpr int margin = 60;
        static constexpr int columnWidth = 2200;
        static constexpr int gap = 105;
        static constexpr int frame3Width = 2800;
        int frame2Left() const { return closedWidth + margin; }  // tempo, attack, buttons
        int frame3Left() const { return frame2Left() + columnWidth + gap; }  // the outline
    };
    Layout PanelLayout() const;

  private:
    void OnAttackChange();
    void OnTempoChange();
    void SetTimer3(bool on);
    void Changed();
    void RunCombo2(int item);

    StrumPanelHost& m_host;
    StrumPanelView* m_view = nullptr;
    StrumOutline& m_outline;
    StrumPanelState m_state = StrumPanelState::Closed;
    int m_tempo = kTempoDesign;
    int m_attack = kAttackDesign;
    int m_combo2 = kSelectStrum;
    bool m_timer3 = false;
};

}  // namespace tonevane
