#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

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

bool TCaBaseCommand::Around(const TNotifyEvent& Before, bool (TCaBaseCommand::*Step)(), const TNotifyEvent& After)
{
    Fire(Before);
    const bool done = (this->*Step)();
    Fire(After);
    return done;
}

bool TCaBaseCommand::Start() { return Around(OnBeforeStart, &TCaBaseCommand::DoStart, OnAfterStart); }

bool TCaBaseCommand::Run()
{
    struct TRunning {
        bool& Flag;
        explicit TRunning(bool& F) : Flag(F) { Flag = true; }
        ~TRunning() { Flag = false; }
    } running(FRunning);
    return Around(OnBeforeRun, &TCaBaseCommand::DoRun, OnAfterRun);
}

bool TCaBaseCommand::Finish()
{
    const bool done = Around(OnBeforeFinish, &TCaBaseCommand::DoFinish, OnAfterFinish);
    FImageForm.reset();
    return done;
}

bool TCaBaseCommand::Execute() { return Around(OnBeforeExecute, &TCaBaseCommand::DoExecute, OnAfterExecute); }

void TCaBaseCommand::SetState(std::uint8_t State)
{
    const bool finishing = State == 3 && FState != 3;
    FState = State;
    if (finishing)
        Fire(OnFinished);
}
