/*
 * Fits pillars to the foundations below them in two ways: ExtendAll rewrites the bottom elevation
 * of each collected pillar, while ExtendOne leaves the elevation alone and writes a height
 * deduction. Both first fill FFloors, then search with FoundationsUnder and let PickFoundation
 * settle on one component. They differ in reporting too: ExtendAll recalculates the project and
 * shows a count, ExtendOne just sends a change notification.
 */
#include "BusiModel/Commands/Generation/unCaAutoExtendPillar.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

using kvld::FirstSectionShape;
using kvld::FloorParam;
using kvld::IsOneOf;
using kvld::ParamNumber;

TCaAutoExtendPillar::TCaAutoExtendPillar(TCaProject* Project) : FProject(Project) {}

// A sub-class must also be in the list FoundationsUnder passes before its priority here can matter
// to a pillar.
int TCaAutoExtendPillar::FoundationPriority(const std::string& SubClass)
{
    if (IsOneOf(SubClass, {"独立基础", "满堂基础", "设备基础", "桩承台"}))
        return 3;
    if (IsOneOf(SubClass, {"砼条基", "砖石条基", "基础梁"}))
        return 2;
    if (SubClass == "筏板")
        return 1;
    return -1;
}

std::vector<TCaBluePrintComponent*> TCaAutoExtendPillar::FoundationsUnder(const TArrayGPointF& Points) const
{
    std::vector<TCaBluePrintComponent*> candidates;
    // The shape of the hit is dropped: unlike for brick walls, direction plays no part in the
    // choice.
    for (const kvld::TFoundationHit& hit : kvld::FoundationsUnder(
             FFloors.FFoundationSheets, Points, {"独立基础", "基础梁", "桩承台", "筏板", "砼条基", "砖石条基"}))
        candidates.push_back(hit.FComponent);
    return candidates;
}

TCaBluePrintComponent* TCaAutoExtendPillar::PickFoundation(const std::vector<TCaBluePrintComponent*>& Candidates)
{
    TCaBluePrintComponent* best = nullptr;
    int bestPriority = 0;
    for (TCaBluePrintComponent* candidate : Candidates) {
        const int priority = FoundationPriority(candidate->GetCompSubClass());
        // The first candidate enters whatever its priority; later ones must be strictly higher, so
        // ties keep the earlier. Priorities 1, 3, 3 yield the second candidate.
        if (!best || priority > bestPriority) {
            best = candidate;
            bestPriority = priority;
        }
    }
    return best;
}

void TCaAutoExtendPillar::CollectPillars()
{
    // Holds the shapes of the latest ExtendAll; without clearing, a repeated run would list
    // pillars twice.
    FPillars.clear();
    for (TCaBluePrint* sheet : FFloors.FUpperSheets)
        for (TCaBluePrintComponent* component : kvld::SheetComponents(*sheet))
            if (IsOneOf(component->GetCompSubClass(), {"砼柱", "端柱", "暗柱"}))
                if (TCaDigitizerShape* shape = FirstSectionShape(*component))
                    FPillars.push_back(shape);
}

void TCaAutoExtendPillar::ExtendPillar(TCaDigitizerShape& Pillar)
{
    auto* pillar = dynamic_cast<TCaBluePrintComponent*>(Pillar.GetPrjComponent());
    if (!pillar)
        return;
    if (TCaBluePrintComponent* foundation = PickFoundation(FoundationsUnder(kvld::ShapeVertices(Pillar)))) {
        TCaCompParam* bottom = FloorParam(*pillar, FFloors.FUpperFloorNo, "底标高");
        TCaCompParam* top = FloorParam(*foundation, FFloors.FFoundationFloorNo, "顶标高");
        // Any difference is written, so a bottom can move up as well as down. A pillar already
        // level with the foundation is neither counted nor notified.
        if (bottom && top && ParamNumber(*bottom) != ParamNumber(*top)) {
            bottom->SetAdjTag("");
            bottom->SetParamExpr(kvld::FloatToStr(ParamNumber(*top)));
            ++FChangedCount;
            SendParamChangeNotify(bottom, bottom->GetChangeKind());
        }
    }
    // Outside the foundation test on purpose of order: the floor's parameters are recalculated for
    // pillars without a foundation or a change as well, and after the new bottom is set.
    if (TCaComponent* floorComponent = pillar->FindFloorComponentByNo(FFloors.FUpperFloorNo))
        floorComponent->GetParamList()->CalculateAll();
}

