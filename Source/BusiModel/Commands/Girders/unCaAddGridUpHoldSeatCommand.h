#pragma once
// "添加支座": the user picks the girder (or starts with it current), then the
// shapes that shall carry it, and confirms with a right click. Each picked
// shape that crosses the girder becomes a support of kind 1 at the crossing,
// with the overlap of the two shapes shared between the two sides of the
// crossing; the spans are recomputed. Each execution is one undo transaction
// of the starter.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Girders/unCaSpanCalcMediator.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

class TCaDigitizerShape;

class TCaAddGridUpHoldSeatCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaAddGridUpHoldSeatCommand, TCaBaseDisposeCommand)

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
    // The shape under the model point that may carry the girder joins the
    // candidates; of several, the first of the lowest geometry kind.
    bool PickSupport(const GPointF& Point);
    // Pillars, girders, walls and the footings that carry girders.
    static bool IsSupportKind(TCaDigitizerShape& Shape);
    const std::vector<TCaDigitizerShape*>& GetCandidates() const { return FCandidates; }

private:
    TCaDigitizerShape* FGirder = nullptr;
    // Not owned: the shapes picked so far, in order, each once.
    std::vector<TCaDigitizerShape*> FCandidates;
    TCaSpanCalcMediator FSpanMediator;
    std::string FHostWord = "梁";
};

namespace kvld {

// The overlap of Support with the girder, shared between the start side
// (Left) and the end side (Right) of the crossing point P by the line across
// the girder through P; both 0 when no overlap piece contains P.
void SupportSideAreas(TCaDigitizerShape& Girder, TCaDigitizerShape& Support, const GPointF& P, double& Left,
                      double& Right);

} // namespace kvld
