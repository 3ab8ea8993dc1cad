#include "sound/ui/QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tonevane {

MidiTime QtEventPump::Now() { return MidiClock::now(); }

void QtEventPump::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtEventPump::WaitUntil(MidiTime deadline, const std::function<bool()>& done) {
    // The timer only wakes the loop; whatever else arrives first is handled on the way.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!(done && done())) {
        const auto now = MidiClock::now();
        if (now >= deadline) return;
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        wake.start(static_cast<int>(remaining.count()));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace tonevane
