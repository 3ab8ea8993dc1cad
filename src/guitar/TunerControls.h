#pragma once
// The behaviour of the tuner panel and of the main-window pieces the tuner drives, without the
// windows: the tune and finish buttons, the tuning list Combo1, the capo arrows Spin1, the
// repeat-rate arrows Spin2 with the flood bar, the main window's Timer1 (capo) and Timer2 (the
// repeated string note), the string buttons while tuning and the fretboard's peg timer. The
// tuner object itself lives in the application context; this class makes it on first use and
// releases it when tuning is finished or the guitar was laid out again.
#include <cstdint>

namespace tonevane {

class AppContext;
class FretboardModel;
class GuitarTuning;
class TunerHost;

class TunerControls {
  public:
    static constexpr int kStartInterval = 1200;  // ms, at every opening of the tuner
    static constexpr int kMinInterval = 400;
    static constexpr int kMaxInterval = 4800;
    static constexpr int kIntervalStep = 800;
    static constexpr int kRestMs = 300;  // the silence between two repeats

    // Also registers the context's factory of the tuner object.
    TunerControls(AppContext& ctx, TunerHost& host);
    // Drops the tuner object; a later use of the context's tuner fails loudly instead of
    // reaching this gone object.
    ~TunerControls();

    // The tuner object, made on first use.
    GuitarTuning& Tuner();
    bool HasTuner() const;
    void ReleaseTuner();

    // Command3d4 and the Setup menu's Tuning item.
    void OpenTuner();
    // Command3D6.
    void Finish();
    // Combo1's click (a user's pick, or the list index set by the program).
    void Combo1Click();
    // Combo1 to "Standard" with its click handling, when it shows another entry (start-up and
    // the Standard chords task). The chord the user was working on stays: the open strings are
    // shown on the fretboard, but root and chord type come back.
    void SelectStandardTuning();
    // Spin1: the arrows move the capo (mirrored for a left-handed guitar) and start Timer1.
    void Spin1SpinDown();
    void Spin1SpinUp();
    // The main window's Timer1 tick: the capo command.
    void Timer1Tick();
    // Spin2: slower (down) or faster (up) repeats.
    void Spin2SpinDown();
    void Spin2SpinUp();
    // String button SSRibbon1(index) clicked into state pressed (after the window has sounded
    // the note of a press). Does nothing while the tuner is closed.
    void StringButtonClicked(int index, bool pressed);
    // The main window's Timer2 tick: the repeated note on or off.
    void Timer2Tick();
    // The fretboard's Timer1 after a peg turn: the peg command.
    void PegTurned();
    // The capo bar after a guitar layout or a chord file, through the tuner object.
    void PositionCapo();

    int RepeatInterval() const { return m_interval; }
    int16_t SoundingString() const { return m_soundingString; }
    // The repeated note is switched on at the moment.
    bool NoteOn() const { return m_noteOn; }
    int FloodPercent() const;

  private:
    FretboardModel& Fretboard() const;
    void NoteOff();
    bool Tuning() const;

    AppContext& m_ctx;
    TunerHost& m_host;
    int m_interval = kStartInterval;
    int16_t m_soundingString = 6;
    // The tuner's own note state: the player's strum flag stays the player's.
    bool m_noteOn = false;
    int m_note = 0;
};

}  // namespace tonevane
