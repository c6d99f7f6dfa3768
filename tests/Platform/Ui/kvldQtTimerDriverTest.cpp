#include "Platform/Ui/kvldQtTimerDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

// An enabled timer ticks from the event loop; one that switches itself off
// in its tick stops there, and a freed timer is forgotten.
TEST(QtTimerDriver, TicksEnabledTimersFromTheEventLoop)
{
    kvld::TQtTimerDriver driver;
    int ticks = 0;
    {
        kvld::TTimer timer(&driver);
        timer.SetInterval(5);
        timer.SetOnTimer([&] {
            if (++ticks == 2)
                timer.SetEnabled(false);
        });
        EXPECT_FALSE(driver.IsScheduled(timer));
        timer.SetEnabled(true);
        EXPECT_TRUE(driver.IsScheduled(timer));
        QElapsedTimer clock;
        clock.start();
        while (ticks < 2 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(ticks, 2);
        EXPECT_FALSE(driver.IsScheduled(timer));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
        EXPECT_EQ(ticks, 2);
        timer.SetEnabled(true);
        EXPECT_TRUE(driver.IsScheduled(timer));
    }
}
