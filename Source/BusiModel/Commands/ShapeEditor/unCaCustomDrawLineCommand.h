#pragma once
// "画直线" of the polygon editor: the user-defined shape's outline drawn edge
// by edge on the editor's grid. A press adds a vertex (Shift + press types it
// as offsets from the pressed point), the next edge follows the cursor, a
// double click takes its extra vertex back and closes the outline, "回退"
// takes back the last vertex.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

class TCaParamShapeImageProxy;
class TCaCustomParameterizeShape;

class TCaCustomDrawLineCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaCustomDrawLineCommand, TCaBaseCommand)

public:
    // The editor's proxy (not owned); dropped when the command finishes.
    void SetProxy(TCaParamShapeImageProxy* Proxy) { FProxy = Proxy; }
    TCaParamShapeImageProxy* GetProxy() const { return FProxy; }

    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoFinish() override;
    bool Finish() override;
    bool CanStart() override { return GetState() != 1; }
    bool CanRun() override { return GetState() == 2; }
    // Only an outline of more than 2 vertices may be closed.
    bool CanFinish() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The editor's double click: the vertex its first press added is taken
    // back, then the outline closes when more than 2 vertices are left.
    void Cancel(TCaBaseCommand* Sender) override;

    // An empty hook at the start of AddPoint.
    virtual void BeforeAddPoint() {}
    // Back to state 1 on an empty outline, else the last vertex is deleted.
    virtual void TakeBackLastPoint();
    // "回退".
    void StepBack();

private:
    TCaCustomParameterizeShape* Shape() const;
    // The point snapped to the grid when the proxy finds a grid point near it.
    TCaImagePoint Snapped(TCaImagePoint ImagePoint) const;

    TCaParamShapeImageProxy* FProxy = nullptr;
};
