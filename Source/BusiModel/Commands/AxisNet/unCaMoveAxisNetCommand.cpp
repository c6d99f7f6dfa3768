/*
 * Moves the whole axis system by two picked points, a base and a target. MouseDown passes the
 * first press to PressBase and the second to PressTarget; both store their point through AddPoint,
 * and DoPointAdded executes and finishes once two are there. DoExecute shifts the link's origin by
 * the difference of the two. Between the presses MouseMove tracks the pointer in FCursor, and
 * Paint previews the shift. The picked points and FBase are in image units, FCursor in model
 * coordinates.
 */
#include "BusiModel/Commands/AxisNet/unCaMoveAxisNetCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/kvldAxisNetSnaps.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaMoveAxisNetCommand, TCaAxisSystemCommand, &kvld::NewCommandObject<TCaMoveAxisNetCommand>, {})

namespace {
// Pure blue in the platform's $00BBGGRR form.
constexpr int kLineColour = 0x00FF0000;
} // namespace

void TCaMoveAxisNetCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? "请选择基点" : "请选择移动到的位置";
}

void TCaMoveAxisNetCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // Callers may hand over a raw point, as PressBase and PressTarget do after a hit on a
    // crossing: the stored point gets its snap here.
    if (FMediator)
        kvld::SnapToAxes(*FMediator, ImagePoint);
    // The test has to come before the inherited AddPoint, after which the count is no longer zero
    // and the base would be missed.
    if (GetPoints().GetCount() == 0) {
        FBaseX = X;
        FBaseY = Y;
        FBase = ImagePoint;
    }
    TCaAxisSystemCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCaMoveAxisNetCommand::AddFirstPoint(TCaImagePoint ImagePoint)
{
    // A base that is already picked is kept, so a later call changes nothing.
    if (GetPoints().GetCount() == 0)
        AddPoint(0, 0, 0, ImagePoint);
}

void TCaMoveAxisNetCommand::DoPointAdded()
{
    TCaAxisSystemCommand::DoPointAdded();
    if (GetPoints().GetCount() < 2)
        return;
    Execute();
    Finish();
}

void TCaMoveAxisNetCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || !FMediator)
        return;
    if (GetPoints().GetCount() == 0)
        PressBase(Shift, X, Y, ImagePoint);
    else if (GetPoints().GetCount() == 1)
        PressTarget(Shift, X, Y, ImagePoint);
}

void TCaMoveAxisNetCommand::PressBase(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // Only a copy is snapped, so the raw press is still there for the second attempt and for
    // FCursor.
    TCaImagePoint point = ImagePoint;
    if (kvld::SnapAndShow(*FMediator, FProxy, point)) {
        AddPoint(Shift, X, Y, point);
        FCursor = kvld::ToModel(*FMediator, ImagePoint);
        return;
    }
    if (kvld::SnapToAxes(*FMediator, point)) {
        AddPoint(Shift, X, Y, ImagePoint);
        FCursor = kvld::ToModel(*FMediator, ImagePoint);
        return;
    }
    kvld::ShowInformation("基点必须为可捕捉吸附的点！");
    Reset();
}

void TCaMoveAxisNetCommand::PressTarget(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaImagePoint point = ImagePoint;
    if (kvld::SnapAndShow(*FMediator, FProxy, point)) {
        AddPoint(Shift, X, Y, point);
        return;
    }
    // Crossings are tried only after SnapAndShow fails, and a typed end point is asked for only
    // when both fail.
    if (kvld::SnapToAxes(*FMediator, point)) {
        AddPoint(Shift, X, Y, ImagePoint);
        FCursor = kvld::ToModel(*FMediator, ImagePoint);
        return;
    }
    GPointF typed;
    bool enabled = false;
    // A false result has two meanings. With Enabled true the request gave no point, and the
    // command silently waits for another target press with the base kept; with Enabled false the
    // user is told which ways of picking exist.
    if (AskEndPoint(X, Y, ImagePoint, typed, enabled))
        AddPoint(Shift, X, Y, kvld::ToImage(*FMediator, typed));
    else if (!enabled)
        kvld::ShowInformation("移动点必须为可捕捉吸附的点或请开启精确定位终点功能！");
}

