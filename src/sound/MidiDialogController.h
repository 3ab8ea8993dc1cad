#pragma once
// What the MIDI setup dialog does, without its window: device options, volume, instrument
// outline, the test chord, OK and Cancel. The dialog (MIDI, tv_sound_ui) is its view.
#include <string>
#include <vector>

#include "sound/InstrumentOutline.h"
#include "sound/MIDIFiler.h"

namespace tonevane {

// What the dialog needs of the rest of the program.
class MidiDialogHost {
  public:
    virtual ~MidiDialogHost() = default;
    virtual void SetFretboardEnabled(bool enabled) {}
    virtual int CurrentTask() const { return 0; }  // 1 Standard chords .. 5 Sequencer
    // A control's tip in the tip line, and its second text in the tutorial box (0: none).
    virtual void ShowTip(int tipText, int tutorialText) {}
};

class MidiDialogController {
  public:
    MidiDialogController(MCI& mci, SoundSettings& settings, MidiDialogHost& host);

    // Dialog load: stops strumming, disables the fretboard, fills the outline from
    // `patchFile`, puts the device names on the options.
    void Load(const std::string& patchFile);
    // The dialog's first paint: selection, volume (recorded for Cancel) and device option.
    void Paint();

    void Option1Click();  // device -1, stored at once, opened
    void Option2Click();  // device 0
    void HScroll1Change(int value);
    // A click on the outline item at `position`; the mouse going up silences the note.
    void Outline1Click(int position);
    void Outline1MouseUp();
    void TestPressed();   // C, E and G on
    void TestReleased();  // and off
    void OK();
    void Cancel();
    // The dialog goes: the fretboard comes back, except in the Standard chords task.
    void Unload();

    const std::vector<InstrumentItem>& Items() const { return m_items; }
    const std::string& Option1Caption() const { return m_option1; }
    const std::string& Option2Caption() const { return m_option2; }
    bool Option1Selected() const { return m_option1Selected; }
    int Volume() const { return m_volume; }
    int SelectedPosition() const { return m_selected; }

  private:
    int ProgramAt(int position) const;
    void ChooseDevice(int id);

    MCI& m_mci;
    SoundSettings& m_settings;
    MidiDialogHost& m_host;
    MIDIFiler m_filer;
    std::vector<InstrumentItem> m_items;
    std::string m_option1 = "MIDI device 1";
    std::string m_option2 = "MIDI device 2";
    bool m_option1Selected = false;  // Option2 is chosen at design
    int m_volume = 80;
    int m_selected = 0;
    int m_recordedVolume = 80;
};

}  // namespace tonevane
