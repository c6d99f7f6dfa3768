/*
 * Turns the deductions found for a drawn shape into bill and quota lines, working on the result
 * lists of each floor instance. CalcShape walks the instances of the shape's sheet component; for
 * each one it first turns the scratch pad records into lines, then makes sure the elevations are
 * current, and last lets CollectLines look for further lines from wall sections, crossing shapes
 * and holes. The two list pointers come from the instance, so nothing is kept here between calls.
 * A result other than 0 from a line builder in the crossing-shape loop travels up and stops the
 * walk.
 */
#include "BusiModel/Rules/unCaRuleResultCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaRuleResultCalc, TObject, nullptr, {})

namespace {

constexpr std::string_view kBillGroup = "清单工程量";
constexpr std::string_view kBillEntity = "清单实体";

} // namespace

int TCaRuleResultCalc::CalcShape(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* sheet = shape ? AsIntf<kvld::IMediatorSheetComponent>(shape->GetPrjComponent()) : nullptr;
    if (!sheet)
        return 0;
    for (int i = 0; i < sheet->GetFloorComponentCount(); ++i) {
        TObject* instance = sheet->GetFloorComponent(i);
        auto* component = AsIntf<kvld::IDeductionComponent>(instance);
        if (!component || component->GetFloorNo().empty())
            continue;
        // Runs before the elevation check, so the records become lines even when this instance
        // then ends the pass.
        DrainScratchpad(instance);
        double top = 0;
        double bottom = 0;
        bool stale = false;
        // The elevations are calculated first when they are stale.
        bool above = component->GetTopBottomElevation(top, bottom, stale);
        if (stale) {
            if (auto* build = AsIntf<kvld::IRuleBuildComponent>(instance))
                build->CalculateAllParams();
            // Asked again because the first answer came from stale parameters; the flag as it
            // stands after this call decides between 1 and 0 below.
            above = component->GetTopBottomElevation(top, bottom, stale);
        }
        // Leaves the whole pass, not just this instance: if the second of three floors fails here,
        // the third is neither drained nor collected.
        if (!above)
            return stale ? 1 : 0;
        if (const int result = CollectLines(Shape, instance); result != 0)
            return result;
    }
    return 0;
}

namespace {

// The instance of the other shape's component that meets the instance on its
// floor: a foundation beam meets a pillar drawn only for floor 1 there.
TObject* NeighbourInstance(kvld::IRuleLineComponent& Instance, std::string_view FloorNo, kvld::IDeductionShape& Other)
{
    auto* component = AsIntf<kvld::IDeductionPrjComponent>(Other.GetPrjComponent());
    if (!component)
        return nullptr;
    // The host's own floor is tried first; the fallback to "1" is only for a foundation beam
    // against a concrete pillar.
    TObject* other = component->FindFloorComponentByNo(FloorNo);
    if (!other && Instance.GetCompSubClass() == "基础梁" && component->GetCompSubClass() == "砼柱")
        other = component->FindFloorComponentByNo("1");
    return other;
}

bool OnSheetWithAxisNet(kvld::IDeductionShape& Shape)
{
    auto* sheet = AsIntf<kvld::IDeductionSheet>(Shape.GetBluePrintObject());
    return sheet && sheet->HasAxisNet();
}

} // namespace

