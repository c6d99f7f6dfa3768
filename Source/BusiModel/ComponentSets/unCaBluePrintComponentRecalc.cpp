// What the recalculation of neighbours asks of a sheet component: its pending
// change kinds, its flags, the geometry re-derived after a change, and its
// floor instances with their elevations.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBuildingStoreysIntf.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include <exception>
#include <vector>

namespace {

// Floor texts of the user's own making may be no range at all.
bool RangesOverlap(std::string_view A, std::string_view B)
{
    try {
        return FloorRangesOverlap(A, B);
    } catch (const std::exception&) {
        // A text that cannot be read as a range overlaps nothing, so a search over several
        // components, as in FindFloorInstance, goes on to the next one instead of ending in an
        // exception.
        return false;
    }
}

// Same rule as RangesOverlap: an unreadable text on either side counts as not contained.
bool RangeContains(std::string_view Range, std::string_view Floor)
{
    try {
        return FloorRangeContains(Range, Floor);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool TCaBluePrintComponent::HasPendingChangeKind(std::uint8_t Kind)
{
    // The bound is tested first, so a kind at or above kChangeKinds answers false and never
    // reaches test().
    return Kind < kChangeKinds && FHandledChangeKinds.test(Kind);
}

// Recalculates from the sheet component outwards: its own section shape, then the span copies,
// then the parameters of the floor components. The shape and the span list are both optional, and
// the list is only looked up here, not created.
void TCaBluePrintComponent::RecalcForRebuild()
{
    if (TCaBaseParameterizeShape* shape = GetParameterizeShape())
        shape->Calculate();
    if (TCaSpanParameterizeShapeList* spans = FindSpanShapeList())
        spans->Calculate();
    for (TCaComponent* component : GetFloorComponents())
        component->CalculateParamsOnly();
}

// Works on the first section only. Without a section or a drawn shape nothing happens, and the
// hosted pillars are left alone too.
void TCaBluePrintComponent::RegenerateShape(bool Flag)
{
    TCaSectionShape* first = FSectionShapes ? FSectionShapes->Items(0) : nullptr;
    TCaDigitizerShape* drawn = first ? first->GetDrawnShape() : nullptr;
    if (!drawn)
        return;
    first->RebuildDrawnPoints(Flag);
    // The construct pillars set on it follow their host.
    std::vector<ICaRecalcComponent*> hosted;
    // The intersect list also holds shapes that merely cross this one, so the host is compared as
    // well as the sub class. The test against this keeps the component from calling itself again.
    TCaIntersectShapeList* list = drawn->GetIntersectShapes();
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaDigitizerShape* other = list->GetShape(i);
        if (other && other->GetHostShape() == drawn && other->GetCompSubClass() == "构造柱")
            if (auto* component = dynamic_cast<ICaRecalcComponent*>(other->GetPrjComponent());
                component && component != this)
                hosted.push_back(component);
    }
    // The calls wait until the walk over the intersect list is done, so whatever a regeneration
    // does to that list cannot disturb the loop.
    for (ICaRecalcComponent* component : hosted)
        component->RegenerateShape(Flag);
}

// The floor's number may be a range, so the storeys at index 0 and 1 are each tested for lying in
// it, not compared for equality. A building with fewer than two storeys answers false, even for
// its only storey.
bool TCaBluePrintComponent::IsOnFirstTwoStoreys()
{
    auto* storeys = dynamic_cast<ICaBuildingStoreys*>(GetRoot());
    TCaBaseFloor* floor = GetFloor();
    if (!storeys || !floor || storeys->GetStoreyCount() < 2)
        return false;
    const std::string range = floor->GetFloorNo();
    if (range.empty())
        return false;
    for (int i = 0; i < 2; ++i)
        if (const std::string storey = storeys->GetStoreyFloorNo(i); !storey.empty() && RangeContains(range, storey))
            return true;
    return false;
}

void TCaBluePrintComponent::SetCompCalculated(bool Value)
{
    if (Value == GetIsCalculated())
        return;
    // Only the step from calculated to not calculated is announced, and before the flag changes,
    // so receivers still see the old state. The message points at a local TCalcInfo, which is
    // valid only until this block ends.
    if (!Value) {
        TCalcInfo info{nullptr, this, cdDownward, {}};
        TMessage message{CM_CHANGE, kKindStaleDeductions, &info, 0};
        NotifyChangedDown(message);
    }
    SetIsCalculated(Value);
}

// Returns false and leaves all three outputs untouched when the index has no component.
bool TCaBluePrintComponent::GetFloorInstance(int Index, std::string& FloorNo, double& Top, double& Bottom)
{
    TCaComponent* component = GetFloorComponent(Index);
    if (!component)
        return false;
    FloorNo = component->GetFloorNo();
    bool stale = false;
    // Zeroed beforehand so that both have a defined value even if the elevation call sets neither;
    // its stale flag is not passed on to the caller.
    Top = 0;
    Bottom = 0;
    component->GetTopBottomElevation(Top, Bottom, stale);
    return true;
}

TObject* TCaBluePrintComponent::GetFloorInstanceSteel(int Index)
{
    TCaComponent* component = GetFloorComponent(Index);
    ICaComponentSteel* steel = component ? component->GetCaSteel() : nullptr;
    return steel ? steel->GetSteelItem() : nullptr;
}

// Gives the position of the first overlapping component in the order of GetFloorComponents, or -1.
// Later overlaps are not reported, so that order decides when a range touches several floors.
int TCaBluePrintComponent::FindFloorInstance(std::string_view FloorNo)
{
    const std::vector<TCaComponent*> components = GetFloorComponents();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (RangesOverlap(components[i]->GetFloorNo(), FloorNo))
            return static_cast<int>(i);
    return -1;
}

TCaComponent* TCaBluePrintComponent::FindFloorComponentOverlapping(std::string_view FloorText)
{
    const int index = FindFloorInstance(FloorText);
    return index < 0 ? nullptr : GetFloorComponent(index);
}
