/*
 * Places a long bar on the line through two bars, at start + ratio * (end - start). The number of
 * recorded points steers it: at 0 a press picks the start bar or a steel line that gives both
 * ends, at 1 the end bar, and at 2 the cursor or SetRatio chooses the ratio. Place refuses an
 * overlap, stores FRatio and adds a third point, on which DoPointAdded calls Execute and clears
 * the list. DoStart shows the steel lines for picking and DoFinish hides them.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeScaleSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeScaleSteelCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeScaleSteelCommand>, {})

TCaDisposeScaleSteelCommand::TCaDisposeScaleSteelCommand() { SteelInfo = "1A20"; }

void TCaDisposeScaleSteelCommand::GetHint(std::string& Hint)
{
    switch (GetPoints().GetCount()) {
    case 0:
        Hint = "选择起点钢筋，或直接选择角筋连线";
        break;
    case 1:
        Hint = "选择终点钢筋";
        break;
    default:
        Hint = "点击鼠标左键布筋，或输入比例后按回车布筋";
    }
}

bool TCaDisposeScaleSteelCommand::DoStart()
{
    const bool result = TCaBaseDisposeSteelCommand::DoStart();
    if (GetManager())
        GetManager()->SetShowSteelLines(true);
    return result;
}

void TCaDisposeScaleSteelCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    const int picked = GetPoints().GetCount();
    // Both ends are known, so the press places at the ratio now in RatioText; its own Point is not
    // read.
    if (picked >= 2) {
        Place();
        return;
    }
    if (TCaCustomSteelDigitizerShape* bar = PickLongBar(true, Point.X, Point.Y)) {
        // PickLongBar has recorded the bar's point by now, so the count taken before the pick is
        // the index of the new point: 0 for the start bar, 1 for the end bar.
        const TCaCommandPoint& at = *GetPoints().GetPoint(picked);
        (picked == 0 ? StartNumber : EndNumber) = bar->GetSIX();
        (picked == 0 ? StartCentre : EndCentre) = {at.ImageX, at.ImageY};
    } else if (picked == 0) {
        // A line is tried only while nothing is picked. Once there is a start bar, a press that
        // misses the bars changes nothing.
        const TCaSteelLineShape* line = SteelLineGraphicOf(GetManager()->SteelLineAt(true, Point.X, Point.Y));
        // Both centres must be found before the numbers and points are set, so a failed line
        // leaves no half-made pick.
        if (!line || !GetManager()->GetLongBarCentre(line->GetSLSI(), StartCentre.X, StartCentre.Y)
            || !GetManager()->GetLongBarCentre(line->GetELSI(), EndCentre.X, EndCentre.Y))
            return;
        StartNumber = line->GetSLSI();
        EndNumber = line->GetELSI();
        AddPoint(0, X, Y, {StartCentre.X, StartCentre.Y});
        AddPoint(0, X, Y, {EndCentre.X, EndCentre.Y});
    }
    // Reached by either way of picking. The ratio starts at 0, which is the start bar's own
    // centre.
    if (GetPoints().GetCount() == 2) {
        CurrentPoint = StartCentre;
        RatioText = TwoDecimals(0);
        if (GetEditor())
            GetEditor()->ShowParamBox(X, Y, RatioText);
    }
}

void TCaDisposeScaleSteelCommand::MouseMove(int, int X, int Y, TCaImagePoint Point)
{
    if (GetPoints().GetCount() != 2 || !GetEditor())
        return;
    const double dx = EndCentre.X - StartCentre.X;
    const double dy = EndCentre.Y - StartCentre.Y;
    const double length2 = dx * dx + dy * dy;
    // Two bars with the same centre give no direction, and the division below would be by zero.
    if (length2 == 0)
        return;
    // Projects the cursor onto the line. With the start at (0, 0), the end at (100, 0) and the
    // cursor at (25, 40), t is 2500 / 10000 = 0.25 and the foot is (25, 0); a cursor at X = -50
    // gives -0.5.
    const double t = ((Point.X - StartCentre.X) * dx + (Point.Y - StartCentre.Y) * dy) / length2;
    CurrentPoint = {StartCentre.X + t * dx, StartCentre.Y + t * dy};
    RatioText = TwoDecimals(t > 0 ? std::abs(t) : -std::abs(t));
    GetEditor()->ShowParamBox(X, Y, RatioText);
}

void TCaDisposeScaleSteelCommand::SetRatio(const std::string& Text)
{
    if (GetPoints().GetCount() != 2)
        return;
    RatioText = Text;
    Place();
}

void TCaDisposeScaleSteelCommand::Place()
{
    double ratio = 0;
    if (!ReadNumber(RatioText, ratio))
        return;
    // The ratio is not clamped: from (0, 0) to (200, 100), 0.5 gives (100, 50) and 1.2 gives (240,
    // 120).
    const double x = StartCentre.X + ratio * (EndCentre.X - StartCentre.X);
    const double y = StartCentre.Y + ratio * (EndCentre.Y - StartCentre.Y);
    if (GetManager()->OverlapsLongBar(0, x, y, Diameter)) {
        Refuse("纵筋重合，请重新绘制!");
        return;
    }
    // Must come before AddPoint, which leads through DoPointAdded to DoExecute, where FRatio is
    // read.
    FRatio = ratio;
    // The third point serves as the trigger; the bar is built from the two bar numbers and FRatio,
    // not from these coordinates.
    AddPoint(0, 0, 0, {CurrentPoint.X, CurrentPoint.Y});
}

void TCaDisposeScaleSteelCommand::DoPointAdded()
{
    TCaBaseDisposeSteelCommand::DoPointAdded();
    // The first two points are the ends and must not execute.
    if (GetPoints().GetCount() < 3)
        return;
    Execute();
    // The next click picks a new start bar.
    GetPoints().Clear();
    SetState(1);
}

bool TCaDisposeScaleSteelCommand::DoExecute()
{
    if (!GetManager())
        return false;
    AddLongBar(TCaSteelShapeBuilder::CreateScaleSteel(StartNumber, EndNumber, FRatio, Diameter, Grade));
    if (GetEditor())
        GetEditor()->HideParamBox();
    return true;
}

void TCaDisposeScaleSteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (!RightClick(Button, X, Y))
        return;
    // Ends the command at any stage; picked bars are not given up first.
    FinishFromPanel();
}

bool TCaDisposeScaleSteelCommand::DoFinish()
{
    if (GetEditor())
        GetEditor()->HideParamBox();
    const bool result = TCaBaseDisposeSteelCommand::DoFinish();
    if (GetManager())
        GetManager()->SetShowSteelLines(false);
    return result;
}

void TCaDisposeScaleSteelCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    const std::vector<GPointF> picked = PickedPixels();
    if (picked.size() == 1)
        kvld::DrawSteelBand(Buffer, picked[0].X, picked[0].Y, X, Y);
    if (picked.size() < 2)
        return;
    kvld::DrawSteelBand(Buffer, picked[0].X, picked[0].Y, picked[1].X, picked[1].Y);
    double cx = 0;
    double cy = 0;
    ToScreen(CurrentPoint.X, CurrentPoint.Y, cx, cy);
    // This band ends at the foot of the cursor, so it leaves the band between the bars when the
    // ratio is below 0 or above 1.
    kvld::DrawSteelBand(Buffer, picked[0].X, picked[0].Y, cx, cy, 4);
    if (Diameter != 0)
        kvld::DrawSteelCircle(Buffer, cx, cy, BarRadius(), kvld::kDashWhite);
}
