/*
 * Draws custom lines on a CAD sheet, each from two left clicks. MouseDown checks the click against
 * the work area, AddPoint snaps it to the drawing, and DoPointAdded executes the command at the
 * second point, then empties the point list so that the next click starts another line. MouseMove
 * keeps the snapped cursor position in FCurrent, from which Paint draws the rubber line back to
 * the first point. A right click ends the command.
 */
#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditCommands.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"

KVLD_DEFINE_CLASS(TCaAddCADLineCommand, TCaCADEditBaseCommand, kvld::NewCommandObject<TCaAddCADLineCommand>, {})

namespace {
constexpr kvld::TColor kRubberBlue = 0xFF0000;
constexpr int kRubberAlpha = 200;
} // namespace

void TCaAddCADLineCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    std::string kind;
    // A miss leaves ImagePoint as it was, so the clicked position itself is then added.
    SnapToCad(ImagePoint, kind);
    TCaCADEditBaseCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAddCADLineCommand::DoPointAdded()
{
    TCaCADEditBaseCommand::DoPointAdded();
    if (GetPoints().GetCount() == 2 && Execute()) {
        // Ready for the next line.
        GetPoints().Clear();
        SetState(0);
    }
}

bool TCaAddCADLineCommand::DoExecute()
{
    // GetPoint(0) and GetPoint(1) are dereferenced below, so both points must be there first.
    if (GetPoints().GetCount() < 2)
        return false;
    const TCaCommandPoint& start = *GetPoints().GetPoint(0);
    const TCaCommandPoint& end = *GetPoints().GetPoint(1);
    GetOper().AddCustomLine({start.ImageX, start.ImageY}, {end.ImageX, end.ImageY});
    RefreshEdited();
    return true;
}

void TCaAddCADLineCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? "请选择绘制起点，右键或Esc键退出" : "请选择绘制终点，右键或Esc键退出";
}

void TCaAddCADLineCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    const TCaCadImage* image = GetOper().GetCadImage();
    if (!image)
        return;
    // The work area is tested in drawing coordinates, so the image point has to be converted
    // before the check.
    const kvld::cad::TCadPoint at = image->ImageToCad(ImagePoint.X, ImagePoint.Y);
    if (!image->GetCadGraphic().IsPointInWorkArea(at.X, at.Y)) {
        kvld::ShowInformation("请在当前工作区域内增加线！");
        return;
    }
    if (GetPoints().GetCount() == 1 && GetPoints().GetPoint(0)->ImageX == ImagePoint.X &&
        GetPoints().GetPoint(0)->ImageY == ImagePoint.Y) {
        kvld::ShowInformation("起点与终点不能是同一点！");
        return;
    }
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAddCADLineCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    std::string kind;
    TCaImageMediator* mediator = GetMediator();
    double x = 0;
    double y = 0;
    // SnapToCad must come first: it moves ImagePoint onto the hit, and ImageToModel then converts
    // the snapped position for the marker. If either fails, the old marker is cleared.
    if (SnapToCad(ImagePoint, kind) && mediator && ImageToModel(ImagePoint, x, y))
        mediator->SetSnapPoint(kind, x, y);
    else if (mediator)
        mediator->ClearSnapPoint();
    // Holds the snapped position after a hit and the plain cursor position otherwise, in image
    // coordinates.
    FCurrent = ImagePoint;
}

void TCaAddCADLineCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        End();
}

void TCaAddCADLineCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaCADEditBaseCommand::Paint(Buffer, X, Y, ImagePoint);
    TCaImageProxy* proxy = GetImageProxy();
    if (GetPoints().GetCount() != 1 || GetState() != 2 || !proxy)
        return;
    const TCaCommandPoint& start = *GetPoints().GetPoint(0);
    kvld::DrawAlphaLine(Buffer, 1, kRubberBlue, kRubberAlpha, proxy->ImageToScreenXF(start.ImageX),
                        proxy->ImageToScreenYF(start.ImageY), proxy->ImageToScreenXF(FCurrent.X),
                        proxy->ImageToScreenYF(FCurrent.Y));
}
