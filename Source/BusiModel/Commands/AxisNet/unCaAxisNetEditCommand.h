#pragma once
// The common ground of the axis-net editor's commands: the editor's mediator
// and image proxy they are handed, the pressed point in image coordinates,
// the hint shown until the user acts, and the undo step each change of the
// nets makes, captioned by the command's class name.
#include "BusiModel/Commands/AxisNet/unCaAxisNetCommandIntf.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

#include <memory>
#include <string_view>

class TCaAxisPoint;

class TCaAxisNetEditCommand : public TCaBaseCommand, public ICaAxisNetCommand {
    KVLD_CLASS(TCaAxisNetEditCommand, TCaBaseCommand)

public:
    TCaAxisNetEditCommand();
    ~TCaAxisNetEditCommand() override;

    // A mediator set shows the hint.
    void SetMediator(TCaAxisNetImageMediator* Mediator) override;
    void SetImageProxy(TCaAxisImageProxy* Proxy) override { FProxy = Proxy; }
    bool HasHint() override { return FHint; }
    bool CanFinish() override { return true; }

    TCaAxisNetImageMediator* GetMediator() const { return FMediator; }
    TCaAxisImageProxy* GetImageProxy() const { return FProxy; }
    const TCaAxisPoint& GetPressedPoint() const { return *FPressedPoint; }

protected:
    // The image height, by which image Y becomes the base point's upward Y;
    // 0 without a proxy.
    double ImageHeight() const;
    // The undo step captioned for the command's class, or with Caption.
    void BeginStep(std::string_view Caption = {}) const;
    static void CommitStep();
    // The command ends; the sheet's snap point is cleared.
    void FinishAndClearSnap();

    TCaAxisNetImageMediator* FMediator = nullptr;
    TCaAxisImageProxy* FProxy = nullptr;
    std::unique_ptr<TCaAxisPoint> FPressedPoint;
    bool FHint = false;
};
