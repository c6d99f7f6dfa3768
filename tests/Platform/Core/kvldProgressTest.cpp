#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <gtest/gtest.h>

using namespace kvld;

TEST(ProgressState, BarPositionsAreClamped)
{
    const struct {
        int FPosition, FMaximum, FShown;
    } cases[] = {{150, 100, 100}, {-5, 100, 0}, {40, 100, 40}, {7, 7, 7}};
    for (const auto& c : cases) {
        TProgressState s;
        s.ShowProgressMessage("正在计算", c.FPosition, c.FMaximum);
        const TProgressView& v = s.View();
        EXPECT_EQ(v.FPosition, c.FShown) << c.FPosition;
        EXPECT_EQ(v.FMaximum, c.FMaximum);
        EXPECT_TRUE(v.FExists && v.FVisible && v.FBarVisible && v.FOthersDisabled && v.FWorkingTimer);
        EXPECT_EQ(v.FText, "正在计算");
    }
}

TEST(ProgressState, MessageTextAndHide)
{
    TProgressState s;
    s.ShowMessageText("只显示文字", -1, false);
    EXPECT_TRUE(s.View().FVisible);
    EXPECT_FALSE(s.View().FBarVisible);
    EXPECT_FALSE(s.View().FOthersDisabled);

    s.ShowProgressMessage("a", 0, 50);
    s.ShowMessageText("b", 80, true);
    EXPECT_TRUE(s.View().FBarVisible);
    EXPECT_EQ(s.View().FPosition, 50);  // at most the maximum of the last progress message
    EXPECT_EQ(s.View().FText, "b");

    s.HideProgressMessage(false);
    EXPECT_FALSE(s.View().FVisible);
    EXPECT_FALSE(s.View().FWorkingTimer);
    EXPECT_TRUE(s.View().FOthersDisabled);  // left disabled when not asked
    s.HideProgressMessage(true);
    EXPECT_FALSE(s.View().FOthersDisabled);
}

TEST(ProgressState, StepsOnlyOnceCreated)
{
    TProgressState s;
    s.StepProgress(5);
    s.HideProgressMessage(true);
    EXPECT_FALSE(s.View().FExists);
    EXPECT_EQ(s.View().FWorking, 0);

    s.ShowProgressMessage("x", 90, 100);
    s.StepProgress(5);
    EXPECT_EQ(s.View().FPosition, 95);
    EXPECT_EQ(s.View().FWorking, 1);
    s.StepProgress(50);
    EXPECT_EQ(s.View().FPosition, 100);
    s.StepProgress(-500);
    EXPECT_EQ(s.View().FPosition, 0);
    // The working indicator wraps to its minimum on reaching its maximum.
    for (int i = 4; i < TProgressState::kWorkingMaximum; ++i)
        s.TickWorking();
    EXPECT_EQ(s.View().FWorking, TProgressState::kWorkingMaximum - 1);
    s.TickWorking();
    EXPECT_EQ(s.View().FWorking, 0);
}

TEST(RecordingProgress, RecordsCallsAndIsInstalledInstead)
{
    TRecordingProgress recorder;
    IProgress* previous = SetProgress(&recorder);
    Progress().ShowProgressMessage("正在保存工程，请稍候....", 3, 10);
    Progress().StepProgress(2);
    Progress().HideProgressMessage(true);
    // The program's free functions drive the installed progress.
    ShowProgress("正在打开工程，请稍候....", false, true);
    SetProgressMax(40);
    StepProgressText("正在读取工程参数", 1);
    StepProgress(1);
    HideProgress(true);
    SetProgress(previous);

    ASSERT_EQ(recorder.FCalls.size(), 8u);
    EXPECT_EQ(recorder.FCalls[3].FCall, TRecordingProgress::TCall::ShowProgress);
    EXPECT_EQ(recorder.FCalls[4].FCall, TRecordingProgress::TCall::SetProgressMax);
    EXPECT_EQ(recorder.FCalls[5].FCall, TRecordingProgress::TCall::StepProgressText);
    EXPECT_EQ(recorder.FCalls[7].FCall, TRecordingProgress::TCall::HideProgressMessage);
    EXPECT_EQ(recorder.FCalls[0].FCall, TRecordingProgress::TCall::ShowProgressMessage);
    EXPECT_EQ(recorder.FCalls[0].FText, "正在保存工程，请稍候....");
    EXPECT_EQ(recorder.FCalls[1].FValue, 2);
    EXPECT_EQ(recorder.FCalls[2].FMaximum, 1);
    EXPECT_EQ(recorder.FState.View().FPosition, 2);
    EXPECT_EQ(recorder.FState.View().FMaximum, 40);
    EXPECT_FALSE(recorder.FState.View().FVisible);
    EXPECT_NE(&Progress(), &recorder);
}

TEST(ProgressState, ALongOperationsBarCreepsAndStopsShortOfTheEnd)
{
    TProgressState s;
    s.StepProgressText("未显示", 10);  // no form yet: nothing
    EXPECT_FALSE(s.View().FExists);

    s.ShowProgress("正在计算工程，请稍候....", true, true);
    const TProgressView& v = s.View();
    EXPECT_TRUE(v.FVisible && v.FBarVisible && v.FWorkingTimer && v.FOthersDisabled && v.FCancelVisible);
    EXPECT_FALSE(v.FCloseVisible);
    EXPECT_EQ(v.FPosition, 0);
    EXPECT_EQ(v.FMaximum, 100);

    const struct {
        int FFrom, FStep, FTo;
    } cases[] = {{0, 10, 10}, {29, 10, 39}, {40, 10, 46}, {60, 10, 63}, {80, 10, 81}, {94, 10, 95}, {95, 10, 95}};
    for (const auto& c : cases) {
        s.ShowProgress("x", false, false);
        s.StepProgress(c.FFrom);
        s.StepProgressText("正在读取构件列表", c.FStep);
        EXPECT_EQ(s.View().FPosition, c.FTo) << c.FFrom;
        EXPECT_EQ(s.View().FText, "正在读取构件列表");
    }
    EXPECT_FALSE(s.View().FCancelVisible);

    s.SetProgressMax(50);
    s.StepProgressText("y", 10);
    EXPECT_EQ(s.View().FPosition, 50);  // never beyond the maximum

    s.HideProgressMessage(false);
    s.StepProgressText("隐藏后", 10);  // hidden: nothing changes
    EXPECT_EQ(s.View().FText, "y");
    EXPECT_TRUE(s.View().FOthersDisabled);
}
