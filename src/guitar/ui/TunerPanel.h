#pragma once
// The tuner panel Picture5 of the main window: the tuning list Combo1 in Frame3d2, the capo
// arrows Spin1 and the capo display Panel3d2 in Frame3d6, the repeat-rate arrows Spin2 with the
// flood bar Panel3D7 in SSFrame1, the picture Image2 and the finish button Command3D6. It lays
// its controls out to whatever size the main window gives it and hands every event to
// TunerControls.
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLabel;

namespace tonevane {

class Panel3D;
class RibbonButton;
class SpinButton;
class TunerControls;

class TunerPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TunerPanel(QWidget* parent = nullptr);

    // The panel's events go to controls (may be set later; until then they do nothing).
    void SetControls(TunerControls* controls) { m_controls = controls; }
    // Where the controls' tips go when the pointer enters them (the main window's tip line).
    void SetTipHandler(std::function<void(const std::string&)> tip) { m_tip = std::move(tip); }

    // The nine preset texts, in list order (nothing is selected afterwards).
    void FillTuningTypes();
    // Sets the list index and runs Combo1's click handling.
    void SetListIndex(int index);
    int ListIndex() const;
    std::string ListText(int index) const;
    // Image2: the picture of the tune button.
    void SetPicture(const QPixmap& picture);

    QComboBox* Combo1 = nullptr;
    Panel3D* Frame3d2 = nullptr;
    Panel3D* Frame3d6 = nullptr;
    Panel3D* SSFrame1 = nullptr;
    Panel3D* Panel3d2 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    SpinButton* Spin1 = nullptr;
    SpinButton* Spin2 = nullptr;
    QLabel* Image2 = nullptr;
    RibbonButton* Command3D6 = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LayOut();

    TunerControls* m_controls = nullptr;
    std::function<void(const std::string&)> m_tip;
    QPixmap m_picture;
};

}  // namespace tonevane
