/*
 * Holds the name, unit and group of one summed quantity, and asks the summary for its expression
 * and result on each call instead of storing them. The summary is found two owners up, past the
 * list that holds the condition, and is asked by the condition's name. Renaming a condition or
 * moving it to another list therefore changes what these calls return.
 */
#include "BusiModel/Statistics/unCaCompSumCond.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "Platform/Core/kvldProps.h"

namespace {

// QtyExpr and CalResult have no setter, as they are computed on reading.
const kvld::TPropInfo kCompSumCondProps[] = {
    kvld::Prop<&TCaCompSumCond::GetGroup, &TCaCompSumCond::SetGroup>("Group"),
    kvld::Prop<&TCaCompSumCond::GetUnits, &TCaCompSumCond::SetUnits>("Units"),
    kvld::Prop<&TCaCompSumCond::GetParamResult, &TCaCompSumCond::SetParamResult>("ParamResult"),
    kvld::Prop<&TCaCompSumCond::GetQtyExpr>("QtyExpr"),
    kvld::Prop<&TCaCompSumCond::GetCalResult>("CalResult"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCompSumCond, TCaPersistentBaseItem, kvld::NewModelObject<TCaCompSumCond>, kCompSumCondProps)

namespace {

// The owner of the list that owns Cond; nullptr when there is none.
TObject* SummaryOf(const TCaCompSumCond& Cond)
{
    // A missing owner, or one that is no model item, ends the climb with nullptr, which the casts
    // in the callers turn into an empty text.
    const TCaBaseItem* list = kvld::BaseItemOf(Cond.GetOwner());
    return list ? list->GetOwner() : nullptr;
}

} // namespace

std::string TCaCompSumCond::GetQtyExpr() const
{
    auto* summary = dynamic_cast<TCaCompSummary*>(SummaryOf(*this));
    return summary ? summary->GetCondQtyExpr(GetName()) : std::string();
}

std::string TCaCompSumCond::GetCalResult() const
{
    TObject* owner = SummaryOf(*this);
    if (auto* summary = dynamic_cast<TCaCompSummary*>(owner))
        return summary->GetCondCalResult(GetName());
    if (auto* far = dynamic_cast<TCaFartherCompSummary*>(owner))
        return far->GetCondQtyText(GetName());
    return {};
}

void TCaCompSumCond::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    if (auto* source = dynamic_cast<TCaCompSumCond*>(Source)) {
        SetName(source->GetName());
        FUnits = source->FUnits.view();
    }
}

bool TCaCompSumCond::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompSumCond*>(Other);
    // Group takes no part, so two conditions that differ only in GP are equal.
    return other && other->GetName() == GetName() && other->FUnits == FUnits;
}

int TCaCompSumCond::SaveToStream(kvld::TStream* Stream)
{
    // Taken once and used for both tags, so they agree even when the writer has given the element
    // another name.
    const std::string name = GetElementName();
    std::string element = "<" + name;
    AppendAttr(element, "NM", GetName());
    AppendAttr(element, "Units", GetUnits());
    AppendAttr(element, "GP", GetGroup());
    element += "></" + name + ">";
    WriteText(Stream, element);
    return 0;
}

void TCaCompSumCond::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // Both values are read before either is stored, so if reading Units raises, the name is still
    // the old one.
    const std::string name = Attributes.GetValueFromName("NM");
    const std::string units = Attributes.GetValueFromName("Units");
    SetName(name);
    FUnits = units;
    FGroup = Attributes.GetValueOr("GP", kvld::kGroupBillQty);
}
