#include "BusiModel/Rules/unCaRuleResultCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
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
        DrainScratchpad(instance);
        double top = 0;
        double bottom = 0;
        bool stale = false;
        if (!component->GetTopBottomElevation(top, bottom, stale))
            return stale ? 1 : 0;
    }
    return 0;
}

void TCaRuleResultCalc::DrainScratchpad(TObject* Component)
{
    auto* component = AsIntf<kvld::IDeductionComponent>(Component);
    TCaDeductItemScratchpad* scratchpad = component ? component->GetDeductScratchpad() : nullptr;
    if (!scratchpad || !AsIntf<kvld::IRuleResultComponent>(Component))
        return;
    for (int i = 0; i < scratchpad->GetCount(); ++i)
        if (const TCaDeductItemScratchpadItem* entry = scratchpad->EntryAt(i))
            AddScratchpadLine(Component, *entry);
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
    const bool toBill = bill2013 || name == kBillEntity;
    // The bill list makes bill lines, the quota list quota lines.
    TCaBaseRuleResultList* list = toBill ? results->GetQDRuleResultList() : results->GetDERuleResultList();
    if (!list)
        return;
    std::unique_ptr<TCaRuleItem> item = list->CreateItem();
    const bool add = Entry.GetSign() == 1;
    int result = 0;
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
    list->AddItem(item.release());
}
