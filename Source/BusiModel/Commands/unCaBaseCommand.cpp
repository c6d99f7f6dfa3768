/*
 * Carries a command through its states: 1 once started, 3 once finished, 0 after a reset. Start,
 * Run, Finish and Execute wrap their Do method in events, and the after event fires even when that
 * method returns false.
 */
#include "BusiModel/Commands/unCaBaseCommand.h"

KVLD_DEFINE_CLASS(TCaBaseCommand, TObject, nullptr, {})

void TCaBaseCommand::AddPoint(int, int X, int Y, TCaImagePoint ImagePoint)
{
    FPoints.AddPoint(X, Y, ImagePoint.X, ImagePoint.Y);
    DoPointAdded();
}

bool TCaBaseCommand::DoStart()
{
    SetState(1);
    return true;
}

bool TCaBaseCommand::DoFinish()
{
    // Points are cleared first, so OnFinished handlers find none.
    FPoints.Clear();
    SetState(3);
    return true;
}

bool TCaBaseCommand::DoReset()
{
    FPoints.Clear();
    SetState(0);
    return true;
}

bool TCaBaseCommand::Start()
{
    Fire(OnBeforeStart);
    const bool started = DoStart();
    Fire(OnAfterStart);
    return started;
}

bool TCaBaseCommand::Run()
{
    // The destructor clears the flag even when DoRun or a handler throws.
    struct TRunning {
        bool& Flag;
        explicit TRunning(bool& F) : Flag(F) { Flag = true; }
        ~TRunning() { Flag = false; }
    } running(FRunning);
    Fire(OnBeforeRun);
    const bool ran = DoRun();
    Fire(OnAfterRun);
    return ran;
}

bool TCaBaseCommand::Finish()
{
    Fire(OnBeforeFinish);
    const bool finished = DoFinish();
    Fire(OnAfterFinish);
    return finished;
}

bool TCaBaseCommand::Execute()
{
    Fire(OnBeforeExecute);
    const bool executed = DoExecute();
    Fire(OnAfterExecute);
    return executed;
}

void TCaBaseCommand::SetState(std::uint8_t State)
{
    // Compared before the assignment, so setting 3 again does not fire OnFinished twice.
    const bool finishing = State == 3 && FState != 3;
    FState = State;
    if (finishing)
        Fire(OnFinished);
}
