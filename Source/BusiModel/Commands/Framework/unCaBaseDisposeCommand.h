#pragma once
// The base of the commands that place or change things on the plan: the
// starter hands it the view's image mediator and image proxy before it wires
// the events and resets it, and every picked point carries the sheet's model
// coordinates besides its image coordinates.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

class TCaBaseDisposeCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaBaseDisposeCommand, TCaBaseCommand)

public:
    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    // Appends the pick; with a mediator showing a sheet the entry also takes
    // the sheet's model coordinates of its image point (else they stay 0);
    // then DoPointAdded.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

protected:
    // The last cursor position in model coordinates, kept by the subclasses
    // for their rubber band.
    double FCursorX = 0;
    double FCursorY = 0;

private:
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
};
