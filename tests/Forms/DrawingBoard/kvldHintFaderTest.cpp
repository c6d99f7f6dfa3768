/*
 * Feeds the fader its ticks by hand instead of waiting for a timer, and follows windows from the
 * queue through delay, fade and hiding to the list of those to be freed.
 */
#include "Forms/DrawingBoard/kvldHintFader.h"

#include <gtest/gtest.h>

namespace {

using kvld::THintFader;

// Ticks once for every started kStep, so a time that is no multiple of it is rounded up.
void RunFor(THintFader& Fader, int Milliseconds)
{
    for (int t = 0; t < Milliseconds; t += THintFader::kStep)
        Fader.Tick();
}

TEST(HintFader, OnlyTheNewestOfSeveralQueuedWindowsIsShown)
{
    THintFader fader;
    fader.SetDelay(100);
    for (int window : {1, 2, 3})
        fader.Show(window);
    RunFor(fader, 100);
    EXPECT_EQ(fader.TakeFreed(), (std::vector<int>{1, 2}));
    RunFor(fader, 100);
    EXPECT_EQ(fader.GetVisibleWindow(), 3);
    RunFor(fader, 200);
    EXPECT_EQ(fader.GetAlpha(), 255);
    fader.Hide();
    RunFor(fader, 300);
    EXPECT_EQ(fader.GetVisibleWindow(), -1);
    // Only 3 is left, as the earlier TakeFreed had already emptied the list of 1 and 2.
    EXPECT_EQ(fader.TakeFreed(), (std::vector<int>{3}));
    EXPECT_FALSE(fader.Busy());
}

TEST(HintFader, LeavingBeforeTheDelayShowsNothingAndHideAfterMinusOneStays)
{
    THintFader fader;
    fader.Show(7);
    RunFor(fader, 1000);
    fader.Hide();
    RunFor(fader, 1000);
    EXPECT_EQ(fader.GetVisibleWindow(), -1);
    EXPECT_EQ(fader.TakeFreed(), (std::vector<int>{7}));

    fader.SetHideAfter(-1);
    fader.Show(8);
    RunFor(fader, 1500 + 220 + 60000);
    EXPECT_EQ(fader.GetVisibleWindow(), 8);
    EXPECT_EQ(fader.GetAlpha(), 255);
    fader.SetHideAfter(3000);
    RunFor(fader, 3100);
    EXPECT_FALSE(fader.GetShowing());
    // One step of ten gives 255 / 10 = 25.5, cut to 25.
    EXPECT_EQ(THintFader::Alpha(1), 25);
    EXPECT_EQ(THintFader::Alpha(10), 255);
}

} // namespace
