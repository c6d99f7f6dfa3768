#pragma once
// "改变插入点": the insertion point of the axis system follows the pointer,
// snapped to axis crossings, until a press on a crossing gives it to the net
// of that crossing. The whole change is one undo step, rolled back (and the
// editor told to put the old net and point back) when it ends without one.
// TCaDragAxisNetDisposePointCommand is only registered: nothing starts it.
#include "BusiModel/Commands/AxisNet/unCaAxisNetEditCommand.h"

#include <functional>

class TCaBaseAxisNet;

class TCaChangeAxisNetDisposePointCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaChangeAxisNetDisposePointCommand, TCaAxisNetEditCommand)

public:
    using TRestoreEvent = std::function<void(TCaBaseCommand* Sender, TCaBaseAxisNet* Net, double X, double Y)>;

    void GetHint(std::string& Hint) override { Hint = "插入点只能布置在轴网点上"; }
    // The net and point that held the insertion point before.
    void SetStartPoint(TCaBaseAxisNet* Net, double X, double Y);
    bool DoStart() override;
    bool DoFinish() override;
    bool DoExecute() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    bool GetDone() const { return FDone; }

    TRestoreEvent OnRestore;

private:
    TCaImagePoint FLast;
    TCaBaseAxisNet* FStartNet = nullptr;
    double FStartX = 0;
    double FStartY = 0;
    bool FDone = false;
    bool FStepOpen = false;
};

class TCaDragAxisNetDisposePointCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaDragAxisNetDisposePointCommand, TCaAxisNetEditCommand)

public:
    void GetHint(std::string& Hint) override { Hint = "插入点只能布置在轴网交点上"; }
};
