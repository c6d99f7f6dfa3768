#pragma once
// What the commands that pick CAD entities one left click at a time share:
// the picking state of the drawing while they run, the pick itself and the
// marks of what was picked. Subclasses act on the right click.
#include "BusiModel/Commands/CadRecognition/unCaImageLayerCADOper.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

namespace kvld {

class TCadPickingCommand : public TCaBaseCommand, public ICaImageCommand {
public:
    // Without a current sheet the display command answers in an information
    // box, the hiding commands in a plain message.
    explicit TCadPickingCommand(bool InfoBoxForNoSheet) : FInfoBoxForNoSheet(InfoBoxForNoSheet) {}

    void SetMediator(TCaImageMediator* Mediator) override { FOper.SetMediator(Mediator); }
    void SetProxy(TCaImageProxy* Proxy) override { FOper.SetImageProxy(Proxy); }
    void SetImageProxy(TCaImageProxy* Proxy) { FOper.SetImageProxy(Proxy); }
    void PickAt(int X, int Y, TCaImagePoint ImagePoint) { FOper.PickAt(*this, X, Y, ImagePoint, FInfoBoxForNoSheet); }
    TCaImageLayerCADOper& GetOper() { return FOper; }

    bool DoStart() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

protected:
    TCaImageLayerCADOper FOper;

private:
    bool FInfoBoxForNoSheet;
};

} // namespace kvld