void TCaAutoExtendPillar::ExtendAll(TCaImageMediator* Mediator)
{
    if (!FProject || !Mediator)
        return;
    FChangedCount = 0;
    if (!FFloors.CollectOrRefuse(*FProject, "不能生成底层柱！"))
        return;
    CollectPillars();
    for (TCaDigitizerShape* pillar : FPillars)
        ExtendPillar(*pillar);
    // One recalculation after the loop covers all pillars, so it also runs when none changed.
    FProject->DoCalculate();
    FProject->NotifyObservers(nullptr);
    kvld::ShowInformation(FFloors.FUpperFloorNo + "层中" + std::to_string(FChangedCount) + "个柱延伸至基础构件！");
}

// Every early return leaves the deduction as it was and shows no message here.
void TCaAutoExtendPillar::ExtendOne(TCaBluePrintComponent* Component)
{
    if (!FProject || !Component || !FFloors.Collect(*FProject) || FFloors.FFoundationSheets.empty())
        return;
    // The pillar has to lie on one of the upper storey's sheets; an ID path that leads to
    // something other than a sheet fails the cast and ends here too.
    auto* sheet = dynamic_cast<TCaBluePrint*>(FProject->FindByIDPath(Component->GetBluePrintIDPath()));
    if (!sheet || std::find(FFloors.FUpperSheets.begin(), FFloors.FUpperSheets.end(), sheet) == FFloors.FUpperSheets.end())
        return;
    TCaDigitizerShape* shape = FirstSectionShape(*Component);
    TCaCompParam* deduction = FloorParam(*Component, FFloors.FUpperFloorNo, "柱高扣减值");
    if (!shape || !deduction)
        return;
    TArrayGPointF points = kvld::ShapeVertices(*shape);
    // Adds the centre of the bounding box, so a foundation under the middle but under no vertex is
    // found. Corners (0,0), (400,0), (400,600), (0,600) add (200,300). An empty outline is skipped
    // because the extremes would be end iterators. The centre is worked out before push_back can
    // move the storage those iterators point into.
    if (!points.empty()) {
        const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
        const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
        points.push_back({(minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2});
    }
    TCaBluePrintComponent* foundation = PickFoundation(FoundationsUnder(points));
    // Three outcomes: no foundation resets the deduction to 0, a foundation beam leaves it
    // unchanged, and any other kind derives it from the two elevations.
    if (!foundation) {
        deduction->SetParamExpr("0");
    } else if (foundation->GetCompSubClass() == "基础梁") {
        return;
    } else {
        TCaCompParam* bottom = FloorParam(*Component, FFloors.FUpperFloorNo, "底标高");
        TCaCompParam* top = FloorParam(*foundation, FFloors.FFoundationFloorNo, "顶标高");
        // Goes on just when the pillar starts below the foundation top, which keeps the deduction
        // positive.
        if (!bottom || !top || !(ParamNumber(*bottom) < ParamNumber(*top)))
            return;
        // Elevations are a thousand times finer than the deduction: bottom -1500 and top -1000
        // give 500 / 1000 = 0.5.
        deduction->SetParamExpr(kvld::FloatToStr((ParamNumber(*top) - ParamNumber(*bottom)) / 1000));
    }
    // Suppression drops the message alone; the new deduction has already been written.
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        SendParamChangeNotify(deduction, deduction->GetChangeKind());
}
