/*
 * Tells the driver, if there is one, about real changes of switch or interval, and runs the
 * routine on a tick only while enabled with a nonzero interval.
 */
#include "Platform/Core/kvldTimer.h"

namespace kvld {

TTimer::~TTimer()
{
    if (FDriver)
        FDriver->TimerFreed(*this);
}

void TTimer::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    Changed();
}

void TTimer::SetInterval(std::uint32_t Milliseconds)
{
    if (FInterval == Milliseconds)
        return;
    FInterval = Milliseconds;
    Changed();
}

void TTimer::Tick()
{
    if (FEnabled && FInterval > 0 && FOnTimer)
        FOnTimer();
}

void TTimer::Changed()
{
    if (FDriver)
        FDriver->TimerChanged(*this);
}

} // namespace kvld
