#pragma once
// The guitar and background dialog "Background Control": the guitar's size, its hand and the
// background behind it (a colour or a picture), with previews. Shown without blocking the main
// window; nothing changes until OK, which saves only what changed.
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <functional>

#include "guitar/BackdropChoices.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tonevane {

// What the dialog asks of the program around it.
struct BackdropActions {
    std::function<int()> storedChords;  // ChordObject.Count
    // Saves the changed settings in the order of BackdropChanges and rebuilds the guitar.
    std::function<void(const GuitarLook& chosen, const BackdropChanges& changes)> apply;
    std::function<void(int tip, int tutorial)> showTip;
    std::function<void()> closed;  // after OK or Cancel
};

class Backdrop : public QDialog {
    Q_OBJECT
  public:
    // guitarName: the guitar file's base name ("\ovat"), for the guitar preview.
    Backdrop(const GuitarLook& current, const QString& guitarName, BackdropActions actions,
             QWidget* parent = nullptr, const QPixmap& buttonPicture = QPixmap());
    ~Backdrop() override;

    // Shows the dialog centred at the top of `area` (global coordinates).
    void Open(const QRect& area);

    const BackdropChoices& Choices() const { return m_choices; }

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build(const QPixmap& buttonPicture);
    void Load();
    void ShowChosen();
    void ShowColour();
    void ShowGuitarPreview(int16_t hand);
    void SizeGuitarPreview();
    void HandClicked(int16_t hand);
    void SelectClicked();
    void ChooseColour();
    void ChoosePicture();
    void OkClicked();
    void DefaultsClicked();
    void Finish();

    BackdropChoices m_choices;
    QString m_guitarName;
    BackdropActions m_actions;
    bool m_loaded = false;
    bool m_finished = false;

    QGroupBox* m_frame1 = nullptr;  // size
    QGroupBox* m_frame2 = nullptr;  // background
    QGroupBox* m_frame3 = nullptr;  // hand
    QRadioButton* m_option4 = nullptr;  // colour
    QRadioButton* m_option5 = nullptr;  // picture
    QPushButton* m_ssCommand3 = nullptr;  // Select...
    QFrame* m_shape1 = nullptr;  // colour sample
    QLabel* m_image1 = nullptr;  // background picture preview
    QScrollBar* m_hscroll1 = nullptr;
    QLabel* m_sizeValue = nullptr;
    QRadioButton* m_option7 = nullptr;  // right
    QRadioButton* m_option8 = nullptr;  // left
    QLabel* m_image3 = nullptr;  // guitar preview
    QPushButton* m_ssCommand2 = nullptr;  // OK
    QPushButton* m_ssCommand1 = nullptr;  // Cancel
    QPushButton* m_defaults = nullptr;
    QImage m_guitarPicture;
    QSize m_previewDesign;  // Image3's designed size in pixels
};

}  // namespace tonevane
