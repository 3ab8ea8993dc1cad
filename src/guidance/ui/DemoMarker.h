#pragma once
// The marker of the demonstration tour: a ring that travels over the main window to the control
// the tour operates next, with a button that stops the tour. The user's own pointer stays where
// the user leaves it.
#include <QWidget>
#include <functional>

class QPushButton;

namespace tonevane {

class DemoMarker : public QWidget {
    Q_OBJECT
  public:
    // stop: called by the Stop button and by Escape anywhere in the program.
    DemoMarker(QWidget* window, std::function<void()> stop);
    ~DemoMarker() override;

    // The ring's centre, in the window's coordinates.
    QPoint Centre() const { return m_centre; }
    void MoveCentre(QPoint centre);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();

    QWidget* m_window;
    QPushButton* m_stop = nullptr;
    std::function<void()> m_onStop;
    QPoint m_centre;
};

}  // namespace tonevane
