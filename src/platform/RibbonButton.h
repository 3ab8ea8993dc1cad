#pragma once
// A 3-D command button drawn by us: raised face, inset when pressed, caption and/or picture.
// With SetTwoState(true) it is a ribbon button that stays down after a click until clicked again
// (or released by its group).
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>
#include <vector>

namespace tonevane {

class RibbonButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit RibbonButton(QWidget* parent = nullptr);

    void SetTwoState(bool on);
    bool Value() const { return isChecked(); }
    // Changes the state as a click on the button would (its clicked handler runs).
    void SetValue(bool down);
    // Puts the button down and raises its click, also when it is down already.
    void Press();
    // Changes the state without raising the click (groups, start-up).
    void SetValueQuietly(bool down);

    void SetFaceColour(const QColor& c);  // the back colour; invalid = the standard grey
    QColor FaceColour() const { return m_face; }
    void SetCaptionColour(const QColor& c);
    // A picture drawn at the button's size (our own faces and icons); replaces the caption.
    void SetPicturePainter(std::function<void(QPainter&, const QRectF&, bool down)> paint);
    // 2 raised caption, 3 inset caption (the disabled look some tasks ask for).
    void SetCaptionStyle(int style);
    void SetBold(bool bold);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor m_face;
    QColor m_captionColour;
    std::function<void(QPainter&, const QRectF&, bool)> m_picture;
    int m_captionStyle = 2;
};

// Two-state buttons of one group: at most one is down. While AllowAllUp is false a click on the
// button that is down leaves it down.
class PushGroup : public QObject {
    Q_OBJECT
  public:
    explicit PushGroup(QObject* parent = nullptr) : QObject(parent) {}
    void Add(RibbonButton* button);
    void SetAllowAllUp(bool on) { m_allowAllUp = on; }
    bool AllowAllUp() const { return m_allowAllUp; }
    int Count() const { return static_cast<int>(m_buttons.size()); }
    void ReleaseAll();

  signals:
    // A button became pressed by a click (or SetValue).
    void Pressed(int index);

  private:
    void OnClicked(int index);
    std::vector<RibbonButton*> m_buttons;
    bool m_allowAllUp = true;
};

}  // namespace tonevane
