/*
 * Turns a click on a hoop and a typed number into a new extension for one of the hoop's two ends.
 * A left press finds the hoop, decides which end is meant and opens the number box; the text
 * entered there arrives through SetEndValue, which stores it and runs the command. DoExecute then
 * writes the value, flags the hoop and its section as changed and resets for the next pick.
 * AtStart and EndValue carry the choice from the press to the run.
 */
#include "BusiModel/Commands/SectionSteel/unCaHoopSteelEndFlexCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaHoopSteelEndFlexCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaHoopSteelEndFlexCommand>, {})

void TCaHoopSteelEndFlexCommand::GetHint(std::string& Hint)
{
    if (GetState() == 2)
        Hint.clear();
    else
        Hint = "选择需要伸缩的箍筋线端头，输入正值时则表示伸长，输入负值则表示缩短";
}

bool TCaHoopSteelEndFlexCommand::PickEnd(TCaCustomSteelDigitizerShape& Shape, double X, double Y)
{
    const TCaHoopSteelExtendShapeData* data = HoopDataOf(&Shape);
    const GPointF p{X, Y};
    AtStart = false;
    if (const auto* rectangle = dynamic_cast<TCaRectangleHoopSteelShape*>(Shape.GetShapeGraphic())) {
        const kvld::THoopPoints& points = rectangle->GetGeometry().Body;
        const int count = static_cast<int>(points.size());
        // Consecutive points form the sides, so a body of 8 points has 7 segments: IsStartSegment
        // gives 0 to 2 to the start and 3 to 6 to the end. The first side within half a diameter
        // wins, so a click on a shared corner goes to the lower index.
        for (int i = 0; i + 1 < count; ++i) {
            GPointF foot;
            if (GetPointSegmentDistance(p, {points[i], points[i + 1]}, foot) <= rectangle->GetDiameter() / 2) {
                AtStart = IsStartSegment(i, count);
                EndValue = kvld::FloatToStr(AtStart ? data->GetLeftFlexLength() : data->GetRightFlexLength());
                return true;
            }
        }
        // Beside every side the end end changes and the box keeps its text.
        return false;
    }
    const auto* line = dynamic_cast<TCaLineHoopSteelShape*>(Shape.GetShapeGraphic());
    const kvld::THoopPoints& points = line->GetGeometry().Body;
    // The nearer end point decides; a tie, or a body without points, leaves the end (RFL) chosen.
    if (!points.empty())
        AtStart = GetPointDistance(p, points.back()) > GetPointDistance(p, points.front());
    EndValue = kvld::FloatToStr(AtStart ? data->GetLeftFlexLength() : data->GetRightFlexLength());
    return true;
}

void TCaHoopSteelEndFlexCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    Hoop = GetManager()->HoopAt(true, Point.X, Point.Y);
    // A miss clears Hoop but not LastHoop, so a number entered afterwards still reaches the hoop
    // picked before, at the end recorded in AtStart.
    if (Hoop)
        LastHoop = Hoop;
    if (!Hoop || !HoopDataOf(Hoop)
        || !(Hoop->GetShapeGraphic()->Is<TCaRectangleHoopSteelShape>()
             || Hoop->GetShapeGraphic()->Is<TCaLineHoopSteelShape>()))
        return;
    const bool showValue = PickEnd(*Hoop, Point.X, Point.Y);
    if (GetEditor())
        GetEditor()->ShowEndBox(X, Y, showValue ? EndValue : std::string());
    AddPoint(0, X, Y, Point);
}

void TCaHoopSteelEndFlexCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (RightClick(Button, X, Y))
        Finish();
}

void TCaHoopSteelEndFlexCommand::SetEndValue(const std::string& Text)
{
    EndValue = Text;
    Execute();
}

bool TCaHoopSteelEndFlexCommand::DoExecute()
{
    TCaCustomSteelDigitizerShape* hoop = Hoop ? Hoop : LastHoop;
    TCaHoopSteelExtendShapeData* data = HoopDataOf(hoop);
    double value = 0;
    // A text that is no number stops here before anything changes, and the picked hoop and end
    // stay for another try.
    if (!GetManager() || !data || !kvld::TryStrToFloat(EndValue, value))
        return false;
    {
        // Section steel is edited outside the undo history.
        TCaNonUndoableScope steelEdit;
        // The value replaces the stored extension and is not added to it: with 50 stored, typing
        // 30 gives 30, not 80.
        if (AtStart)
            data->SetLeftFlexLength(value);
        else
            data->SetRightFlexLength(value);
        if (auto* component = dynamic_cast<TCaTemplateComponent*>(GetManager()->GetSteelComponent()))
            if (TCaBaseParameterizeShape* section = component->GetParameterizeShape())
                section->MarkAllParamsChanged(true);
        hoop->SetNeedReCalc(true);
        GetManager()->SetHoopsChanged(true);
    }
    Commit(false);
    // Reset follows the last use of the hoop, because DoReset hides the box and drops both hoop
    // pointers.
    Reset();
    return true;
}

bool TCaHoopSteelEndFlexCommand::DoStart()
{
    const bool result = TCaBaseDisposeSteelCommand::DoStart();
    if (GetManager())
        GetManager()->DeselectAll();
    return result;
}

bool TCaHoopSteelEndFlexCommand::DoReset()
{
    const bool result = TCaBaseDisposeSteelCommand::DoReset();
    if (GetEditor())
        GetEditor()->HideParamBox();
    Hoop = nullptr;
    LastHoop = nullptr;
    return result;
}

bool TCaHoopSteelEndFlexCommand::DoFinish()
{
    const bool result = TCaBaseDisposeSteelCommand::DoFinish();
    if (GetManager())
        GetManager()->SetShowSteelLines(false);
    Hoop = nullptr;
    LastHoop = nullptr;
    return result;
}
