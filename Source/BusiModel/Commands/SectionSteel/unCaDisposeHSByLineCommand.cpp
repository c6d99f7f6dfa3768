/*
 * Collects long bars by left clicks and turns the sequence into one hoop on a right release.
 * MouseDown stores each bar's number next to the point recorded for the pick, MouseUp decides from
 * the number of points, and DoExecute checks for a duplicate before adding the shape.
 * PickedNumbers is the hoop's definition, while the points serve the prompt and the rubber band,
 * so both must be emptied together.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeHSByLineCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeHSByLineCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeHSByLineCommand>, {})

namespace {
// More than three corners of a rectangle make the hoop a corner hoop.
constexpr int kCornerHoopCorners = 3;
} // namespace

TCaDisposeHSByLineCommand::TCaDisposeHSByLineCommand() { SteelInfo = "A10@100/200"; }

void TCaDisposeHSByLineCommand::GetHint(std::string& Hint)
{
    Hint = GetState() == 2 ? "请指定下一个点所在纵筋，按右键终止或ESC键取消"
                           : "请指定第一个角点所在纵筋，按右键终止或ESC键取消";
}

void TCaDisposeHSByLineCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint Point)
{
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    // No check for repeats is made, because a path may return to a bar it has passed, for example
    // 1, 2, 3, 1 for a closed one.
    if (const TCaCustomSteelDigitizerShape* bar = PickLongBar(false, Point.X, Point.Y))
        PickedNumbers.push_back(std::to_string(bar->GetSIX()));
}

void TCaDisposeHSByLineCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    const int picked = GetPoints().GetCount();
    if (picked == 0) {
        FinishFromPanel();
        return;
    }
    if (picked >= 2)
        Execute();
    // This runs after a drawn hoop, a refused one and a single pick alike, so the next pick starts
    // a new sequence.
    PickedNumbers.clear();
    Reset();
    SetState(1);
}

bool TCaDisposeHSByLineCommand::HasSameLineHoop() const
{
    TCaHoopSteelList& hoops = GetManager()->GetHoops();
    for (int i = 0; i < hoops.GetCount(); ++i) {
        const auto* graphic = dynamic_cast<TCaLineHoopSteelShape*>(hoops.GetSteelShape(i)->GetShapeGraphic());
        const auto* data = graphic ? graphic->ExtendDataAs<TCaLineHoopSteelExtendShapeData>() : nullptr;
        if (!data)
            continue;
        const std::vector<std::string> numbers = data->GetBarNumbers();
        // The sizes are compared first because std::equal reads as many picks as the hoop has
        // numbers. Picks 3, 2, 1 match a hoop 1, 2, 3 through the reversed range, but 2, 3, 1 does
        // not match.
        if (numbers.size() == PickedNumbers.size()
            && (std::equal(numbers.begin(), numbers.end(), PickedNumbers.begin())
                || std::equal(numbers.rbegin(), numbers.rend(), PickedNumbers.begin())))
            return true;
    }
    return false;
}

bool TCaDisposeHSByLineCommand::DoExecute()
{
    if (!GetManager() || PickedNumbers.size() < 2)
        return true;
    bool added = false;
    if (HasSameLineHoop()) {
        Refuse("箍筋重合，请重新绘制！");
    } else {
        // Section steel is edited outside the undo history.
        TCaNonUndoableScope steelEdit;
        TCaSteelShapeManager& manager = *GetManager();
        TCaCustomSteelDigitizerShape* hoop = manager.AddShape(
            TCaSteelShapeBuilder::CreateLineHoop(PickedNumbers, Grade, Diameter, DenseSpacing, NormalSpacing));
        // Each pick is tested on its own and a repeated bar counts again. Four picks on formal
        // corner bars give 4 > 3 and make a corner hoop, while three do not.
        const auto corners = std::count_if(PickedNumbers.begin(), PickedNumbers.end(),
                                           [&manager](const std::string& Number) {
                                               return manager.AreFormalCornerBars({Number});
                                           });
        if (hoop)
            hoop->SetCornerHoop(corners > kCornerHoopCorners);
        Commit(true);
        added = true;
    }
    PickedNumbers.clear();
    return added;
}

void TCaDisposeHSByLineCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    std::vector<GPointF> picked = PickedPixels();
    if (picked.empty())
        return;
    // The cursor becomes a temporary last point, so even a single pick shows a band, and n picks
    // give n bands.
    picked.push_back({static_cast<double>(X), static_cast<double>(Y)});
    for (std::size_t i = 1; i < picked.size(); ++i)
        kvld::DrawDashedSteelBand(Buffer, picked[i - 1].X, picked[i - 1].Y, picked[i].X, picked[i].Y);
}
