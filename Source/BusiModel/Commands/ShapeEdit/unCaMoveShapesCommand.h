#pragma once
// "精确移动": the selected placed components of the current sheet move once by
// the vector from a snapped base point to a second point. A slab takes the slab
// bars lying on it along; a beam's girder labels lose their additional steel.
// The starter wraps the move in one undo transaction; a move that moves nothing
// is rolled back, and one that the undo store cannot take back clears the
// history.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <set>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;

class TCaMoveShapesCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaMoveShapesCommand, TCaBaseCommand)

public:
    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    bool Start() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // Adds the point only while none is held.
    virtual void SetBasePoint(int Shift, int X, TCaImagePoint ImagePoint, int Y);

    const std::vector<TObject*>& GetMoveList() const { return FMoveList; }
    bool GetNeedsHistoryCut() const { return FNeedsHistoryCut; }
    GPointF GetTarget() const { return FTarget; }

private:
    TCaBluePrint* Sheet() const;
    void CollectShapes();
    // Slab bars that were selected with their slab move with the slab only.
    void DetachSlabBars();
    bool MoveAll();
    bool MoveSlab(TCaDigitizerShape& Slab, double DX, double DY);
    void ClearBeamLabelSteel(TCaBluePrint& Sheet, TCaDigitizerShape& Shape);

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    GPointF FTarget;
    std::vector<TObject*> FMoveList;
    // The slab bars moved by this move, so that none moves twice.
    std::set<TObject*> FMovedBars;
    bool FNeedsHistoryCut = false;
};
