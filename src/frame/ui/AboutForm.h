#pragma once
// The About box, also the start-up splash: our own picture on a borderless window, centred on
// the screen and kept above the main window. A click on it or losing the focus hides it.
#include <QImage>
#include <QWidget>
#include <functional>

namespace tonevane {

class AboutForm : public QWidget {
    Q_OBJECT
  public:
    explicit AboutForm(QWidget* parent = nullptr);
    // Called on a click or when the box loses the focus (Helper.Choose(5)).
    void SetHideRequest(std::function<void()> hide) { m_hide = std::move(hide); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    std::function<void()> m_hide;
    QSize m_size;
    QImage m_picture;
    bool m_wasActive = false;
};

}  // namespace tonevane
