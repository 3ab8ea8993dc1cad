#pragma once
// The strum panel put into the running program: the host over the shared objects, the main
// window and the fretboard, the placement of strums on the chord sequence and List1, the player,
// the controller and the panel widget in Picture4. The program makes one and calls it at the
// start-up steps and from the strum-setup button.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "sound/ModelPlayerSource.h"
#include "strums/SequenceStrumPlacement.h"
#include "strums/StrumPanelController.h"
#include "strums/StrumPanelHost.h"

namespace tonevane {

class AppContext;
class Guitar;
class StrumEditorWiring;
class MDIForm1;
class StrumPanel;

class AppStrumHost : public StrumPanelHost, public StrumList1 {
  public:
    // guitar returns the fretboard window, or nullptr while there is none.
    AppStrumHost(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar);

    // StrumPanelHost
    PickSequenceClass& Picks() override;
    StrummerClass& Strummer() override;
    void ReleaseStrummer() override;
    StrumPlacementHost& Placement() override { return m_placement; }
    StrumPlayer& Player() override { return m_player; }
    ChordObject& Chords() override;
    FretboardModel& Fretboard() override;
    MainWindowPort& Window() override;
    StrumEditorLink* Editor() override { return m_editor; }
    int CurrentTask() const override;
    bool SequencerActive() const override;
    void ProcessEvents() override;
    void RaiseStrumCommand() override;
    void InitializeCurrentTask() override;
    int ClosedPanelWidth() const override { return m_closedWidth; }
    void SetPanelWidth(int twips) override;
    void MoveGuitarBesidePanel(int panelTwips) override;
    void KeepShownChordInView() override;
    void EnableSequencerWindow(bool on) override;
    void MakeFreeCellCurrent() override;
    void TutorialInit(const std::string& idList, int helpContext) override;
    void RollHelp() override;
    int MsgBox(const std::string& text, int flags, const std::string& title) override;

    // StrumList1 (the main window's List1, as the sequencer lists its strums)
    int List1Count() const override;
    void List1AddItem(int index, const std::string& text, int itemData) override;
    void List1Clear() override;

    // The strum editor, once there is one.
    void SetEditor(StrumEditorLink* editor) { m_editor = editor; }
    // Picture4's closed width (start-up records it).
    void SetClosedPanelWidth(int twips) { m_closedWidth = twips; }

  private:
    AppContext& m_ctx;
    MDIForm1& m_form;
    std::function<Guitar*()> m_guitar;
    SequenceStrumPlacement m_placement;
    MCIStrumPlayer m_player;
    StrumEditorLink* m_editor = nullptr;
    int m_closedWidth = 660;
};

class StrumPanelWiring {
  public:
    // Makes the panel and puts it into the main window's Picture4.
    StrumPanelWiring(AppContext& ctx, MDIForm1& form, std::function<Guitar*()> guitar);
    ~StrumPanelWiring();

    AppStrumHost& Host() { return m_host; }
    StrumPanelController& Controller() { return m_controller; }
    StrumPanel* Panel() { return m_panel; }
    StrumEditorWiring& Editor() { return *m_editor; }

    // Start-up: fill the outline (step 7), record the closed width and select the first strum
    // (step 16), tempo 20 and the strum settings released (step 17).
    void FillStrumOutline();
    void RecordClosedWidth();
    void SelectFirstStrum();
    void SetStrumTempo();
    // Command3D5 and StrumMenu: opens the panel with the busy pointer shown.
    void OpenPanel();
    // After the stored chords were reset (a fresh pick store).
    void ResetStrumSettings();
    // The player's caption for SSCommand3 and the sound switch (from the SoundListener).
    void SetStrumCaption(const std::string& text, long colour);
    void EnableStrumButton(bool enabled, int style);
    // The player's practice marks on the strum editor's dots.
    void SetPickMarkerBlack(int element, bool black);

  private:
    AppContext& m_ctx;
    MDIForm1& m_form;
    AppStrumHost m_host;
    StrumPanelController m_controller;
    QPointer<StrumPanel> m_panel;
    std::unique_ptr<StrumEditorWiring> m_editor;
};

}  // namespace tonevane
