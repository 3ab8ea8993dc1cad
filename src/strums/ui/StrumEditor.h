#pragma once
// The strum editor window: one widget that paints the two-bar picture of the strum from the
// controller's state (strings, grid, bars, dots, the header and the read-out), with the tool panel
// beside it while editing. Mouse and keys become the controller's gestures; StrumEditorGeometry
// says where everything is. While practising the window takes no input and the player blackens
// the dots of the picks as they sound.
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "strums/StrumEditorController.h"
#include "strums/StrumEditorGeometry.h"

namespace tonevane {

class RibbonButton;

class StrumEditor : public QWidget, public StrumEditorView {
    Q_OBJECT
  public:
    explicit StrumEditor(StrumEditorController& controller, QWidget* parent = nullptr);
    ~StrumEditor() override;

    StrumEditorController& Controller() { return m_controller; }

    // The tool panel (Picture2) and its controls, by the names the rest of the program knows.
    QWidget* Picture2 = nullptr;
    RibbonButton* SSCommand6 = nullptr;  // New Strum
    RibbonButton* SSCommand1 = nullptr;  // Add Interval
    RibbonButton* SSCommand3 = nullptr;  // Add Pick
    RibbonButton* SSCommand4 = nullptr;  // Delete
    QLineEdit* Text1 = nullptr;          // the volume of the selected pick
    QScrollBar* HScroll1 = nullptr;      // strums longer than two bars

    // Where the strum panel's string lines stand, in this window's pixels (string 6 at the top,
    // the spacing between strings 6 and 5), and the screen's twips per pixel.
    void SetStringLines(double string6TopPx, double spacingPx);
    void SetTwipsPerPixel(double twips);
    void SetLeftHanded(bool leftHanded);

    // The player: element `element` of the strum sounding (black) or done (red).
    void SetPickMarkerBlack(int element, bool black);
    // The editor's geometry as it is drawn now.
    StrumEditorGeometry Geometry() const;
    // The black dots waiting to be dragged in, as boxes in this window.
    const std::vector<StrumEditorGeometry::Box>& NewDotBoxes() const { return m_newDots; }

    // What opening and closing move elsewhere, and the tutorial box (set by the program).
    std::function<void(bool shown)> OnShown;
    std::function<void(bool on)> OnPracticeActive;
    std::function<void(const std::string&)> OnTutorial;

    // StrumEditorView
    void EditorShown() override;
    void EditorChanged() override;
    void EditorHidden() override;
    void SetPracticeActive(bool on) override;
    void TutorialMessage(const std::string& text) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    enum class Drag { None, Pick, Bar, NewDot };
    void Build();
    void Arrange();
    void SyncNewDots();
    void UpdateScrollRange();
    bool Editing() const { return m_controller.EditActive(); }

    StrumEditorController& m_controller;
    double m_string6Top = 40;
    double m_spacing = 36;
    double m_twipsPerPx = 15;
    bool m_leftHanded = false;
    std::vector<bool> m_black;  // by dot
    std::vector<StrumEditorGeometry::Box> m_newDots;
    Drag m_drag = Drag::None;
    int m_dragIndex = -1;
    double m_dragX = 0, m_dragY = 0;    // where the dragged item's box stands now
    double m_grabDx = 0, m_grabDy = 0;  // the mouse within it
    double m_startX = 0, m_startY = 0;
};

}  // namespace tonevane
