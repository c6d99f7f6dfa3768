#pragma once
// A timer of the GUI thread: an interval, an enabled switch and the routine
// each tick runs. Who waits for the interval is the owner's event loop, reached
// through a driver; without a driver a timer only ticks when Tick is called.
#include <cstdint>
#include <functional>
#include <utility>

namespace kvld {

class TTimer;

// Told whenever a timer is switched, given a new interval or freed, so that
// the event loop can schedule its ticks; it calls TTimer::Tick for each.
class ITimerDriver {
public:
    virtual void TimerChanged(TTimer& Timer) = 0;
    virtual void TimerFreed(TTimer& Timer) = 0;

protected:
    ~ITimerDriver() = default;
};

class TTimer {
public:
    // Disabled, with an interval of 1000 ms.
    explicit TTimer(ITimerDriver* Driver = nullptr) : FDriver(Driver) {}
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds; an interval of 0 never ticks.
    std::uint32_t GetInterval() const { return FInterval; }
    void SetInterval(std::uint32_t Milliseconds);
    void SetOnTimer(std::function<void()> OnTimer) { FOnTimer = std::move(OnTimer); }

    // One interval has passed: runs the routine when enabled.
    void Tick();

private:
    void Changed();

    ITimerDriver* FDriver;
    bool FEnabled = false;
    std::uint32_t FInterval = 1000;
    std::function<void()> FOnTimer;
};

} // namespace kvld
