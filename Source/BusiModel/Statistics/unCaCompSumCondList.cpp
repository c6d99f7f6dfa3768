/*
 * Turns a component's quantity parameters into conditions, and compares, copies, saves and reads
 * such lists. A summary keeps one list as its own, and TCaCompSummaryMatch builds another from a
 * component and hands it to Equals. Sorting and comparing rearrange the conditions in place, so an
 * index taken earlier may lead to another condition afterwards.
 */
#include "BusiModel/Statistics/unCaCompSumCondList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Statistics/kvldNamedConds.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaCompSumCondList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCompSumCondList>, {})

TCaCompSumCond* TCaCompSumCondList::GetCond(int Index) const
{
    return dynamic_cast<TCaCompSumCond*>(GetItem(Index));
}

TCaCompSumCond* TCaCompSumCondList::AppendCond() { return kvld::AppendCond<TCaCompSumCond>(*this); }

int TCaCompSumCondList::BuildFromComponent(TObject* Component)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Component);
    if (!component)
        return 0;
    // Emptied only once the cast has succeeded, so a wrong object leaves the old conditions in
    // place. A component without a parameter list ends with an empty list and still answers 1.
    Clear();
    TCaCompParamList* params = component->GetParamList();
    for (int i = 0; params && i < params->Count(); ++i) {
        TCaCompParam* param = params->Items(i);
        // All tests must pass: of a displayed and checked quantity, a checked but hidden quantity
        // and a checked parameter that is no quantity, only the first yields a condition.
        if (!param || !param->IsQuantityParam() || !param->GetIsChecked() || !param->GetIsDisplay())
            continue;
        TCaCompSumCond* cond = AppendCond();
        cond->SetName(param->GetName());
        cond->SetUnits(param->GetUnits());
        cond->SetGroup(param->GetGroup());
    }
    return 1;
}

void TCaCompSumCondList::GetQtyCondName(bool Bill, std::string& Name) const
{
    const std::string_view group = Bill ? kvld::kGroupBillQty : kvld::kGroupQuotaQty;
    Name.clear();
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompSumCond* cond = GetCond(i); cond && cond->GetGroup() == group) {
            Name = cond->GetName();
            return;
        }
}

TCaCompSumCond* TCaCompSumCondList::FindCondByName(std::string_view Name) const
{
    // When two names differ only in case, the one earlier in the current order wins.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompSumCond* cond = GetCond(i); cond && kvld::SameText(cond->GetName(), Name))
            return cond;
    return nullptr;
}

void TCaCompSumCondList::SortByName() { kvld::SortByItemName(*this); }

bool TCaCompSumCondList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompSumCondList*>(Other);
    return other && kvld::SameByName(*this, *other);
}

void TCaCompSumCondList::Assign(TObject* Source)
{
    // Assigning a list to itself would free the conditions it copies from.
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    // Runs after the inherited copy, so only the conditions from CopyConds remain. A source of
    // another class leaves the list empty.
    Clear();
    if (auto* source = dynamic_cast<TCaCompSumCondList*>(Source))
        kvld::CopyConds<TCaCompSumCond>(*this, *source);
}

int TCaCompSumCondList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), ChildName());
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaCompSumCondList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // SaveToStream writes with the same ChildName, so a subclass that overrides it changes writing
    // and reading together.
    if (kvld::SameText(Name, ChildName())) {
        auto* cond = kvld::ReadCond<TCaCompSumCond>(*this, Attributes);
        cond->SetXmlTag(ChildName());
        Child = cond;
    }
    return saxContinue;
}
