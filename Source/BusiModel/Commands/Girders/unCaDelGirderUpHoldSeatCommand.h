#pragma once
// "删除支座": the user picks the girder, then the support to delete; a plain
// click deletes at once, Ctrl-clicks collect supports for the right click.
// A deleted support stays in the lists without host, as a record of the
// deletion, and the spans are recomputed. Each execution is one undo
// transaction of the starter.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Girders/unCaSpanCalcMediator.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaDigitizerShape;

class TCaDelGirderUpHoldSeatCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaDelGirderUpHoldSeatCommand, TCaBaseDisposeCommand)

public:
    bool DoExecute() override;
    // The board's current shape is the girder when it is one.
    bool DoStart() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The command's and the span mediator's girder (nullptr: picked first).
    void SetGirder(TCaDigitizerShape* Shape);
    TCaDigitizerShape* GetGirder() const { return FGirder; }
    // The girder ("梁") under the model point becomes the girder.
    bool PickGirder(const GPointF& Point);
    // The first support of the girder's current floor entry within 100 of the
    // point is selected.
    bool PickSupport(const GPointF& Point);

private:
    void SelectSupports(bool Selected);

    TCaDigitizerShape* FGirder = nullptr;
    TCaSpanCalcMediator FSpanMediator;
    std::string FHostWord = "梁";
};
