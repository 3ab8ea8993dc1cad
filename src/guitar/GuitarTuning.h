#pragma once
// The tuner: retunes the computer guitar to a preset of the tuning list or, with the pegs, to a
// custom tuning; places the capo; shows the open strings as the chord they make; opens and
// closes the tuner panel. One object lives in the application context while tuning (it is also
// made for a tuning or capo change while the tuner is closed, and released after finishing and
// after every guitar layout). Window-free: the windows are reached through TunerHost.
#include <cstdint>
#include <string>

namespace tonevane {

class AppContext;
class FretboardModel;
class TunerHost;

class GuitarTuning {
  public:
    // Creation: remembers the task, the sequence cell, the chord record, root and chord type;
    // makes cell 0 and the working chord current; gives the tutorial box the tuner's tips.
    GuitarTuning(AppContext& ctx, TunerHost& host);

    // The tune button and the Setup menu's Tuning item (after OpenTuner's preparations).
    void StartTuner();
    // The finish button; changeTask is set when finishing must switch to Designer chords.
    void StopTuner(bool& changeTask);
    // The tuning commands by the pending code: 110 a preset chosen, 111 the capo moved, 205 a
    // peg turned; then the tutorial box follows.
    void Executive();
    void ShowTunerTip();
    void ChangeTuningPreset();
    void ChangeCapo();
    // Applies the chosen tuning and the capo: pegs, notes, capo display, captions, title, and
    // the open strings shown as a chord.
    void Change();
    void FillPresetTuning(int choice);
    void ShowOpenStrings();
    void PositionCapo();
    void EnablePegs(bool on);
    void ArrangeWindowsForTuner(bool enabled);

    // The texts of the last Change.
    const std::string& TuningDescription() const { return m_description; }
    const std::string& CapoText() const { return m_capoText; }
    const std::string& OpenStringRemark() const { return m_openStringRemark; }

    // The task to return to when tuning ends: Designer once the Standard chords task gave up
    // standard tuning.
    int16_t RememberedTask() const { return m_task; }

    // The note names of the six open strings, each after a blank (" E A D G B E").
    std::string OpenStringNames() const;

  private:
    FretboardModel& Fretboard() const;
    std::string NoteName(int note) const;

    AppContext& m_ctx;
    TunerHost& m_host;
    int16_t m_task = 0;
    int16_t m_cell = 0;
    int16_t m_record = 0;
    int16_t m_root = 0;
    int16_t m_chordType = 0;
    std::string m_openStringRemark;
    std::string m_description;
    std::string m_capoText;
};

}  // namespace tonevane
