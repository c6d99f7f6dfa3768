#pragma once
// "单边对齐": the user picks an edge of a pillar, then the edge of a girder to
// align; the selected shapes move across the edges until the girder's edge
// lies on the pillar's. Each alignment is one undo transaction of the
// starter.
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaDigitizerShape;

class TCaAlignBySingleSideCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaAlignBySingleSideCommand, TCaBaseCommand)

public:
    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetImageProxy() const { return FProxy; }
    void SetImageProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }
    void SetProxy(TCaImageProxy* Proxy) override { SetImageProxy(Proxy); }

    // The second pick runs the alignment.
    void DoPointAdded() override;
    bool DoStart() override;
    bool DoReset() override;
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    // With one pick, the target edge in the highlight colour.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The edge of the shape under the model point nearest to it becomes the
    // target edge (no pick yet: a pillar's) or the picked edge (a girder's);
    // false with the refusal shown.
    bool PickEdge(const GPointF& Point);
    const GLineSeg& GetTargetEdge() const { return FTargetEdge; }
    const GLineSeg& GetPickedEdge() const { return FPickedEdge; }
    TCaDigitizerShape* GetPickedGirder() const { return FGirder; }

private:
    void UnselectAll();
    // The last pick dropped: the command waits for it again.
    void DropLastPick();

    GLineSeg FTargetEdge;
    GLineSeg FPickedEdge;
    TCaDigitizerShape* FGirder = nullptr;
    kvld::TRightPress FRight;
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
};
