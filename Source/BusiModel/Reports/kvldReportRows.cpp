/*
 * Gives a report row the texts of one model object. Link copies a component's texts into the row,
 * so later changes to the component show only after linking again, while the expanded state is
 * asked of the linked object each time. The object is not owned and must stay alive as long as the
 * row uses it. TSummedComponents works apart from the rows and remembers which components each
 * summary holds.
 */
#include "BusiModel/Reports/kvldReportRows.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

KVLD_DEFINE_CLASS(kvld::TLinkedReportRow, TCaDefaultBaseItemList, nullptr, {})

namespace {

// The units of the quantities a component's quantity text lists (entries
// "name:value" + unit, joined by "/"), each once and in their order: a row
// stating several quantities shows all of their units, none of them twice.
std::string QuantityUnits(std::string_view Qty)
{
    // Each entry is cut behind its last colon and its leading number skipped:
    // "面积:12.5m2/周长:8m/侧面积:3m2" gives "m2/m". Entries without a colon or without a unit add
    // nothing.
    std::vector<std::string> units;
    while (!Qty.empty()) {
        const std::size_t slash = Qty.find('/');
        std::string_view entry = Qty.substr(0, slash);
        Qty = slash == std::string_view::npos ? std::string_view() : Qty.substr(slash + 1);
        const std::size_t colon = entry.rfind(':');
        if (colon == std::string_view::npos)
            continue;
        entry.remove_prefix(colon + 1);
        if (entry.rfind("错误", 0) == 0)
            entry.remove_prefix(std::string_view("错误").size());
        std::size_t at = 0;
        // The cast is needed because std::isdigit is undefined for negative values, which the
        // bytes of a non-ASCII unit can be where char is signed.
        while (at < entry.size() && (std::isdigit(static_cast<unsigned char>(entry[at])) || entry[at] == '.'
                                     || entry[at] == '-' || entry[at] == '+'))
            ++at;
        const std::string unit(entry.substr(at));
        if (!unit.empty() && std::find(units.begin(), units.end(), unit) == units.end())
            units.push_back(unit);
    }
    std::string text;
    for (const std::string& unit : units)
        text += (text.empty() ? "" : "/") + unit;
    return text;
}

} // namespace

namespace kvld {

std::string ReportDigitizerText(int TypeCode)
{
    switch (TypeCode) {
    case 1:
        return "点";
    case 2:
        return "线";
    case 3:
        return "线段";
    case 4:
        return "面";
    default:
        return {};
    }
}

bool TSummedComponents::Contains(TCaBaseComponent& Component)
{
    auto* summary = dynamic_cast<TCaCompSummary*>(Component.GetCompSummaryObj());
    if (!summary)
        return false;
    // One lookup both finds and creates the entry; the loop fills it only when it is new. A
    // summary changed afterwards is not read again by this object.
    auto [entry, added] = FBySummary.try_emplace(summary);
    for (int i = 0; added && i < summary->CountRelatedComps(); ++i)
        entry->second.insert(summary->GetRelatedComp(i));
    return entry->second.count(&Component) > 0;
}

bool AnswerExpanded(const TCaBaseItem& Row, std::string_view Name, TVariant& Value)
{
    if (!SameText(Name, "Expanded"))
        return false;
    Value = TVariant(Row.GetExpanded());
    return true;
}

void TLinkedReportRow::Link(TCaBaseItem* Model)
{
    // Linking nothing keeps the row as it was, including an earlier link. An object that is not a
    // component sets the link alone and leaves the texts.
    if (!Model)
        return;
    FLinked = Model;
    auto* component = dynamic_cast<TCaBaseComponent*>(Model);
    if (!component)
        return;
    SetName(component->GetName());
    SetCode("构件");
    FDescription = component->GetDescription();
    FTypeCode = component->GetDigitizerType();
    FQty = component->GetTotalQty();
    FDigitalResult = component->GetDigitalResult();
    FNotes = component->GetNotes();
    const TCaCompParamList* params = component->GetParamList();
    const TCaCompParam* qty = params ? params->FindParamByCode("工程量") : nullptr;
    // FQty must be set before this line, as the fallback reads it. A parameter that exists but has
    // no units gives an empty text, not the fallback.
    FUnits = qty ? qty->GetUnits() : QuantityUnits(FQty);
}

bool TLinkedReportRow::GetExpanded() const { return FLinked ? FLinked->GetExpanded() : true; }

void TLinkedReportRow::Expand(bool Recursive)
{
    if (FLinked)
        FLinked->Expand(Recursive);
}

void TLinkedReportRow::Collapse(bool Recursive)
{
    if (FLinked)
        FLinked->Collapse(Recursive);
}

int TLinkedReportRow::GetProp(std::string_view Name, TVariant& Value)
{
    // "Expanded" is caught before the base class sees it and answers 0; other names get the base's
    // result.
    return AnswerExpanded(*this, Name, Value) ? 0 : TCaDefaultBaseItemList::GetProp(Name, Value);
}

} // namespace kvld