bool TCaMoveAxisNetCommand::AskEndPoint(int X, int Y, TCaImagePoint ImagePoint, GPointF& Point, bool& Enabled)
{
    const GPointF base = kvld::ToModel(*FMediator, FBase);
    const GPointF current = kvld::ToModel(*FMediator, ImagePoint);
    // The plan view asks through its board, which places the dialog.
    if (auto* plan = dynamic_cast<TCaImageMediator*>(FMediator))
        return kvld::AskTypedEndPoint(*plan, current, base, Point, Enabled);
    // The callback is reached only when the setting is on and a callback is assigned. Enabled
    // reports the setting alone, so the caller can tell a refused request from a disabled one.
    Enabled = FMediator->GetDrawSetting().VerifyMiddlePoint;
    return Enabled && OnVerifyEndPoint && OnVerifyEndPoint(base, current, X, Y, Point);
}

void TCaMoveAxisNetCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    if (!FMediator)
        return;
    // The base is sought on the axes only; once it is set, the pointer may also snap through the
    // proxy.
    if (GetPoints().GetCount() == 0)
        kvld::SnapToAxes(*FMediator, ImagePoint);
    else
        kvld::SnapAndShow(*FMediator, FProxy, ImagePoint);
    FCursor = kvld::ToModel(*FMediator, ImagePoint);
}

bool TCaMoveAxisNetCommand::DoExecute()
{
    TCaAxisNetListLink* link = FMediator ? FMediator->GetAxisNetListLink() : nullptr;
    if (!link || !FMediator->GetBluePrint() || GetPoints().GetCount() < 2)
        return true;
    try {
        const TCaCommandPoint& a = *GetPoints().GetPoint(0);
        const TCaCommandPoint& b = *GetPoints().GetPoint(1);
        // The hold ends with the try block, also when the move throws, and therefore before the
        // repaint below.
        kvld::THeldAxisNets held(link);
        // From a base at (120, 80) to a target at (150, 70) the origin moves by (30, -10).
        link->MoveOriginBy(b.ImageX - a.ImageX, b.ImageY - a.ImageY);
    } catch (const std::exception& error) {
        kvld::ShowError(error.what());
    }
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
    return true;
}

void TCaMoveAxisNetCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    if (GetPoints().GetCount() != 1 || !FProxy || !FMediator)
        return;
    double x = 0;
    double y = 0;
    // A displayed snap point takes precedence over the pointer, so the preview ends at the point
    // shown to the user.
    TCaImagePoint target = kvld::ToImage(*FMediator, FCursor);
    if (FMediator->GetSnapPoint(x, y))
        target = kvld::ToImage(*FMediator, {x, y});
    kvld::DrawAlphaLine(Buffer, 2, kLineColour, 200, FProxy->ImageToScreenXF(FBase.X), FProxy->ImageToScreenYF(FBase.Y),
                        FProxy->ImageToScreenXF(target.X), FProxy->ImageToScreenYF(target.Y));
    // The nets where the move would put them: the sheet's, shifted, as a copy
    // of its link would show them (painting makes no copy).
    const double zoom = FProxy->GetZoom();
    // The offset is wanted in screen units: at zoom 2, a target 30 image units to the right of the
    // base shifts the preview by 60.
    FMediator->DrawAxisNetsShifted(Buffer, *FProxy, zoom * (target.X - FBase.X), zoom * (target.Y - FBase.Y));
}

bool TCaMoveAxisNetCommand::Finish()
{
    const bool finished = TCaAxisSystemCommand::Finish();
    if (TCaProject* project = TCaBaseImageMediator::GetProject(); project && FMediator && FMediator->GetBluePrint()) {
        project->SetIsMovingAxisNetList(false);
        FMediator->ClearSnapPoint();
    }
    return finished;
}
