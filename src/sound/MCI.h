#pragma once
// The MIDI state and the chord and strum player: composes and sends every message the program
// makes, and strums the selected cells of the chord sequence until told to stop.
#include <array>
#include <exception>
#include <memory>
#include <string>

#include "sound/EventPump.h"
#include "sound/MidiOutput.h"
#include "sound/PlayerModel.h"
#include "sound/SoundListener.h"

namespace tonevane {

// The device status told by MIDIError.
enum class MidiState { Open, Closed, Failed };

constexpr const char* kMidiClosed = "Closed";
// Notes leave the player this long before they are due, with their due time, so an output that
// keeps time plays them exactly on time however busy the window thread is.
constexpr double kLookAheadMsec = 25.0;
// When a handler holds the loop longer than this, the schedule restarts from now instead of
// playing every overdue note at once.
constexpr double kResyncMsec = 250.0;

class MCI {
  public:
    // Without an output every open fails (NullMidiOutput); without a pump the player sleeps.
    explicit MCI(std::unique_ptr<MidiOutput> output = nullptr);
    ~MCI();
    MCI(const MCI&) = delete;
    MCI& operator=(const MCI&) = delete;

    // --- Collaborators (none is owned except the output; null restores the default).
    void SetOutput(std::unique_ptr<MidiOutput> output);
    MidiOutput& Output() { return *m_output; }
    void SetEventPump(EventPump* pump);
    EventPump& Pump() { return *m_pump; }
    void SetModel(PlayerModel* model) { m_model = model; }
    void SetListener(SoundListener* listener);
    SoundListener& Listener() { return *m_listener; }
    void SetErrorReporter(MidiErrorReporter* reporter) { m_reporter = reporter; }

    // --- Device state. "" open, "Closed", or the error text of the last failed open.
    std::string MIDIError = kMidiClosed;
    MidiState State() const;
    int MidiVolume = 80;          // 0..100: velocity of PlayNote, scale of pick volumes
    int InstrumentType = 25;      // General MIDI program sent by InitialiseSound
    int InstrumentListIndex = 2;  // position of the instrument in the MIDI dialog's outline

    // --- Player state.
    bool MIDIToggle = false;           // strumming is switched on
    bool StrumPracticeActive = false;  // the strum editor is open for practice
    int DemoFlag = 0;                  // demonstration pass counter; -1 stops the player
    // Kept for the sequencer, which measures its marker move; with deadlines on the clock the
    // move delays nothing, so the player does not subtract it.
    double PictureCalibration = 0;
    long Calibration = 0;  // not measured: waits are timed by the clock

    // --- Messages.
    void PlayNote(int note, bool choice);
    void InitialiseSound();
    void SilenceChord();
    // The two MIDI error boxes: the status text, then "PRESS F1 KEY FOR HELP NOW!".
    void MIDIErrorMessage();

    // --- Player.
    void StartStopStrum();
    // Waits msec milliseconds on the clock while events run (also the tour's pauses).
    void Delay(double msec);
    bool Running() const { return m_running; }

    // Used by MIDIFiler: the device underneath.
    std::string OpenOutput(int deviceId);
    void CloseOutput();

  private:
    void PlayChord();
    void SendShortMessage();
    void SendShortMessageAt(MidiTime due);
    void AddSkippedDelays(int first);
    // Waits until `due` less the look-ahead; false when a stop request cut the wait short.
    bool WaitForHandOver(MidiTime& due);
    void ShowLine(int string, bool visible);
    void HideAllLines();
    // Display updates while playing: a failing one is ignored, playing goes on.
    template <class F>
    void Show(F&& update) {
        try {
            update();
        } catch (const std::exception&) {
        }
    }

    std::unique_ptr<MidiOutput> m_output;
    EventPump* m_pump = nullptr;
    std::unique_ptr<EventPump> m_ownPump;
    PlayerModel* m_model = nullptr;
    SoundListener* m_listener = nullptr;
    SoundListener m_silentListener;
    MidiErrorReporter* m_reporter = nullptr;

    MidiShortMessage m_composed = 0;
    bool m_stopRequest = false;
    bool m_running = false;
    double m_carriedDelay = 0;
    std::array<bool, 7> m_lineLit{};
    std::array<int, 7> m_blackMarker{};
};

}  // namespace tonevane
