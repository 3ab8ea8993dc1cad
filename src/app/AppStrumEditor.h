#pragma once
// The strum editor put into the running program: its controller over the strum panel's, its
// window over the main window's client area at the strum panel's height with its strings on the
// panel's string lines, the fretboard (or the sequencer window) minimised while it is open, the
// player's practice marks, and its messages in the tutorial box.
#include <QObject>
#include <QPointer>
#include <functional>

#include "strums/StrumEditorController.h"
#include "strums/ui/StrumEditor.h"

namespace tonevane {

class AppContext;
class Guitar;
class MDIForm1;
class StrumPanelController;

class StrumEditorWiring : public QObject {
  public:
    StrumEditorWiring(AppContext& ctx, MDIForm1& form, StrumPanelController& panel,
                      std::function<Guitar*()> guitar);
    ~StrumEditorWiring() override;

    StrumEditorController& Controller() { return m_controller; }
    StrumEditor* Window() { return m_window; }
    // The player's practice marks (MCI colours the dots of the picks as they sound).
    void SetPickMarkerBlack(int element, bool black);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();
    void Shown(bool shown);
    bool SequencerActive() const;

    AppContext& m_ctx;
    MDIForm1& m_form;
    std::function<Guitar*()> m_guitar;
    StrumEditorController m_controller;
    QPointer<StrumEditor> m_window;
};

}  // namespace tonevane
