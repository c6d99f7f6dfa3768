#pragma once
// "分割板": the user picks the two ends of a cut line on the plan, both snapped
// to the sheet; the current slab of the current sheet is cut along the line.
// The first piece keeps the slab, every further piece becomes a new instance
// of the slab's definition, and the slab's holes are cut out of every piece
// again. The command ends after one cut; its starter wraps the cut in one undo
// transaction.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class TBoLoopLC;
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaMultiPolygon;
class TCaProject;
class TCaLineCutPolygon;

class TCaLineCutBoardCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaLineCutBoardCommand, TCaBaseCommand)

public:
    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    // The pick snapped to the sheet; the first one also keeps its model point.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // With both ends: the cut, then the end of the command.
    void DoPointAdded() override;
    bool DoExecute() override;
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

    // The cut of the sheet's current shape along the picked line.
    void CutSelectedSlab();
    GPointF GetTarget() const { return FTarget; }

private:
    TCaBluePrint* Sheet() const;
    // The pieces of the cut on the shape's component; the number of shapes made.
    int CreatePieces(TCaBluePrint& Sheet, TCaDigitizerShape& Shape, const TCaLineCutPolygon& Cut);
    // A new instance of the source's definition inserted after it, with the
    // source's fields and a shape of Points on the sheet; nullptr when the
    // definition makes none.
    TCaDigitizerShape* CreatePiece(TCaProject& Project, TCaBluePrint& Sheet, TCaBluePrintComponent& Source,
                                   TCaComponentSet& Definition, TCaDigitizerShape& SourceShape,
                                   const std::vector<GPointF>& Points);
    void ApplyHoleShapes(TCaProject& Project, TCaBluePrint& Sheet, TCaBluePrintComponent& Source,
                         TCaComponentSet& Definition, std::vector<TCaDigitizerShape*>& Pieces);

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    GPointF FTarget;
};
