#include "guidance/ui/DemoMarker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace tonevane {

namespace {
constexpr int kRing = 44;  // the ring's diameter in logical pixels
}

DemoMarker::DemoMarker(QWidget* window, std::function<void()> stop)
    : QWidget(window), m_window(window), m_onStop(std::move(stop)) {
    setObjectName("DemoMarker");
    // The marker shows the way; the clicks still go to the controls under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(kRing + 8, kRing + 8);

    // The Stop button is a small window of its own over the main window's top right corner:
    // it never covers a target, and it stays usable while the main window is disabled between
    // acts (a child would be disabled with it).
    m_stop = new QPushButton(tr("Stop demonstration (Esc)"));
    m_stop->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_stop->setObjectName("StopDemonstration");
    m_stop->adjustSize();
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_onStop) m_onStop();
    });
    qApp->installEventFilter(this);
    m_centre = window->rect().center();
    Place();
}

DemoMarker::~DemoMarker() {
    qApp->removeEventFilter(this);
    delete m_stop;
}

void DemoMarker::MoveCentre(QPoint centre) {
    m_centre = centre;
    Place();
}

void DemoMarker::Place() {
    move(m_centre - QPoint(width() / 2, height() / 2));
    raise();
    if (m_stop) {
        m_stop->move(m_window->mapToGlobal(QPoint(m_window->width() - m_stop->width() - 8, 8)));
        if (m_stop->isVisible()) m_stop->raise();
    }
}

void DemoMarker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(5, 5, -5, -5);
    p.setPen(QPen(QColor(255, 255, 255, 220), 6));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(200, 30, 30, 230), 3.5));
    p.drawEllipse(ring);
    p.setBrush(QColor(200, 30, 30, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(ring.center(), 4, 4);
}

bool DemoMarker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == this && m_stop) m_stop->show();
    if (event->type() == QEvent::Hide && watched == this && m_stop) m_stop->hide();
    if (event->type() == QEvent::KeyPress && isVisible()) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (m_onStop) m_onStop();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tonevane
