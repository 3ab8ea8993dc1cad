#pragma once
// The Sequencer task put into the running program: the main window's buttons, lists and panels
// as the sequencer uses them, the fretboard put away and brought back, the strum panel's outline
// and the grid window in the client area.
#include <functional>
#include <memory>

#include "tasks/SequencerTask.h"

namespace tonevane {

class AppContext;
class MDIForm1;
class Guitar;
class StrumPanelWiring;

class AppSequencerFrame : public SequencerFrame {
  public:
    // guitar returns the fretboard window (or nullptr); placeGuitar restores and places it.
    AppSequencerFrame(AppContext& ctx, MDIForm1& form, StrumPanelWiring& strums,
                      std::function<Guitar*()> guitar, std::function<void()> placeGuitar);

    void MinimiseFretboard(bool minimised) override;
    void ShowTopPanel(bool shown) override;
    void ShowStripAndTabs(bool shown) override;
    void SetSequencerCaptions(bool on) override;
    void EnableSelectionCommands(bool enabled) override;
    void EnablePasteButton(bool enabled) override;
    void EnableUndoRedo(bool undo, bool redo) override;
    void LockSetupControls(bool locked) override;
    void SetStrumListColours(bool sequencer) override;
    void SetStrumListIndex(int index) override;
    int StrumListItemData(int index) const override;
    void FillStrumList() override;
    void ApplyStrum(int outlinePosition) override;
    void GreyStringButtons() override;
    void SetTabStripWhite(bool white) override;
    void PopUpEditMenu(int globalX, int globalY) override;
    std::unique_ptr<SequencerView> MakeGrid(SequencerGridSource& source,
                                            SequencerGridEvents& events) override;

  private:
    AppContext& m_ctx;
    MDIForm1& m_form;
    StrumPanelWiring& m_strums;
    std::function<Guitar*()> m_guitar;
    std::function<void()> m_placeGuitar;
};

}  // namespace tonevane
