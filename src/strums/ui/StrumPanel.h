#pragma once
// The strum panel inside the main window's Picture4, to the side of the string buttons: the
// tempo and attack scroll bars, the Strum, OK and Cancel buttons, the strum outline and the
// practice and customise list. It turns their events into the controller's calls and shows the
// controller's values; Timer3 (the one-shot attack re-read) lives here too.
#include <QColor>
#include <QComboBox>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "strums/StrumPanelController.h"

namespace tonevane {

class Panel3D;
class RibbonButton;

class StrumPanel : public QWidget, public StrumPanelView {
    Q_OBJECT
  public:
    explicit StrumPanel(StrumPanelController& controller, QWidget* parent = nullptr);
    ~StrumPanel() override;

    StrumPanelController& Controller() { return *m_controller; }
    // The controller goes before the panel: the panel then does nothing more.
    void Detach();

    // The controls, by the names the rest of the program knows them by.
    Panel3D* Frame1 = nullptr;  // attack
    Panel3D* Frame2 = nullptr;  // tempo
    Panel3D* Frame3 = nullptr;  // the strum outline
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QTreeWidget* Outline1 = nullptr;
    QComboBox* Combo2 = nullptr;
    RibbonButton* SSCommand1 = nullptr;  // Cancel
    RibbonButton* SSCommand2 = nullptr;  // OK
    RibbonButton* SSCommand3 = nullptr;  // Strum
    QTimer Timer3;

    // Captions put on at start-up (Frame1, Frame2, Frame3, SSCommand1..3): the main window's
    // caption target for the strum panel forwards here. Combo2 fills itself.
    void SetCaption(const std::string& control, int index, const std::string& text);
    // The player's captions and colour for SSCommand3 ("Strum" green / "Stop Strum" red).
    void SetStrumCaption(const QString& text, const QColor& colour);
    // Sound on or off: the Strum button's enabled state and caption style (2 raised, 3 inset).
    void EnableStrumButton(bool enabled, int style);
    // The tip line: the text to show when the pointer enters one of the panel's controls.
    void SetTipHandler(std::function<void(const std::string&)> tip) { m_tip = std::move(tip); }

    // StrumPanelView
    void PanelChanged() override;
    void OutlineRefilled() override;
    void Timer3Changed(bool enabled) override;

    // The outline item of a strum-outline position (nullptr when there is none).
    QTreeWidgetItem* OutlineItem(int position) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build();
    void Arrange();
    void Tip(QWidget* w, int text);

    StrumPanelController* m_controller;
    std::vector<QTreeWidgetItem*> m_items;
    std::vector<std::pair<QWidget*, int>> m_tips;
    std::function<void(const std::string&)> m_tip;
    bool m_showing = false;  // values are being shown: the controls' signals are not the user's
};

}  // namespace tonevane
