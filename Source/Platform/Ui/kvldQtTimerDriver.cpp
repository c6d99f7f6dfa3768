#include "Platform/Ui/kvldQtTimerDriver.h"

#include <QTimer>

namespace kvld {

TQtTimerDriver::TQtTimerDriver() = default;

TQtTimerDriver::~TQtTimerDriver() = default;

void TQtTimerDriver::TimerChanged(TTimer& Timer)
{
    // Stopped rather than freed: a tick may switch its own timer off while the
    // Qt timer is still delivering it.
    if (!Timer.GetEnabled() || Timer.GetInterval() == 0) {
        if (const auto found = FTimers.find(&Timer); found != FTimers.end())
            found->second->stop();
        return;
    }
    std::unique_ptr<QTimer>& timer = FTimers[&Timer];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [&Timer] { Timer.Tick(); });
    }
    timer->start(static_cast<int>(Timer.GetInterval()));
}

void TQtTimerDriver::TimerFreed(TTimer& Timer) { FTimers.erase(&Timer); }

bool TQtTimerDriver::IsScheduled(const TTimer& Timer) const
{
    const auto found = FTimers.find(&Timer);
    return found != FTimers.end() && found->second->isActive();
}

} // namespace kvld
