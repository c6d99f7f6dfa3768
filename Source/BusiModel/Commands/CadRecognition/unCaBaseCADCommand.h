#pragma once
// A command working on the CAD drawing of the shown sheet: it knows the
// board's mediator and the view's image proxy, and the drawing's picking
// state ends with it. AfterFinish runs once the command has finished.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

class TCaCadGraphic;

class TCaBaseCADCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaBaseCADCommand, TCaBaseCommand)

public:
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }
    void SetImageProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }
    TCaImageMediator* GetMediator() const { return FMediator; }
    TCaImageProxy* GetImageProxy() const { return FProxy; }
    virtual void AfterFinish() {}

    bool DoFinish() override;

protected:
    // The CAD drawing of the proxy's image; none for a picture.
    TCaCadGraphic* CadGraphic() const;

private:
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
};
