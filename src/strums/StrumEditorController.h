#pragma once
// The strum editor's behaviour without its window: practice (the strum as played, the player
// lighting its dots) and editing (the strum in file units, every gesture written into the working
// section 16383 of CUSTOM.INI and read back at once, so Strum plays what is shown), the
// edit-or-new question, Save Custom and Cancel. The editor widget draws what this holds and
// turns mouse and keys into its calls.
#include <string>

#include "strums/StrumEditorModel.h"
#include "strums/StrumPanelHost.h"

namespace tonevane {

class StrumPanelController;

// The editor window and what opening and closing it moves in the main window.
class StrumEditorView {
  public:
    virtual ~StrumEditorView() = default;
    // Opened (the mode and header are the controller's), redrawn after a change, or closed.
    virtual void EditorShown() = 0;
    virtual void EditorChanged() = 0;
    virtual void EditorHidden() = 0;
    // The player colours the dots while the editor practises (MCI.StrumPracticeActive).
    virtual void SetPracticeActive(bool on) = 0;
    // A message in front of the tutorial box's list (texts 364 and 365).
    virtual void TutorialMessage(const std::string& text) = 0;
};

class StrumEditorController : public StrumEditorLink {
  public:
    enum class Mode { Closed, Practice, Edit };
    static constexpr std::size_t kTitleCharacters = 30;

    explicit StrumEditorController(StrumPanelController& panel);
    void SetView(StrumEditorView* view) { m_view = view; }

    // StrumEditorLink (the strum panel's side).
    bool IsOpen() const override { return m_mode != Mode::Closed; }
    bool IsCustomising() const override { return m_mode == Mode::Edit; }
    void ShowForPractice() override;
    void ShowForEdit() override;
    void OKCustom() override;
    void Cancel() override;
    void Unload() override;
    void GetPickData() override;

    Mode CurrentMode() const { return m_mode; }
    bool EditActive() const { return m_mode == Mode::Edit; }
    const StrumEditorModel& Model() const { return m_model; }
    // The header: "Editing strum " / "Editing new strum based on " / "Practising " + title.
    const std::string& Header() const { return m_header; }
    const std::string& Title() const { return m_title; }
    bool NewStrumFlag() const { return m_newStrum; }
    // The read-out under the strings (Label1).
    const std::string& Readout() const { return m_readout; }
    // The volume box (Text1).
    const std::string& VolumeText() const { return m_volumeText; }
    // Black dots waiting to be dragged in (Add Pick).
    int NewDots() const { return m_newDots; }

    // Gestures (edit mode; each ignored while practising). Positions in delay units.
    void SelectPick(int index);
    void SelectBar(int index);
    void DropPick(int index, double position, int string);
    void DropBar(int index, double position);
    void DropNewDot(double position, int string);
    void Nudge(int direction);  // +1 Right arrow, -1 Left arrow, applied on release
    void DeleteSelected();      // Delete button and the Delete key
    void VolumeTyped(const std::string& text);
    void AddPickClicked();
    void AddIntervalClicked(double barWidthUnits);
    void NewStrumClicked();
    // Read-outs while dragging and on mouse over.
    void ShowDragReadout(double position);
    void ShowPickReadout(int index);
    void ShowBarReadout(int index);

    // A title as the file keeps it: no line breaks, NULs or other control characters, at most
    // 30 characters (cut between characters, never inside one).
    static std::string CleanTitle(const std::string& text);

  private:
    void Open(Mode mode);
    // normalTempo: the practice multiplier back to 1.
    void Close(bool normalTempo = true);
    // The picks (and, unless keepBars, the bars) of the strum in the store.
    void Take(bool keepBars = false);
    // Writes the strum into the section chosen last and reads it back; on failure shows the
    // error, shows the strum the player still has, and returns false.
    bool WriteStrum();
    bool Report(const std::string& why);
    void Apply(const EditOutcome& outcome);
    void Changed();

    StrumPanelController& m_panel;
    StrumEditorView* m_view = nullptr;
    StrumEditorModel m_model;
    Mode m_mode = Mode::Closed;
    std::string m_title;
    std::string m_header;
    std::string m_readout;
    std::string m_volumeText;
    bool m_newStrum = true;
    int m_editedPosition = 0;
    int m_shownPosition = 0;
    int m_savedAttack = 64;
    int m_newDots = 0;
};

}  // namespace tonevane
