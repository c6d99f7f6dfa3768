#pragma once
// The base of the commands that place or change things on the plan: the
// drawing board hands it its image mediator and its image proxy before it
// starts.
#include "BusiModel/Commands/unCaBaseCommand.h"

class TCaImageMediator;
class TCaImageProxy;

class TCaBaseDisposeCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaBaseDisposeCommand, TCaBaseCommand)

public:
    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) { FMediator = Mediator; }
    TCaImageProxy* GetImageProxy() const { return FImageProxy; }
    void SetImageProxy(TCaImageProxy* Proxy) { FImageProxy = Proxy; }

private:
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FImageProxy = nullptr;
};
