#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditCommands.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Graphics/kvldCanvas32.h"

KVLD_DEFINE_CLASS(TCaMoveCADEntityCommand, TCaCADEditBaseCommand, kvld::NewCommandObject<TCaMoveCADEntityCommand>,
                  {})
KVLD_DEFINE_CLASS(TCaCopyCADEntityCommand, TCaCADEditBaseCommand, kvld::NewCommandObject<TCaCopyCADEntityCommand>,
                  {})

namespace {
// Blue in the platform's $00BBGGRR order.
constexpr kvld::TColor kRubberBlue = 0xFF0000;
constexpr int kRubberAlpha = 200;

TCaImagePoint ImageOf(TCaCommandPoint& Point) { return {Point.ImageX, Point.ImageY}; }
} // namespace

void TCaMoveCADEntityCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    std::string kind;
    if (TCaImageMediator* mediator = GetMediator(); mediator && mediator->GetDrawSetting().AutoSnap.SnapCADObj)
        SnapToCad(ImagePoint, kind);
    TCaCADEditBaseCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCaMoveCADEntityCommand::DoPointAdded()
{
    TCaCADEditBaseCommand::DoPointAdded();
    if (GetPoints().GetCount() == 3 && Execute())
        AfterTarget();
}

bool TCaMoveCADEntityCommand::DoExecute()
{
    if (GetPoints().GetCount() < 3)
        return false;
    const TCaCommandPoint& base = *GetPoints().GetPoint(1);
    const TCaCommandPoint& target = *GetPoints().GetPoint(2);
    Apply({base.ImageX, base.ImageY}, {target.ImageX, target.ImageY});
    RefreshEdited();
    return true;
}

void TCaCopyCADEntityCommand::Apply(kvld::cad::TCadPoint Base, kvld::cad::TCadPoint Target)
{
    GetOper().CopySelection(Base, Target);
}

void TCaCopyCADEntityCommand::AfterTarget() { GetPoints().Delete(2); }

void TCaMoveCADEntityCommand::GetHint(std::string& Hint)
{
    switch (GetPoints().GetCount()) {
    case 0:
        Hint = GetOper().Selection().empty() ? "请选择CAD图纸上的实体，右键或Esc退出"
                                             : "左键继续选择CAD图纸上的实体，右键进入下一步，Esc键退出";
        break;
    case 1: Hint = "左键选择基点，右键或Esc键退出"; break;
    default: Hint = TargetHint(); break;
    }
}

void TCaMoveCADEntityCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    if (GetPoints().GetCount() == 0)
        PickEntity(ImagePoint);
    else
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaMoveCADEntityCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (GetPoints().GetCount() == 0 && !GetOper().Selection().empty())
        AddPoint(Shift, X, Y, ImagePoint);
    else
        End();
}

void TCaMoveCADEntityCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    FCurrent = ImagePoint;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    double x = 0;
    double y = 0;
    double snappedX = 0;
    double snappedY = 0;
    if (sheet && ImageToModel(ImagePoint, x, y) && mediator->SnapPoint(snappedX, snappedY, x, y))
        FCurrent = {sheet->ModelToImageX(snappedX), sheet->ModelToImageY(snappedY)};
}

void TCaMoveCADEntityCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaCADEditBaseCommand::Paint(Buffer, X, Y, ImagePoint);
    TCaImageProxy* proxy = GetImageProxy();
    if (GetPoints().GetCount() != 2 || GetState() != 2 || !proxy)
        return;
    const TCaImagePoint base = ImageOf(*GetPoints().GetPoint(1));
    kvld::DrawAlphaLine(Buffer, 2, kRubberBlue, kRubberAlpha, proxy->ImageToScreenXF(base.X),
                        proxy->ImageToScreenYF(base.Y), proxy->ImageToScreenXF(FCurrent.X),
                        proxy->ImageToScreenYF(FCurrent.Y));
}
