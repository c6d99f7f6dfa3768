#pragma once
// "图层全关" and "图层全开": every layer of the CAD drawing hidden, or every
// layer the sheet lists shown again, in one step. Not undo steps.
#include "BusiModel/Commands/CadRecognition/unCaImageLayerCADOper.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

class TCaHideAllLayeCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaHideAllLayeCommand, TCaBaseCommand)

public:
    void SetMediator(TCaImageMediator* Mediator) override { FOper.SetMediator(Mediator); }
    void SetProxy(TCaImageProxy* Proxy) override { FOper.SetImageProxy(Proxy); }
    void SetImageProxy(TCaImageProxy* Proxy) { FOper.SetImageProxy(Proxy); }

    bool Execute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "隐藏图层上的图形"; }

protected:
    TCaImageLayerCADOper FOper;
};

// The board shows the listed layers before the execution (the manager wires
// it); the remembered layer groups are forgotten, hidden entities stay hidden.
class TCaDisplayAllLayeCommand : public TCaHideAllLayeCommand {
    KVLD_CLASS(TCaDisplayAllLayeCommand, TCaBaseCommand)

public:
    bool Execute() override;
    void GetHint(std::string& Hint) override { Hint = "显示图层上的图形"; }
};
