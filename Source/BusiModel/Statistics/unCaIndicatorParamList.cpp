/*
 * Holds an indicator's parameters, fills them from the project's summaries and answers formulas
 * with the values. CalculateFrom zeroes the parameters, then adds up door or window, formwork,
 * concrete and steel quantities under fixed codes; GetVarValue and GetRuleText read those totals
 * back. Calculation and answers alike find a parameter through FindByCode, which makes the codes
 * the link between summaries, parameters and formulas.
 */
#include "BusiModel/Statistics/unCaIndicatorParamList.h"

#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaIndicatorParam.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaIndicatorParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaIndicatorParamList>, {})

TCaIndicatorParam* TCaIndicatorParamList::GetParam(int Index) const
{
    return dynamic_cast<TCaIndicatorParam*>(GetItem(Index));
}

TCaIndicatorParam* TCaIndicatorParamList::FindByCode(std::string_view Code) const
{
    // When two parameters share a code the later one is not reached, neither for adding a quantity
    // nor for answering a formula.
    for (int i = 0; i < GetCount(); ++i) {
        TCaIndicatorParam* param = GetParam(i);
        if (param && kvld::SameText(param->GetCode(), Code))
            return param;
    }
    return nullptr;
}

namespace {

// The names within one array must differ from one another, or a condition would be added once per
// match.
constexpr std::string_view kFormworkConds[] = {"定额模板", "砼墙定额模板", "墙柱定额模板", "定额垫层模板", "定额模板工程量"};
constexpr std::string_view kConcreteConds[] = {"定额实体", "定额实体工程量", "定额工程量"};

// The summary's quantities of its conditions named by Names (any case).
template <std::size_t N> double SumOfConds(TCaFartherCompSummary& Summary, const std::string_view (&Names)[N])
{
    // Names are compared whole, not as parts: conditions 定额模板 with 12 and 墙柱定额模板 with 8 give 20,
    // while a condition whose name merely contains one of the names adds nothing.
    double sum = 0;
    TCaCompSumCondList& conds = Summary.GetSumConds();
    for (int i = 0; i < conds.GetCount(); ++i)
        if (TCaCompSumCond* cond = conds.GetCond(i))
            for (const std::string_view name : Names)
                if (kvld::SameText(cond->GetName(), name))
                    sum += Summary.GetCondQtyValue(cond->GetName());
    return sum;
}

} // namespace

int TCaIndicatorParamList::CalculateFrom(TCaFartherCompSummaryList* FarSummaries, TCaSteelSummaryList* SteelSummaries,
                                         const TCaUnitExchanger* UnitTable)
{
    // Returns before the reset below, so the earlier values survive when a list is missing.
    if (!FarSummaries || !SteelSummaries)
        return 0;
    // The loops below only add, so without this reset a second calculation would pile onto the
    // first.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaIndicatorParam* param = GetParam(i))
            param->SetValue(0);
    // A quantity whose code has no parameter in the list is dropped; no parameter is created for
    // it.
    const auto add = [this](std::string_view Code, double Value) {
        if (TCaIndicatorParam* param = FindByCode(Code))
            param->SetValue(param->GetValue() + Value);
    };
    for (int i = 0; i < FarSummaries->GetCount(); ++i) {
        TCaFartherCompSummary* summary = FarSummaries->EntryAt(i);
        if (!summary)
            continue;
        // The test asks for the condition, not its quantity: a summary with 3 doors and 5 windows
        // adds 3, and one with a door condition of 0 and 5 windows adds 0.
        if (summary->GetSumConds().FindCondByName("清单门数量"))
            add("门窗", summary->GetCondQtyValue("清单门数量"));
        else if (summary->GetSumConds().FindCondByName("清单窗数量"))
            add("门窗", summary->GetCondQtyValue("清单窗数量"));
        add("模板", SumOfConds(*summary, kFormworkConds));
        if (summary->GetFarInputParamConds().FindByName("砼强度等级"))
            add("商品砼", SumOfConds(*summary, kConcreteConds));
    }
    // Looked up once ahead of the loop, because the units to convert into come from the parameter
    // itself; without it the steel summaries are not visited.
    if (TCaIndicatorParam* steel = FindByCode("钢筋"))
        for (int i = 0; i < SteelSummaries->GetCount(); ++i)
            if (TCaSteelSummary* summary = SteelSummaries->GetSummary(i)) {
                double weight = 0;
                // The weight arrives as text, and text that does not parse adds nothing: 1.5, a
                // non-numeric text and 2 give 3.5.
                if (kvld::TryStrToFloat(summary->GetWeightIn(steel->GetUnits(), UnitTable), weight))
                    steel->SetValue(steel->GetValue() + weight);
            }
    return 0;
}

bool TCaIndicatorParamList::GetVarValue(std::string_view Name, double& Value, std::string&)
{
    const TCaIndicatorParam* param = FindByCode(Name);
    if (!param)
        return false;
    Value = param->GetValue();
    return true;
}

bool TCaIndicatorParamList::GetRuleText(std::string_view Name, std::string& Text)
{
    const TCaIndicatorParam* param = FindByCode(Name);
    if (!param)
        return false;
    // The text holds the bare number; the parameter's units are not part of it.
    Text = kvld::FloatToStr(param->GetValue());
    return true;
}

ICaScript* TCaIndicatorParamList::GetNamespaceObject(std::string_view Name)
{
    return Name == "项目指标" ? this : nullptr;
}

int TCaIndicatorParamList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<INDICATORPARAMLIST>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "IP");
    WriteText(Stream, "</INDICATORPARAMLIST>");
    return 0;
}

// Both element names match in any ASCII case; any other element leaves Child as the caller passed
// it.
void TCaIndicatorParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                        TObject*& Child)
{
    // Read from its own file the list meets its element as the document's root:
    // the file's parameters replace the list's.
    if (kvld::SameText(Name, GetElementName()))
        Clear();
    else if (kvld::SameText(Name, "IP"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaIndicatorParam>(); }, &Code);
}
