#pragma once
// Dragging the selected vertex (grip) of the current placed shape: the vertex
// follows the mouse while the left button is held and the release makes the
// move final. The whole drag is one undo transaction, opened by the first
// move and committed by the release. Girders whose spans carry sections of
// their own are not dragged at all.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaPoint;

class TCaDragShapePointCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaDragShapePointCommand, TCaBaseCommand)

public:
    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    bool DoExecute() override;
    bool Start() override;
    bool Finish() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void ClearLabelSteel(TCaBluePrintComponent& Component);

    int GetVertexIndex() const { return FVertexIndex; }
    GPointF GetOffset() const { return FOffset; }
    bool GetReleased() const { return FReleased; }

private:
    TCaDigitizerShape* CurrentShape() const;
    // Where the vertex goes for the cursor: the snapped point, else the
    // cursor held to the drawing's angle rules from the previous vertex.
    GPointF ConstrainDragPoint(TCaDigitizerShape& Shape, int Index, int Shift, TCaImagePoint Cursor) const;
    static TCaPoint* SelectedVertex(TCaDigitizerShape& Shape);

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    TCaDigitizerShape* FShape = nullptr;
    int FVertexIndex = -1;
    GPointF FPressPoint;
    int FPressX = 0;
    int FPressY = 0;
    GPointF FOffset;
    bool FReleased = false;
};
