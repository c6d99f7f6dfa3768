/*
 * Replaces one long bar by another that lines up with a reference bar along a picked edge. Left
 * clicks pick the reference bar, then the target, then the edge; DoPointAdded shows the steel
 * lines after the second pick, and PickReferenceLine tests the new place before it executes. The
 * steel lines are hidden again on execution, on starting over and on finishing.
 */
#include "BusiModel/Commands/SectionSteel/unCaAlignSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/kvldFootOnSlopedLine.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

KVLD_DEFINE_CLASS(TCaAlignSteelCommand, TCaBaseDisposeSteelCommand, kvld::NewCommandObject<TCaAlignSteelCommand>, {})

TCaAlignSteelCommand::TCaAlignSteelCommand() { SteelInfo = "1A20"; }

// With First (0, 100), Target (30, 140) and slope 0 the result is (30, 100).
GPointF TCaAlignSteelCommand::AlignedCentre(const GPointF& First, const GPointF& Target, double Slope)
{
    return GetFootOnSlopedLine(First, Slope, Target);
}

void TCaAlignSteelCommand::GetHint(std::string& Hint)
{
    switch (GetPoints().GetCount()) {
    case 1:
        Hint = "请选择需要与其对齐的目标钢筋点";
        break;
    case 2:
        Hint = "选择与两纵筋连线平行的参照边";
        break;
    default:
        Hint = "请移动鼠标在纵筋中选择需要对齐的钢筋点";
    }
}

void TCaAlignSteelCommand::ShowSteelLines(bool Value)
{
    if (GetManager())
        GetManager()->SetShowSteelLines(Value);
}

// Needs a manager, which MouseDown has tested, and both bar centres from the earlier picks.
void TCaAlignSteelCommand::PickReferenceLine(const TCaImagePoint& Point)
{
    TCaSteelShapeManager& manager = *GetManager();
    const TCaSteelLineShape* line = SteelLineGraphicOf(manager.SteelLineAt(false, Point.X, Point.Y));
    GPointF s;
    GPointF e;
    // A click that hits no usable line changes nothing; both bars stay picked for another try.
    if (!line || !line->GetEndPoints(s.X, s.Y, e.X, e.Y))
        return;
    NewCentre = AlignedCentre(FirstCentre, TargetCentre, GetLineSlope(GetLineEquation(s, e)));
    // The overlap is tested before anything is replaced, so a refusal leaves the target bar in
    // place and another edge can be picked.
    if (manager.OverlapsLongBar(TargetNumber, NewCentre.X, NewCentre.Y, Diameter)) {
        Refuse("纵筋重合，请重新绘制!");
        return;
    }
    // The new bar is built from these numbers and not from NewCentre, which is how it can follow
    // its neighbours when the section changes.
    LineStartNumber = line->GetSLSI();
    LineEndNumber = line->GetELSI();
    Execute();
}

void TCaAlignSteelCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    // The press is only remembered here; MouseUp decides whether it became a right click.
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    const int picked = GetPoints().GetCount();
    if (picked == 2) {
        PickReferenceLine(Point);
        return;
    }
    GPointF centre;
    TCaCustomSteelDigitizerShape* bar = LongBarAt(true, Point.X, Point.Y, centre);
    if (!bar)
        return;
    if (picked == 0) {
        FirstCentre = centre;
        FirstNumber = bar->GetSIX();
    } else if (centre.X != FirstCentre.X || centre.Y != FirstCentre.Y) {
        TargetCentre = centre;
        TargetShape = bar;
        TargetNumber = bar->GetSIX();
        TargetDiameter = bar->GetDiameter();
        TargetGrade = bar->GetSteelLevel();
    } else {
        return;
    }
    // The point is the bar's centre rather than the click, so the painted band runs from centre to
    // centre. The target's data is stored before this call.
    AddPoint(0, X, Y, {centre.X, centre.Y});
}

void TCaAlignSteelCommand::DoPointAdded()
{
    TCaBaseDisposeSteelCommand::DoPointAdded();
    // The reference edges come into view to be picked.
    if (GetPoints().GetCount() == 2)
        ShowSteelLines(true);
}

void TCaAlignSteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // A right button released at another pixel than it was pressed does nothing.
    if (!RightClick(Button, X, Y))
        return;
    if (GetPoints().GetCount() == 2) {
        StartOver();
        ShowSteelLines(false);
        return;
    }
    Finish();
}

bool TCaAlignSteelCommand::DoExecute()
{
    if (!GetManager() || !TargetShape)
        return false;
    {
        // Section steel is edited outside the undo history.
        TCaNonUndoableScope steelEdit;
        // The old bar is marked invalid, not deleted here, and this comes before AddLongBar lays
        // the section out with the new one.
        TargetShape->SetValid(false);
    }
    AddLongBar(TCaSteelShapeBuilder::CreateShapeAlignSteel(FirstNumber, TargetNumber, LineStartNumber, LineEndNumber,
                                                           TargetDiameter, TargetGrade));
    // Once cleared, a further execution without a new target returns false at the test above.
    TargetShape = nullptr;
    Reset();
    ShowSteelLines(false);
    return true;
}

bool TCaAlignSteelCommand::DoFinish()
{
    const bool result = TCaBaseDisposeSteelCommand::DoFinish();
    ShowSteelLines(false);
    // The command object is kept between starts, so it must not carry a bar pointer into the next
    // one.
    TargetShape = nullptr;
    return result;
}

void TCaAlignSteelCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    // PickedPixels is empty without an editor, so nothing is drawn then.
    if (const std::vector<GPointF> picked = PickedPixels(); picked.size() == 2)
        kvld::DrawSteelBand(Buffer, picked[0].X, picked[0].Y, picked[1].X, picked[1].Y);
}
