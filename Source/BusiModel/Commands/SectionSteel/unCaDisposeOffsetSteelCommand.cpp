/*
 * Places a long bar at a polar offset from a base bar, in two phases told apart by the number of
 * recorded points. With no point, a left press picks the base bar; with one, the cursor gives the
 * direction and DistanceText the distance, and a second press or SetDistance leads to Place. Place
 * refuses an overlap, stores FDistance and calls Execute, and DoExecute builds the bar from
 * BaseNumber, FDistance and the angle. The points are then cleared for the next base bar.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeOffsetSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeOffsetSteelCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeOffsetSteelCommand>, {})

TCaDisposeOffsetSteelCommand::TCaDisposeOffsetSteelCommand() { SteelInfo = "1A20"; }

void TCaDisposeOffsetSteelCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 1 ? "点击鼠标左键布筋,或输入偏移距离后按回车布筋。" : "请选择基准钢筋";
}

double TCaDisposeOffsetSteelCommand::Angle() const
{
    // The bar's graphic measures its angle with Y pointing down, as the grid
    // does; the section's Y points up.
    return std::atan2(BaseCentre.Y - CursorPoint.Y, CursorPoint.X - BaseCentre.X);
}

void TCaDisposeOffsetSteelCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    // Places with the text and direction left by the last MouseMove; the Point of this press is
    // not read.
    if (GetPoints().GetCount() == 1) {
        Place();
        return;
    }
    if (TCaCustomSteelDigitizerShape* bar = PickLongBar(true, Point.X, Point.Y)) {
        BaseNumber = bar->GetSIX();
        BaseCentre = {GetPoints().GetPoint(0)->ImageX, GetPoints().GetPoint(0)->ImageY};
        // With the cursor put on the base centre the angle is atan2(0, 0) = 0, so a distance typed
        // before any move runs along positive X.
        CursorPoint = BaseCentre;
        DistanceText = TwoDecimals(0);
        if (GetEditor())
            GetEditor()->ShowParamBox(X, Y, DistanceText);
    }
}

void TCaDisposeOffsetSteelCommand::MouseMove(int, int X, int Y, TCaImagePoint Point)
{
    if (GetPoints().GetCount() != 1)
        return;
    CursorPoint = {Point.X, Point.Y};
    DistanceText = TwoDecimals(std::hypot(CursorPoint.X - BaseCentre.X, CursorPoint.Y - BaseCentre.Y));
    if (GetEditor())
        GetEditor()->ShowParamBox(X, Y, DistanceText);
}

void TCaDisposeOffsetSteelCommand::SetDistance(const std::string& Text)
{
    if (GetPoints().GetCount() != 1)
        return;
    DistanceText = Text;
    Place();
}

void TCaDisposeOffsetSteelCommand::Place()
{
    double distance = 0;
    // Text that is no number leaves the base bar picked, so another distance can follow.
    if (!ReadNumber(DistanceText, distance))
        return;
    double x = 0;
    double y = 0;
    if (!GetManager()->GetLongBarCentre(BaseNumber, x, y))
        return;
    const double angle = Angle();
    // The minus before the sine undoes the flipped Y of Angle. With the base at (100, 100) and the
    // cursor at (100, 160) the angle is -pi/2, and a distance of 50 gives (100, 150), on the
    // cursor's side.
    if (GetManager()->OverlapsLongBar(0, x + distance * std::cos(angle), y - distance * std::sin(angle), Diameter)) {
        Refuse("纵筋重合，请重新绘制!");
        return;
    }
    // Must be set before Execute, because DoExecute takes the distance from this field and not
    // from the text.
    FDistance = distance;
    AddPoint(0, 0, 0, {CursorPoint.X, CursorPoint.Y});
    Execute();
    // The next click picks a new base bar.
    GetPoints().Clear();
    SetState(1);
}

bool TCaDisposeOffsetSteelCommand::DoExecute()
{
    if (!GetManager())
        return false;
    // Angle is worked out again here, so BaseCentre and CursorPoint must still be the ones Place
    // tested for overlap.
    AddLongBar(TCaSteelShapeBuilder::CreateOffsetSteel(BaseNumber, Grade, FDistance, Angle(), Diameter));
    if (GetEditor())
        GetEditor()->HideParamBox();
    return true;
}

void TCaDisposeOffsetSteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (!RightClick(Button, X, Y))
        return;
    // A right click with a base bar picked drops that bar and keeps the command running; without
    // one it ends the command.
    if (GetPoints().GetCount() == 1) {
        GetPoints().Clear();
        SetState(1);
        if (GetManager())
            GetManager()->DeselectAll();
        if (GetEditor())
            GetEditor()->HideParamBox();
        return;
    }
    FinishFromPanel();
}

bool TCaDisposeOffsetSteelCommand::DoFinish()
{
    if (GetEditor())
        GetEditor()->HideParamBox();
    return TCaBaseDisposeSteelCommand::DoFinish();
}

void TCaDisposeOffsetSteelCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    const std::vector<GPointF> picked = PickedPixels();
    if (picked.size() != 1)
        return;
    // The circle follows the cursor itself, so a typed distance is not previewed.
    if (Diameter != 0)
        kvld::DrawSteelCircle(Buffer, X, Y, BarRadius(), kvld::kDashWhite);
    kvld::DrawSteelBand(Buffer, picked[0].X, picked[0].Y, X, Y);
}
