/*
 * Draws an arc hoop from three picked bars, executing on the third pick. PickedNumbers and the
 * command points grow in parallel: the numbers identify the bars, and the points hold their
 * centres for the geometry test. When the third pick cannot be used, it is removed from both lists
 * and the first two stay, so another end bar can be chosen. Success, a reset and the end of the
 * command empty the numbers.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeHSByThreeCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaArcHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeHSByThreeCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeHSByThreeCommand>, {})

void TCaDisposeHSByThreeCommand::GetHint(std::string& Hint)
{
    // State 1 counts as no picks, so the prompt for the start bar appears whatever the point list
    // holds.
    switch (GetState() == 1 ? 0 : GetPoints().GetCount()) {
    case 1:
        Hint = "请指定弧形箍筋的第二点，按右键终止或ESC键取消";
        break;
    case 2:
        Hint = "请指定弧形箍筋的终点，按右键终止或ESC键取消";
        break;
    default:
        Hint = "请指定弧形箍筋起点，按右键终止或ESC键取消";
    }
}

void TCaDisposeHSByThreeCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    GPointF centre;
    const TCaCustomSteelDigitizerShape* bar = LongBarAt(false, Point.X, Point.Y, centre);
    if (!bar)
        return;
    const std::string number = std::to_string(bar->GetSIX());
    if (std::find(PickedNumbers.begin(), PickedNumbers.end(), number) != PickedNumbers.end())
        return;
    // The number goes in before the point, because adding the third point runs DoPointAdded and
    // DoExecute, which expect three numbers.
    PickedNumbers.push_back(number);
    // The pixel is where the mouse was, but the image position is the bar's centre. The arc is
    // thus tested through the bar centres, however far off centre the click was.
    AddPoint(0, X, Y, {centre.X, centre.Y});
}

void TCaDisposeHSByThreeCommand::DropThirdPick()
{
    TCaCommandPointList& points = GetPoints();
    // Each list is checked on its own, so a call with fewer than three entries changes nothing.
    if (points.GetCount() == 3)
        points.Delete(2);
    if (PickedNumbers.size() == 3)
        PickedNumbers.pop_back();
}

void TCaDisposeHSByThreeCommand::DoPointAdded()
{
    TCaBaseDisposeSteelCommand::DoPointAdded();
    TCaCommandPointList& points = GetPoints();
    if (points.GetCount() != 3)
        return;
    double x = 0;
    double y = 0;
    const auto at = [&points](int Index) { return points.GetPoint(Index); };
    // This is used as a test only: without a circumcentre the three points lie on a line and no
    // arc exists. The computed centre is not kept.
    if (GetCircumcenter(at(0)->ImageX, at(0)->ImageY, at(1)->ImageX, at(1)->ImageY, at(2)->ImageX, at(2)->ImageY, x,
                        y))
        Execute();
    else
        DropThirdPick();
}

bool TCaDisposeHSByThreeCommand::HasSameArcHoop() const
{
    TCaHoopSteelList& hoops = GetManager()->GetHoops();
    for (int i = 0; i < hoops.GetCount(); ++i) {
        const auto* graphic = dynamic_cast<TCaArcHoopSteelShape*>(hoops.GetSteelShape(i)->GetShapeGraphic());
        const auto* data = graphic ? graphic->ExtendDataAs<TCaArcHoopSteelExtendShapeData>() : nullptr;
        // The order counts here: picks 3, 2, 1 are not the same as a hoop 1, 2, 3. The caller must
        // have made sure that there are three numbers.
        if (data && std::to_string(data->GetStartBar()) == PickedNumbers[0]
            && std::to_string(data->GetArcBar()) == PickedNumbers[1]
            && std::to_string(data->GetEndBar()) == PickedNumbers[2])
            return true;
    }
    return false;
}

bool TCaDisposeHSByThreeCommand::DoExecute()
{
    if (!GetManager() || PickedNumbers.size() != 3)
        return false;
    if (HasSameArcHoop()) {
        Refuse("箍筋重合，请重新绘制！");
        DropThirdPick();
        return false;
    }
    {
        // Section steel is edited outside the undo history.
        TCaNonUndoableScope steelEdit;
        const auto number = [this](int Index) { return static_cast<std::int32_t>(std::stol(PickedNumbers[Index])); };
        // The builder takes start, end and then the bar on the arc, unlike the picking order.
        // Picks 4, 7, 9 are passed as 4, 9, 7.
        if (TCaCustomSteelDigitizerShape* hoop = GetManager()->AddShape(TCaSteelShapeBuilder::CreateArcHoop(
                number(0), number(2), number(1), Diameter, Grade, DenseSpacing, NormalSpacing)))
            hoop->Recalculate();
    }
    PickedNumbers.clear();
    GetPoints().Clear();
    Commit(true);
    SetState(1);
    return true;
}

void TCaDisposeHSByThreeCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (!RightClick(Button, X, Y))
        return;
    // With one or two picks the right click drops them all; DoReset clears the numbers along with
    // the points.
    if (GetPoints().GetCount() == 0)
        FinishFromPanel();
    else
        Reset();
}

bool TCaDisposeHSByThreeCommand::DoReset()
{
    const bool result = TCaBaseDisposeSteelCommand::DoReset();
    PickedNumbers.clear();
    return result;
}

bool TCaDisposeHSByThreeCommand::DoFinish()
{
    const bool result = TCaBaseDisposeSteelCommand::DoFinish();
    PickedNumbers.clear();
    return result;
}

void TCaDisposeHSByThreeCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    const std::vector<GPointF> picked = PickedPixels();
    // After two picks the cursor stands in for the end bar, and the arc runs from the first pick
    // through the second to it.
    if (picked.size() == 1)
        kvld::DrawDashedSteelBand(Buffer, picked[0].X, picked[0].Y, X, Y);
    else if (picked.size() == 2)
        kvld::DrawDashedArc(Buffer, picked[0].X, picked[0].Y, picked[1].X, picked[1].Y, X, Y);
}
