/*
 * Looks up calculation results by name and answers a row's column requests, trying the row's own
 * properties before the results.
 */
#include "BusiModel/Reports/unCaclResultItem.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kResultProps[] = {
    kvld::Prop<&TCaclResultItem::GetCalcExpr>("CalcExpr"),
    kvld::Prop<&TCaclResultItem::GetUnits>("Units"),
    kvld::Prop<&TCaclResultItem::GetQty>("Qty"),
    kvld::Prop<&TCaclResultItem::GetTotalQty>("TotalQty"),
    kvld::Prop<&TCaclResultItem::GetCalcCorrect>("CalcCorrect"),
};

constexpr std::string_view kExpression = "表达式";

} // namespace

KVLD_DEFINE_CLASS(TCaclResultItem, TCaBaseItem, nullptr, kResultProps)
KVLD_DEFINE_CLASS(TCaclResultItemList, TCaDefaultBaseItemList, nullptr, {})

TCaBaseItem* TCaclResultItemList::FindResult(std::string_view Name) const
{
    // Items that are not a TCaBaseItem are passed over rather than ending the search.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* result = dynamic_cast<TCaBaseItem*>(GetItem(i)); result && kvld::SameText(result->GetName(), Name))
            return result;
    return nullptr;
}

namespace kvld {

int ReadResultColumn(TCaBaseItem& Row, const TCaclResultItemList& Results, std::string_view Name, TVariant& Value,
                     const std::function<int(std::string_view, TVariant&)>& ReadPublished, const TResultText& Text)
{
    // "体积表达式" gives the name "体积" with expression set; "体积" alone stays whole and asks for the
    // total.
    const std::size_t cut = Name.find(kExpression);
    const bool expression = cut != std::string_view::npos;
    const std::string_view name = expression ? Name.substr(0, cut) : Name;
    // The cut name is passed on, so a published property gives the same value with or without the
    // suffix.
    if (Row.HasProp(name) || name == "Index")
        return ReadPublished(name, Value);
    TCaBaseItem* result = Results.FindResult(name);
    if (!result) {
        Value = TVariant();
        return 1;
    }
    std::string text;
    // The callback's bool is not looked at: once a result is found, 0 is returned even when the
    // text stays empty.
    Text(*result, expression, text);
    Value = TVariant(text);
    return 0;
}

} // namespace kvld
