// The drawing command's state machine, its events around each step, the view
// it holds while it runs, and its picked points.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

#include "RecordingImageForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records every event, with the state and the point count it saw.
struct TEventLog {
    std::vector<std::string> Events;

    void Attach(TCaBaseCommand& Command)
    {
        const auto on = [this](const char* Name) {
            return [this, Name](TCaBaseCommand* Sender) {
                Events.push_back(std::string(Name) + ":" + std::to_string(Sender->GetState()));
            };
        };
        Command.OnBeforeStart = on("BeforeStart");
        Command.OnAfterStart = on("AfterStart");
        Command.OnBeforeRun = on("BeforeRun");
        Command.OnAfterRun = on("AfterRun");
        Command.OnBeforeExecute = on("BeforeExecute");
        Command.OnAfterExecute = on("AfterExecute");
        Command.OnBeforeFinish = on("BeforeFinish");
        Command.OnAfterFinish = on("AfterFinish");
        Command.OnFinished = on("Finished");
    }
};

class TCountingCommand : public TCaBaseCommand {
public:
    int CountSeen = -1;
    bool Throw = false;
    bool RunningSeen = false;
    void DoPointAdded() override
    {
        CountSeen = GetPoints().GetCount();
        TCaBaseCommand::DoPointAdded();
    }
    bool DoRun() override
    {
        RunningSeen = GetRunning();
        if (Throw)
            throw std::runtime_error("run failed");
        return false;
    }
};

} // namespace

TEST(BaseCommand, StepsFireTheirEventsAroundTheStateChanges)
{
    TCaBaseCommand command;
    TEventLog log;
    log.Attach(command);
    EXPECT_EQ(command.GetState(), 0);

    EXPECT_TRUE(command.Start());
    command.AddPoint(0, 10, 20, {1.5, 2.5});
    EXPECT_EQ(command.GetState(), 2);
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(command.GetState(), 2) << "Execute leaves the state";
    EXPECT_TRUE(command.Finish());
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(log.Events, (std::vector<std::string>{"BeforeStart:0", "AfterStart:1", "BeforeExecute:2", "AfterExecute:2",
                                                    "BeforeFinish:2", "Finished:3", "AfterFinish:3"}));

    command.Reset();
    EXPECT_EQ(command.GetState(), 0);
}

TEST(BaseCommand, OnFinishedFiresOnlyOnAChangeToThree)
{
    TCaBaseCommand command;
    int finished = 0;
    command.OnFinished = [&finished](TCaBaseCommand*) { ++finished; };
    for (std::uint8_t state : {0, 1, 2, 1})
        command.SetState(state);
    EXPECT_EQ(finished, 0);
    command.SetState(3);
    command.SetState(3);
    command.Finish();
    EXPECT_EQ(finished, 1) << "already finished";
    command.SetState(0);
    command.Cancel(&command);
    EXPECT_EQ(finished, 2) << "Cancel finishes";
}

TEST(BaseCommand, FinishOfANeverStartedCommandReleasesTheView)
{
    TCaBaseCommand command;
    TEventLog log;
    log.Attach(command);
    auto view = std::make_shared<TRecordingImageForm>();
    command.SetImageForm(view);
    EXPECT_EQ(command.GetImageForm(), view.get());
    EXPECT_EQ(view.use_count(), 2);

    command.Finish();
    EXPECT_EQ(log.Events, (std::vector<std::string>{"BeforeFinish:0", "Finished:3", "AfterFinish:3"}));
    EXPECT_EQ(command.GetImageForm(), nullptr);
    EXPECT_EQ(view.use_count(), 1);
}

TEST(BaseCommand, RunMarksRunningOnlyWhileItRunsEvenWhenItThrows)
{
    TCaBaseCommand plain;
    EXPECT_FALSE(plain.CanRun());
    EXPECT_TRUE(plain.Run());
    EXPECT_FALSE(plain.GetRunning());
    EXPECT_TRUE(plain.CanStart());
    EXPECT_TRUE(plain.CanFinish());
    EXPECT_TRUE(plain.AcceptsMouseDown());
    EXPECT_FALSE(plain.RepaintOnMouseDown());
    std::string hint = "x";
    plain.GetHint(hint);
    EXPECT_TRUE(hint.empty());

    TCountingCommand command;
    EXPECT_FALSE(command.Run()) << "answers DoRun's result";
    EXPECT_TRUE(command.RunningSeen);
    command.Throw = true;
    EXPECT_THROW(command.Run(), std::runtime_error);
    EXPECT_FALSE(command.GetRunning());
}

TEST(BaseCommand, AddPointAppendsBeforeTheCommandSeesIt)
{
    TCountingCommand command;
    command.Start();
    command.AddPoint(0, 3, 4, {5.25, 6.75});
    EXPECT_EQ(command.CountSeen, 1);
    const TCaCommandPoint* point = command.GetPoints().GetPoint(0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->ScreenX, 3);
    EXPECT_EQ(point->ScreenY, 4);
    EXPECT_EQ(point->ImageX, 5.25);
    EXPECT_EQ(point->ImageY, 6.75);
    EXPECT_EQ(point->ModelX, 0);
    EXPECT_EQ(point->ModelY, 0);
}

TEST(CommandPointList, OutOfRangeIndexesAreIgnored)
{
    TCaCommandPointList points;
    EXPECT_EQ(points.AddPoint(1, 1, 0, 0), 0);
    EXPECT_EQ(points.AddPoint(2, 2, 0, 0), 1);
    EXPECT_EQ(points.GetPoint(-1), nullptr);
    EXPECT_EQ(points.GetPoint(2), nullptr);
    points.Delete(2);
    points.Delete(-1);
    EXPECT_EQ(points.GetCount(), 2);
    points.Delete(0);
    ASSERT_EQ(points.GetCount(), 1);
    EXPECT_EQ(points.GetPoint(0)->ScreenX, 2);
    points.Clear();
    EXPECT_EQ(points.GetCount(), 0);
}
