#pragma once
// The ground of the two commands that move or place the whole axis system and
// run both in the axis-net editor and in the plan view: they hold the general
// mediator and proxy either view hands them.
#include "BusiModel/Commands/AxisNet/unCaAxisNetCommandIntf.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

class TCaBaseImageMediator;
class TCaGeneralImageProxy;

class TCaAxisSystemCommand : public TCaBaseCommand, public ICaAxisNetCommand, public ICaImageCommand {
    KVLD_CLASS(TCaAxisSystemCommand, TCaBaseCommand)

public:
    void SetMediator(TCaAxisNetImageMediator* Mediator) override;
    void SetImageProxy(TCaAxisImageProxy* Proxy) override;
    void SetMediator(TCaImageMediator* Mediator) override;
    void SetProxy(TCaImageProxy* Proxy) override;
    bool HasHint() override { return true; }
    bool CanFinish() override { return true; }

    TCaBaseImageMediator* GetMediator() const { return FMediator; }
    TCaGeneralImageProxy* GetImageProxy() const { return FProxy; }

protected:
    virtual void MediatorSet() {}

    TCaBaseImageMediator* FMediator = nullptr;
    TCaGeneralImageProxy* FProxy = nullptr;
};
