/*
 * Builds a rectangular hoop as soon as two different long bars have been picked. The second pick
 * leads through DoPointAdded to DoExecute, so no confirming click is needed. PickedNumbers carries
 * the pair into DoExecute, while the command points drive the prompt, the preview and the meaning
 * of a right click. Both are emptied after each attempt, and the tool is then ready for another
 * hoop.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeHSByRectCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeHSByRectCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeHSByRectCommand>, {})

TCaDisposeHSByRectCommand::TCaDisposeHSByRectCommand() { SteelInfo = "A10@100/200"; }

void TCaDisposeHSByRectCommand::GetHint(std::string& Hint)
{
    Hint = GetState() == 2 ? "请指定对角点所在纵筋，按右键终止或ESC键取消"
                           : "请指定第一个角点所在纵筋，按右键终止或ESC键取消";
}

void TCaDisposeHSByRectCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    // The bar is looked up first without recording a pick, so that a second click on the same bar
    // can be ignored. A rectangle needs two different corners.
    const TCaCustomSteelDigitizerShape* bar = GetManager()->LongBarAt(false, Point.X, Point.Y);
    if (!bar)
        return;
    const std::string number = std::to_string(bar->GetSIX());
    if (std::find(PickedNumbers.begin(), PickedNumbers.end(), number) != PickedNumbers.end())
        return;
    // The number has to be stored before PickLongBar. Adding the second point triggers
    // DoPointAdded, which executes at once and reads both numbers.
    PickedNumbers.push_back(number);
    PickLongBar(false, Point.X, Point.Y);
}

void TCaDisposeHSByRectCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (!RightClick(Button, X, Y))
        return;
    // A hoop is drawn on its second pick, so one point is the half-picked state. Without any point
    // the right click ends the tool.
    if (GetPoints().GetCount() == 1) {
        Reset();
        if (GetManager())
            GetManager()->DeselectAll();
        PickedNumbers.clear();
        SetState(1);
        return;
    }
    FinishFromPanel();
}

void TCaDisposeHSByRectCommand::DoPointAdded()
{
    TCaBaseDisposeSteelCommand::DoPointAdded();
    if (GetPoints().GetCount() < 2)
        return;
    // DoExecute clears the numbers whether the hoop is added or refused, and the reset below drops
    // the points to match.
    Execute();
    // The next pick starts a new hoop.
    Reset();
    SetState(1);
}

bool TCaDisposeHSByRectCommand::HasHoopOn(std::int32_t First, std::int32_t Second) const
{
    TCaHoopSteelList& hoops = GetManager()->GetHoops();
    for (int i = 0; i < hoops.GetCount(); ++i) {
        const auto* graphic = dynamic_cast<TCaRectangleHoopSteelShape*>(hoops.GetSteelShape(i)->GetShapeGraphic());
        const auto* data = graphic ? graphic->ExtendDataAs<TCaRectangleHoopSteelExtendShapeData>() : nullptr;
        // Opposite corners have no order, so a hoop on bars 5 and 9 also blocks the pair 9 and 5.
        if (data
            && ((data->GetStartBar() == First && data->GetEndBar() == Second)
                || (data->GetStartBar() == Second && data->GetEndBar() == First)))
            return true;
    }
    return false;
}

bool TCaDisposeHSByRectCommand::DoExecute()
{
    if (!GetManager() || PickedNumbers.size() < 2)
        return true;
    // The strings were made from bar numbers with std::to_string, so they convert back without a
    // parse error.
    const std::int32_t first = std::stoi(PickedNumbers[0]);
    const std::int32_t second = std::stoi(PickedNumbers[1]);
    bool added = false;
    if (HasHoopOn(first, second)) {
        Refuse("箍筋重合，请重新绘制！");
    } else {
        // Section steel is edited outside the undo history.
        TCaNonUndoableScope steelEdit;
        TCaCustomSteelDigitizerShape* hoop = GetManager()->AddShape(TCaSteelShapeBuilder::CreateRectangleHoop(
            first, second, Diameter, Grade, DenseSpacing, NormalSpacing));
        if (hoop)
            hoop->SetCornerHoop(GetManager()->AreFormalCornerBars(PickedNumbers));
        Commit(true);
        added = true;
    }
    // The clear waits until here because the corner test above still reads the pair.
    PickedNumbers.clear();
    return added;
}

bool TCaDisposeHSByRectCommand::DoFinish()
{
    // A half-picked pair must not survive into the next use of the command.
    PickedNumbers.clear();
    return TCaBaseDisposeSteelCommand::DoFinish();
}

void TCaDisposeHSByRectCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    const std::vector<GPointF> picked = PickedPixels();
    if (picked.size() >= 2) {
        kvld::DrawDashedSteelBand(Buffer, picked[0].X, picked[0].Y, picked[1].X, picked[1].Y, kvld::kDashWhite);
    } else if (picked.size() == 1) {
        // The first pick and the cursor are opposite corners. With the pick at (10,20) and the
        // cursor at (60,50), the bands run through (60,20), (60,50) and (10,50) back to (10,20).
        const double x = picked[0].X;
        const double y = picked[0].Y;
        kvld::DrawDashedSteelBand(Buffer, x, y, X, y);
        kvld::DrawDashedSteelBand(Buffer, X, y, X, Y);
        kvld::DrawDashedSteelBand(Buffer, X, Y, x, Y);
        kvld::DrawDashedSteelBand(Buffer, x, Y, x, y);
    }
}
