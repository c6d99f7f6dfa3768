#pragma once
// The event loop's side of the platform timers: one Qt timer per enabled
// timer, ticking it at its interval on the GUI thread.
#include "Platform/Core/kvldTimer.h"

#include <map>
#include <memory>

class QTimer;

namespace kvld {

class TQtTimerDriver : public ITimerDriver {
public:
    TQtTimerDriver();
    ~TQtTimerDriver();
    TQtTimerDriver(const TQtTimerDriver&) = delete;
    TQtTimerDriver& operator=(const TQtTimerDriver&) = delete;

    void TimerChanged(TTimer& Timer) override;
    void TimerFreed(TTimer& Timer) override;
    // Whether a Qt timer runs for the timer now.
    bool IsScheduled(const TTimer& Timer) const;

private:
    std::map<const TTimer*, std::unique_ptr<QTimer>> FTimers;
};

} // namespace kvld
