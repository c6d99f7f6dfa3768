/*
 * Adds a new long bar level with a first picked bar and lined up vertically with a second one. The
 * first left click fixes the height; until the second, MouseMove keeps the corner point under the
 * cursor up to date and Paint shows it. The second pick tests for overlap and, once its point is
 * added, DoPointAdded executes the command.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeAlignSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

KVLD_DEFINE_CLASS(TCaDisposeAlignSteelCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeAlignSteelCommand>, {})

TCaDisposeAlignSteelCommand::TCaDisposeAlignSteelCommand() { SteelInfo = "1A20"; }

void TCaDisposeAlignSteelCommand::GetHint(std::string& Hint)
{
    Hint = GetState() == 2 ? "请选择需要竖向对齐的目标纵筋" : "请选择需要水平对齐的目标纵筋";
}

void TCaDisposeAlignSteelCommand::FollowCursor(const TCaImagePoint& Point)
{
    CursorPoint = {Point.X, Point.Y};
    // X comes from the cursor and Y from the first bar: with that bar at (100, 300) and the cursor
    // at (250, 80) the corner is (250, 300).
    FootPoint = {Point.X, FirstCentre.Y};
}

void TCaDisposeAlignSteelCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    const int picked = GetPoints().GetCount();
    if (Button != TCaMouseButton::Left || !GetManager() || picked >= 2)
        return;
    GPointF centre;
    TCaCustomSteelDigitizerShape* bar = LongBarAt(true, Point.X, Point.Y, centre);
    if (!bar)
        return;
    if (picked == 1) {
        // The click is where the cursor stands, moved or not.
        FollowCursor(Point);
        if (GetManager()->OverlapsLongBar(0, FootPoint.X, FootPoint.Y, Diameter)) {
            Refuse("纵筋重合，请重新绘制!");
            // LongBarAt has already toggled the selection, so a refused bar is deselected here.
            // The first pick stays and another second bar can be chosen.
            bar->SetSelected(false);
            return;
        }
        SecondNumber = bar->GetSIX();
        SecondCentre = centre;
    } else {
        FirstNumber = bar->GetSIX();
        FirstCentre = centre;
    }
    // Numbers and centres must be stored before this call, because the second point starts the
    // execution, which reads them.
    AddPoint(0, X, Y, {centre.X, centre.Y});
}

void TCaDisposeAlignSteelCommand::DoPointAdded()
{
    TCaBaseDisposeSteelCommand::DoPointAdded();
    if (GetPoints().GetCount() == 2)
        Execute();
}

void TCaDisposeAlignSteelCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint Point)
{
    TCaBaseDisposeSteelCommand::MouseMove(Shift, X, Y, Point);
    // The corner needs FirstCentre, so it is followed only while exactly one bar is picked.
    if (GetPoints().GetCount() == 1)
        FollowCursor(Point);
}

void TCaDisposeAlignSteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (!RightClick(Button, X, Y))
        return;
    // With one bar picked a right click only drops that pick; with none it ends the tool.
    if (GetPoints().GetCount() == 1) {
        StartOver();
        return;
    }
    FinishFromPanel();
}

bool TCaDisposeAlignSteelCommand::DoExecute()
{
    AddLongBar(TCaSteelShapeBuilder::CreateAlignSteel(FirstNumber, SecondNumber, Diameter, Grade));
    Reset();
    return true;
}

void TCaDisposeAlignSteelCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    const std::vector<GPointF> picked = PickedPixels();
    double fx = 0;
    double fy = 0;
    // Nothing is drawn before the first pick, after the second, or without an editor to convert
    // the corner to pixels.
    if (picked.size() != 1 || !ToScreen(FootPoint.X, FootPoint.Y, fx, fy))
        return;
    kvld::DrawSteelBand(Buffer, picked[0].X, picked[0].Y, fx, fy);
    // X and Y are already canvas pixels, unlike the corner, so this second leg ends right at the
    // cursor.
    kvld::DrawSteelBand(Buffer, fx, fy, X, Y);
    // With a diameter of 0 the circle is left out, while both bands still show.
    if (Diameter != 0)
        kvld::DrawSteelCircle(Buffer, fx, fy, BarRadius(), kvld::kDashWhite);
}
