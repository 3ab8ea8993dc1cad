#pragma once
// The tuner put into the running program: the TunerHost over the main window, the fretboard and
// the player, the panel widget in Picture5 and the panel's behaviour. The program makes one
// TunerWiring and calls it at the start-up steps, from the main window's hooks and from the
// fretboard's host.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "guitar/TunerControls.h"
#include "guitar/TunerHost.h"

namespace tonevane {

class AppContext;
class Guitar;
class MDIForm1;
class TunerPanel;

class AppTunerHost : public TunerHost {
  public:
    // guitar returns the fretboard window, or nullptr while there is none.
    AppTunerHost(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar);

    void SetPanel(TunerPanel* panel) { m_panel = panel; }
    // The sequencer window, once there is one (it is arranged while tuning in the sequencer).
    void SetSequencerWindow(QWidget* window) { m_sequencer = window; }
    const std::string& TuningDescription() const { return m_description; }

    void EnablePegs(bool on) override;
    void FretboardToFront(bool front) override;
    void MinimiseFretboard(bool minimised) override;
    void EnableSequencerWindow(bool on) override;
    void SequencerToFront(bool front) override;
    int16_t SavedTuning(int i) const override;
    void SetSavedTuning(int i, int16_t value) override;
    int TuningListIndex() const override;
    std::string TuningListText(int index) const override;
    void SetTuningListIndex(int index) override;
    void SetCapoDisplay(const std::string& text) override;
    void SetStandardPanelCaption(const std::string& text) override;
    void ShowStandardPanel() override;
    void SetWindowTitle(const std::string& title) override;
    void SetTuningDescription(const std::string& description) override;
    void ShowTunerPanel(bool shown) override;
    void SetFloodPercent(int percent) override;
    void SelectTab(int tab) override;
    void ProcessEvents() override;
    void ClickStringButton(int index, bool pressed) override;
    void SetStringButtonQuietly(int index, bool pressed) override;
    bool StringButtonDown(int index) const override;
    void SetStringHighlight(int index, bool on) override;
    void StopStrumming() override;
    void PlayNote(int note, bool on) override;
    void StartTimer1() override;
    void StartTimer2(int ms) override;
    void StopTimer2() override;
    void SetTimer2Interval(int ms) override;

  private:
    AppContext& m_ctx;
    MDIForm1& m_form;
    std::function<Guitar*()> m_guitar;
    QPointer<TunerPanel> m_panel;
    QPointer<QWidget> m_sequencer;
    std::string m_description;
    // The faces of dimmed string buttons.
    std::array<QColor, 6> m_litFace{};
    std::array<QColor, 6> m_dimFace{};
};

class TunerWiring {
  public:
    // Makes the panel and puts it into the main window's Picture5.
    TunerWiring(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar);
    ~TunerWiring();

    AppTunerHost& Host() { return m_host; }
    TunerControls& Controls() { return m_controls; }
    TunerPanel* Panel() { return m_panel; }

    // The main window's hooks: tuner (Command3d4, TuningMenu), timer1, timer2, stringButton.
    void InstallHooks();

    // Start-up: the nine presets into Combo1 (step 6); the tune button's picture into Image2
    // (step 11); Combo1 to "Standard" (step 18).
    void FillTuningTypes();
    void CopyTunerPicture();
    // Combo1 to entry 0 with its click handling, when it is not there already (start-up and
    // the Standard chords task).
    void SelectStandardTuning();
    int TuningListIndex() const;
    // "Standard tuning - E A D G B E": the title's and the chord file's tuning text.
    const std::string& TuningDescription() const { return m_host.TuningDescription(); }

    // The fretboard's host calls: its Timer1 after a peg turn; the capo bar after DisplayGuitar.
    void PegTurned();
    void PositionCapo();
    // After every guitar layout the tuner object is released.
    void GuitarLaidOut();

  private:
    AppContext& m_ctx;
    MDIForm1& m_form;
    AppTunerHost m_host;
    TunerControls m_controls;
    QPointer<TunerPanel> m_panel;
};

}  // namespace tonevane
