#include "Platform/Core/kvldTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TRecordingDriver : kvld::ITimerDriver {
    void TimerChanged(kvld::TTimer& Timer) override { FCalls.push_back(Timer.GetEnabled() ? Timer.GetInterval() : 0); }
    void TimerFreed(kvld::TTimer&) override { FCalls.push_back(-1); }
    std::vector<long> FCalls;
};

} // namespace

// The driver hears of every change that moves the next tick, and of the end;
// a tick runs the routine only while the timer is enabled with an interval.
TEST(Timer, DriverHearsOfChangesAndTicksNeedTheTimerOn)
{
    TRecordingDriver driver;
    int ticks = 0;
    {
        kvld::TTimer timer(&driver);
        timer.SetOnTimer([&] { ++ticks; });
        timer.Tick();
        timer.SetInterval(1000);
        timer.SetEnabled(true);
        timer.Tick();
        timer.SetInterval(0);
        timer.Tick();
        timer.SetInterval(5000);
        timer.SetEnabled(false);
        timer.Tick();
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(driver.FCalls, (std::vector<long>{1000, 0, 5000, 0, -1}));
}
