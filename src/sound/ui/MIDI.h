#pragma once
// The MIDI setup dialog "Midi Control": device, volume, instrument and a test chord. Shown
// without blocking the main window; OK and Cancel close it.
#include <QDialog>
#include <QPixmap>
#include <memory>

#include "sound/MidiDialogController.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tonevane {

class MIDI : public QDialog {
    Q_OBJECT
  public:
    // `midiButtonPicture` is the picture of the main window's MIDI button, shown in the strip.
    MIDI(MCI& mci, SoundSettings& settings, MidiDialogHost& host, QWidget* parent = nullptr,
         const QPixmap& midiButtonPicture = QPixmap());
    ~MIDI() override;

    // Loads (stops strumming, fills the outline, names the devices) and shows the dialog at the
    // top of the main window's client area, centred on the screen's width; with no client area,
    // at the top of the screen.
    void Open(const QWidget* clientArea = nullptr);
    MidiDialogController& Controller() { return *m_controller; }

    // The controls, for the main window's tips and for tests.
    QRadioButton* Option1() const { return m_option1; }
    QRadioButton* Option2() const { return m_option2; }
    QScrollBar* HScroll1() const { return m_hscroll1; }
    QTreeWidget* Outline1() const { return m_outline1; }
    QPushButton* SSCommand1() const { return m_test; }
    QPushButton* SSCommand2() const { return m_cancel; }
    QPushButton* SSCommand3() const { return m_ok; }
    // The outline item at a position (1..), or nullptr.
    QTreeWidgetItem* ItemAt(int position) const;

  signals:
    void Unloaded();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build(const QPixmap& midiButtonPicture);
    void FillOutline();
    void PaintState();
    void Finish();

    std::unique_ptr<MidiDialogController> m_controller;
    MidiDialogHost& m_host;
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QScrollBar* m_hscroll1 = nullptr;
    QTreeWidget* m_outline1 = nullptr;
    QPushButton* m_test = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_image1 = nullptr;
    std::vector<QTreeWidgetItem*> m_items;  // index position - 1
    bool m_painted = false;
    bool m_finished = false;
    bool m_quiet = false;  // set while code moves the controls
};

}  // namespace tonevane
