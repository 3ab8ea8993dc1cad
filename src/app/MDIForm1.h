#pragma once
// The main window: the root buttons and chord heading at the top, the task tab strip with the
// tutorial box, tip line and command buttons under them, the string buttons at one side, the
// tuner panel at the other while tuning, the stored-chord strip at the bottom, and the client
// area that holds the fretboard and the other child windows. Its controls raise the command
// codes of the dispatcher; what lies outside the frame (sound, tuner, files, help, ...) is
// reached through MainWindowHooks.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/ScreenScale.h"
#include "frame/AppContext.h"
#include "frame/Language.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "music/ChordObjectListener.h"
#include "platform/Panel3D.h"
#include "platform/RibbonButton.h"

namespace tonevane {

// What the main window hands on to the rest of the program. Unset hooks do nothing, so the
// window runs (and is tested) without the pieces behind them.
struct MainWindowHooks {
    std::function<void(int)> helpChoose;           // Helper.Choose(1..6)
    std::function<void(int context)> helpContext;  // F1 with the current help context
    std::function<void(int)> fileChoice;           // 0 Open, 1 Save, 2 Save As
    std::function<void()> lessons;
    std::function<void()> exportMidi;  // File > Export MIDI
    std::function<void()> print;
    std::function<void()> printerSetup;
    std::function<void()> copyScreen;
    std::function<void()> printPreview;  // PreviewM
    std::function<void()> exportPdf;     // PdfM
    std::function<void()> savePicture;   // PictureM
    std::function<void()> midiSetup;     // Command3D2, MIDIMenu
    std::function<void()> strumSetup;    // Command3D5, StrumMenu
    std::function<void()> tuner;         // Command3d4, TuningMenu
    std::function<void()> guitarDialog;  // Command3D3, BackMenu
    // The player sounds (on) the current record's note of string 1..6.
    std::function<void(int string, bool on)> playNote;
    // String button i (0 = string 1) changed state; the tuner adds its handling here.
    std::function<void(int index, bool pressed)> stringButton;
    std::function<void()> timer1;         // code 111 through the tuner
    std::function<void()> timer2;         // the tuner's repeated note
    std::function<void()> timer3;         // the strum panel's attack re-read
    std::function<void()> chordSelector;  // show the chord selector
    std::function<void(bool minimised)> minimised;
    std::function<void()> unloadAbout;
    // The save offer and the MIDI device closed; false when the user chose not to close.
    std::function<bool()> closing;
    // Asked first when the window is to close; false holds it open for now (the demonstration
    // winds down and closes the window itself).
    std::function<bool()> mayClose;
    std::function<void()> demonstration;  // Help > Demonstration
    std::function<void()> cancelChordNotes;  // the fretboard's CancelChordNotes
    std::function<void()> positionGuitar;    // GUIClass.PositionGuitar
    std::function<void()> clientResized;     // the client area changed size
};

class MDIForm1 : public QMainWindow,
                 public MainWindowPort,
                 public CaptionTarget,
                 public ChordObjectListener,
                 public TutorialView {
    Q_OBJECT
  public:
    explicit MDIForm1(AppContext& ctx, QWidget* parent = nullptr);
    ~MDIForm1() override;

    AppContext& Context() { return m_ctx; }
    MainWindowHooks& Hooks() { return m_hooks; }

    // --- panels and controls (the names the rest of the program knows them by) ---
    QWidget* SSPanel1 = nullptr;
    std::array<RibbonButton*, 12> GroupPush3D1{};
    PushGroup* RootGroup = nullptr;
    std::array<ColourDot*, 7> Shape1{};
    QLabel* Image1 = nullptr;
    Panel3D* Panel3D3 = nullptr;

    QWidget* SSPanel2 = nullptr;
    QTabBar* SSTab1 = nullptr;
    Panel3D* SSPanel4 = nullptr;
    QPlainTextEdit* Label2 = nullptr;
    QWidget* Panel3d4 = nullptr;  // the standard-chord panel (a placeholder until set)
    QListWidget* List1 = nullptr;
    RibbonButton* DeleteAll = nullptr;
    RibbonButton* Deleter = nullptr;
    RibbonButton* Backer = nullptr;
    RibbonButton* StrummerButton = nullptr;
    RibbonButton* Saver = nullptr;
    RibbonButton* Sound = nullptr;
    QLabel* Label1 = nullptr;
    Panel3D* Frame3d4 = nullptr;
    RibbonButton* Command3D2 = nullptr;
    RibbonButton* Command3D5 = nullptr;
    RibbonButton* Command3d4 = nullptr;
    RibbonButton* Command3D3 = nullptr;

    QWidget* Picture2 = nullptr;  // the stored-chord strip (a placeholder until set)
    QWidget* Picture4 = nullptr;
    std::array<RibbonButton*, 6> SSRibbon1{};
    QWidget* Picture3 = nullptr;
    QWidget* Logo = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* Picture5 = nullptr;
    QWidget* ClientArea = nullptr;

    QTimer Timer1, Timer2, Timer3;

    // --- menus ---
    QMenu *FileM, *EditM, *KeyList, *ChordNames, *MajorClass, *MinorClass, *AugmentedClass, *TaskM,
        *PlayM, *Setup, *TonevaneHelp;
    std::array<QAction*, 3> FileChoice{};
    QAction* ExportMidi = nullptr;
    std::array<QAction*, 2> PrintChoice{};
    // Beyond the two print items: the print preview, the PDF export and the picture file.
    QAction *PreviewM = nullptr, *PdfM = nullptr, *PictureM = nullptr;
    QAction *ExitChoice, *CopyM, *Copy2M, *PasteM, *DeleteAllM, *DeleteM, *RestartM, *StoreM;
    QAction *UndoM, *RedoM;  // the sequencer's undo and redo
    std::array<QAction*, 12> key{};
    std::vector<QAction*> Major, Minor, Augmented;
    std::array<QAction*, 1> Diminished{};
    std::array<QAction*, 5> TaskMenu{};
    QAction *StrumM, *SoundMenu, *MIDIMenu, *StrumMenu, *TuningMenu, *BackMenu;
    QAction *HelpContents, *HelpSearch, *HelpHowTo, *HelpAbout, *Lessons, *Demonstration;

    // --- operations ---
    // MainWindowPort (WriteNotes is also the chord store's listener call)
    void WriteNotes(bool known) override;
    void ClearChordHeading() override;
    // Blanks what WriteNotes shows (root picture, chord-type caption, heading, colour dots).
    void ClearChordDisplay();
    void SetRootPictureVisible(bool visible) override;
    void PressRootButton(int index) override;  // as the Root menu does
    void PressStringButton(int index) override;
    void SetStringButton(int string, std::uint32_t colour, bool enabled) override;
    void PlaceStringPanel(bool rightHanded) override;
    void SetBackColour(std::uint32_t colour) override;
    int AvailableWidthTwips() override;
    void RaiseChordTypePanel() override;
    std::string ChordTypeCaption() const override;
    void List1Clear() override;
    int List1ListIndex() override;
    void SetList1Yellow() override;
    void EnableList1(bool enabled) override;
    void SetSaverCaption(const std::string& caption) override;
    void MoveSaverToStrummerLeft() override;
    void EnableSaver(bool enabled) override;
    void EnableDeleteButtons(bool enabled) override;
    void SetDeleteAllCaptions(const std::string& button, const std::string& menuItem) override;
    void EnableTaskEditing(bool on) override;
    int16_t SavedTuning(int i) const { return m_savedTuning.at(i); }
    void SetSavedTuning(int i, int16_t v) { m_savedTuning.at(i) = v; }
    void Panel3D3_Click();

    // Scales the window's own controls to the screen (start-up step 1).
    void ScaleControls(const ScreenScale& scale);
    const ScreenScale& Scale() const;
    void SetBusyPointer(bool busy) override;
    void ShowTip(const std::string& text) override;
    // The chord-name menus, from the chord types (the Diminished item keeps its own caption).
    void FillChordMenus(const std::vector<std::string>& major,
                        const std::vector<std::string>& minor,
                        const std::vector<std::string>& augmented);
    // Puts another piece's widget in place of a placeholder: the standard-chord panel, the
    // stored-chord strip, the strum panel (inside Picture4) and the tuner panel.
    void SetStandardPanel(QWidget* panel);
    void SetStoredStrip(QWidget* strip);
    void SetStrumPanel(QWidget* panel);
    void SetTunerPanel(QWidget* panel);
    // The string-button panel: its side (right for a right-handed guitar) and width in twips.
    void SetStringPanelSide(bool right);
    bool StringPanelRight() const { return m_stringPanelRight; }
    void SetStringPanelWidth(int twips);
    int StringPanelWidth() const;  // twips
    void ShowTunerPanel(bool shown);
    // The string line of string 1..6 (Line1(string)).
    // The y (pixels) of the line of string 1..6 in Picture3.
    double StringLineY(int string) const;
    void ShowStringLine(int string, bool visible);
    void SetClientBackColour(const QColor& c);
    // The client area's size in twips (the fretboard is placed in it).
    int ClientWidthTwips() const;
    int ClientHeightTwips() const;
    void SetSoundMenuCaption(const QString& caption);
    int HelpContextId() const { return m_helpContext; }
    // Lays the docked panels out again (after a panel changed size or side).
    void LayoutPanels();

    // MainWindowPort: the sequencer. The setup lock holds through the enabling groups.
    void ShowTopPanel(bool shown) override;
    void ShowStripAndTabs(bool shown) override;
    void SetSequencerCaptions(bool on) override;
    void EnableSelectionCommands(bool enabled) override;
    void EnablePasteButton(bool enabled) override;
    void EnableUndoRedo(bool undo, bool redo) override;
    void LockSetupControls(bool locked) override;
    void SetStrumListColours(bool sequencer) override;
    void SetList1Index(int index) override;
    int List1ItemData(int index) const override;
    void SetTabStripWhite(bool white) override;
    void PopUpEditMenu(int globalX, int globalY) override;

    // Disables the commands whose work is not wired in (an empty hook), so no enabled menu
    // item or button does nothing; the enabling groups below keep them disabled.
    void HoldUnwiredCommands();

    // GUIClass
    void EnableTaskChoice(bool on) override;
    void EnableFileChoice(bool on) override;
    void EnableOpenPrint(bool on) override;
    void ShowAllChordButtons(bool on) override;
    void EnableSetup(bool on) override;
    void EnableChordChoice(bool on) override;
    void EnableRootChoice(bool on) override;
    void VisibleControls(bool list, bool deleter, bool restart, bool deleteAll,
                         int16_t store) override;
    void PositionGuitar() override;

    // CaptionTarget
    void SetCaption(const std::string& control, int index, const std::string& text) override;

    // ChordObjectListener
    void CheckRootMenuItem(int item, bool checked) override;
    void CancelChordNotes() override;
    void ClearFoundChords() override;
    void AddFoundChord(const std::string& line) override;
    int CurrentTask() const override;

    // TutorialView
    void ShowTutorial(const std::string& text) override;
    void SetHelpContext(int16_t context, bool alsoFretboard) override;
    // A task command from a control of the window: the current task's Exec under the busy
    // pointer.
    void TaskCommand(int16_t code);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildTopPanel();
    void BuildTaskPanel();
    void BuildStringPanel();
    void BuildBottomAndSides();
    void Connect();
    void RootPressed(int index);
    void ChordTypeChosen(int type);
    void Tip(QWidget* w, std::function<std::string()> tip);
    void ContextTip(QWidget* w, TaskControl control, int index = 0);
    QPixmap RootPicture(int index) const;
    void UpdateLabel3Visibility();
    // On screens wider than 4:3: the spare width to the tutorial box and the chord diagrams.
    void WidenTaskPanel();

    AppContext& m_ctx;
    MainWindowHooks m_hooks;
    std::array<int16_t, 8> m_savedTuning{};
    bool m_stringPanelRight = true;
    int m_stringPanelDesignTwips = 660;
    int m_stringPanelTwips = 660;
    bool m_tunerShown = false;
    bool m_setupLocked = false;
    bool m_busy = false;
    bool m_closed = false;
    bool m_closing = false;
    int m_helpContext = 0;
    // The fretboard's own help context (set with the main window's unless the sequencer runs).
    int m_fretboardHelpContext = 0;
    ScreenScale m_scale;
    // What WidenTaskPanel has added to the scaled design geometry.
    int m_tutorialExtra = 0, m_diagramsExtra = 0;
    QWidget* m_strumPanel = nullptr;
    QWidget* m_tunerPanel = nullptr;
    std::array<bool, 7> m_lineVisible{};
    std::vector<std::pair<QWidget*, std::function<std::string()>>> m_tips;
    std::vector<std::tuple<QWidget*, TaskControl, int>> m_contextTips;
};

}  // namespace tonevane