int TCaRuleResultCalc::CollectLines(TObject* Shape, TObject* Instance)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* line = AsIntf<kvld::IRuleLineComponent>(Instance);
    auto* build = AsIntf<kvld::IRuleBuildComponent>(Instance);
    auto* results = AsIntf<kvld::IRuleResultComponent>(Instance);
    auto* groups = AsIntf<kvld::IMediatorComponent>(Instance);
    auto* floor = AsIntf<kvld::IDeductionComponent>(Instance);
    // The pointers are views of one instance; if one is missing the answer is 0, which lets
    // CalcShape go on to the next floor.
    if (!shape || !line || !build || !results || !groups || !floor)
        return 0;
    const std::string sub = line->GetCompSubClass();
    const bool brickWall = sub == "砖墙" || sub == "填充墙";
    const std::string floorNo = floor->GetFloorNo();
    for (const std::string& name : build->GetQuantityParamNames()) {
        const std::string group = groups->GetParamGroup(name);
        // The parameter group picks the list; a quantity in neither group gets no lines.
        TCaBaseRuleResultList* list = group == "定额工程量"   ? results->GetDERuleResultList()
                                      : group == kBillGroup ? results->GetQDRuleResultList()
                                                            : nullptr;
        if (!list)
            continue;
        // A brick wall finds its neighbours through its sections, so the crossing shapes and the
        // hole lines below are left out for it.
        if (brickWall) {
            list->AddBrickWallLines(Instance, name);
            continue;
        }
        for (int i = 0; i < shape->GetIntersectShapeCount(); ++i) {
            TObject* otherShape = shape->GetIntersectShape(i);
            auto* other = AsIntf<kvld::IDeductionShape>(otherShape);
            if (!other || otherShape == Shape || !other->GetIsAdded() || !OnSheetWithAxisNet(*other))
                continue;
            TObject* neighbour = NeighbourInstance(*line, floorNo, *other);
            if (!neighbour)
                continue;
            // The builders form a chain: 0 means either "does not apply" or "done", so the next
            // one is tried; another value skips the rest and ends the pass.
            int result = list->AddOpeningLine(Instance, neighbour, Shape, otherShape, name);
            if (result == 0)
                result = list->AddRingBeamLines(Instance, neighbour, name);
            if (result == 0)
                result = list->AddCopingLines(Instance, neighbour, name);
            if (result == 0)
                result = list->AddFoundationBeamDigLines(Instance, neighbour, name);
            if (result != 0)
                return result;
        }
        list->AddSlabHoleLines(name);
    }
    return 0;
}

void TCaRuleResultCalc::DrainScratchpad(TObject* Component)
{
    auto* component = AsIntf<kvld::IDeductionComponent>(Component);
    TCaDeductItemScratchpad* scratchpad = component ? component->GetDeductScratchpad() : nullptr;
    // Leaving here keeps the records in place, since nothing could receive their lines.
    if (!scratchpad || !AsIntf<kvld::IRuleResultComponent>(Component))
        return;
    for (int i = 0; i < scratchpad->GetCount(); ++i)
        if (const TCaDeductItemScratchpadItem* entry = scratchpad->EntryAt(i))
            AddScratchpadLine(Component, *entry);
    // Emptied only after the loop has read the entries; otherwise a second pass would make the
    // same lines again. Records that gave no line go too.
    scratchpad->Clear();
}

void TCaRuleResultCalc::AddScratchpadLine(TObject* Component, const TCaDeductItemScratchpadItem& Entry)
{
    auto* lines = AsIntf<kvld::IRuleLineComponent>(Component);
    auto* results = AsIntf<kvld::IRuleResultComponent>(Component);
    if (!lines || !results)
        return;
    const bool bill2013 = Entry.GetParamGroup() == kBillGroup && kvld::SameText(lines->GetQDYear(), "2013");
    TObject* other = results->FindProjectObject(Entry.GetNeighbourIDPath());
    if (!other)
        return;
    const std::string name = Entry.GetParamName();
    // A record "清单模板" of the bill group goes to the bill list under 2013 and to the quota list
    // under 2008.
    const bool toBill = bill2013 || name == kBillEntity;
    // The bill list makes bill lines, the quota list quota lines.
    TCaBaseRuleResultList* list = toBill ? results->GetQDRuleResultList() : results->GetDERuleResultList();
    if (!list)
        return;
    std::unique_ptr<TCaRuleItem> item = list->CreateItem();
    // Only a sign of 1 adds; every other value is passed on as a deduction.
    const bool add = Entry.GetSign() == 1;
    int result = 0;
    // Matched by substring and in this order, so "定额超高模板" is filled as formwork. A name that fits
    // no branch leaves without a line, and the item is destroyed with its pointer.
    if (name.find("模板") != std::string::npos)
        result = item->FillFormworkLine(Component, other, add, name, Entry.GetValue2(), Entry.GetValue1());
    else if (name.find("脚手架") != std::string::npos)
        result = item->FillScaffoldLine(Component, other, add, name, Entry.GetValue2());
    else if (kvld::SameText(name, kBillEntity) || kvld::SameText(name, "定额实体"))
        result = item->FillPositionQtyLine(Component, other, name, Entry.GetValue2(), Entry.GetValue1());
    else
        return;
    if (result != 0 || item->GetDeductionResult() == "0")
        return;
    item->SetIsSelected(true);
    // Until here the item belongs to this function, so each early return frees it; release hands
    // it to the list.
    list->AddItem(item.release());
}
