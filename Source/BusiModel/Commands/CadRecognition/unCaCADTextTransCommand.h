#pragma once
// "转换符号": the user clicks a rebar label of the CAD drawing; the window
// "转换钢筋级别符号" shows the grade code found in it and proposes the grade
// it stands for; "转化" adds the pair to the project's translation list and
// rewrites every text of the drawing with the whole list.
#include "BusiModel/Commands/CadRecognition/kvldCADTextTransInput.h"
#include "BusiModel/Commands/CadRecognition/unCaImageLayerCADOper.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

#include <functional>
#include <memory>

class TCaCADTextTransCommand;

// The window as the command drives it; its state is the command's input.
class ICaCADTextTransView {
public:
    virtual ~ICaCADTextTransView() = default;
    virtual void AttachTo(IImageForm* View) = 0;
    // Shows what the input holds.
    virtual void Refresh() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class TCaCADTextTransCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaCADTextTransCommand, TCaBaseCommand)

public:
    using TViewFactory = std::function<std::unique_ptr<ICaCADTextTransView>(TCaCADTextTransCommand& Command)>;
    // The workbench's window; without one the command has no window.
    static void SetViewFactory(TViewFactory Factory);

    TCaCADTextTransCommand();
    ~TCaCADTextTransCommand() override;

    void SetImageForm(std::shared_ptr<IImageForm> View) override;
    void SetMediator(TCaImageMediator* Mediator) override { FOper.SetMediator(Mediator); }
    void SetProxy(TCaImageProxy* Proxy) override { FOper.SetImageProxy(Proxy); }
    void SetImageProxy(TCaImageProxy* Proxy) { FOper.SetImageProxy(Proxy); }

    kvld::TCADTextTransInput& GetInput() { return FInput; }
    // The window was closed: the board's command ends.
    void WindowClosed();
    // After "转化": the drawing is drawn anew.
    void RefreshDrawing() { FOper.RefreshDrawing(GetImageForm()); }

    bool DoStart() override;
    bool DoExecute() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "请选择需要转换的钢筋标注，右键退出当前操作。"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

private:
    void RefreshView() const;

    kvld::TCADTextTransInput FInput;
    TCaImageLayerCADOper FOper;
    std::unique_ptr<ICaCADTextTransView> FView;
};
