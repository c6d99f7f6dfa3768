#pragma once
// "镜像复制": the selected placed shapes and region shapes of the current sheet
// are copied and the copies mirrored about an axis picked as two points; each
// copy is fitted into the model (hosts, the definitions of the sheet's floor,
// slab heights), and then the user is asked whether the sources go. The
// starter wraps the execution in one undo transaction: a single copy that
// cannot be placed is rolled back, and copies of girders whose spans the undo
// store cannot take back commit it and clear the history.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaClipBoard;
class TCaDigitizerShape;

class TCaFlipCopyCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaFlipCopyCommand, TCaBaseCommand)

public:
    TCaFlipCopyCommand();
    ~TCaFlipCopyCommand() override;

    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoStart() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "请选择镜像轴"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // Adds the point only while none is held.
    virtual void AddFirstPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint);

    // The board's confirm form "询问" ("是否要删除原来的图元？"); true for Yes.
    // Without it the view asks, or without a view the notifier.
    std::function<bool()> OnConfirmDeleteSources;

    bool GetSuccess() const { return FSuccess; }
    bool GetGirderFlag() const { return FGirderFlag; }
    const std::string& GetFailureText() const { return FFailureText; }
    GPointF GetCurrentPoint() const { return FCurrent; }
    TCaClipBoard& GetClipboard() const { return *FClipboard; }

private:
    void CopyAndPaste();
    void CopySelection(const std::vector<TCaDigitizerShape*>& Shapes);
    void PasteCopies();
    void FinishCopy(TObject* Copy, TObject* Pasted);
    void MirrorCopy(TObject* Pasted);
    bool ConfirmDeleteSources() const;

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    std::unique_ptr<TCaClipBoard> FClipboard;
    bool FGirderFlag = false;
    bool FSuccess = false;
    std::string FFailureText;
    GPointF FCurrent;
};
