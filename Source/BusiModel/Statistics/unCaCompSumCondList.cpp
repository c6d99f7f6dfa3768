#include "BusiModel/Statistics/unCaCompSumCondList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaCompSumCondList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCompSumCondList>, {})

TCaCompSumCond* TCaCompSumCondList::GetCond(int Index) const
{
    return dynamic_cast<TCaCompSumCond*>(GetItem(Index));
}

TCaCompSumCond* TCaCompSumCondList::AppendCond()
{
    auto cond = kvld::MakeObject<TCaCompSumCond>();
    cond->SetOwner(this);
    Add(cond.get());
    return cond.release();
}

int TCaCompSumCondList::BuildFromComponent(TObject* Component)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Component);
    if (!component)
        return 0;
    Clear();
    TCaCompParamList* params = component->GetParamList();
    for (int i = 0; params && i < params->Count(); ++i) {
        TCaCompParam* param = params->Items(i);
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
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompSumCond* cond = GetCond(i); cond && kvld::SameText(cond->GetName(), Name))
            return cond;
    return nullptr;
}

// Each position takes, in turn, every later entry (from the last backwards) whose
// name is smaller; entries of equal names keep the order this exchange gives.
void TCaCompSumCondList::SortByName()
{
    const auto nameAt = [this](int Index) {
        auto* item = dynamic_cast<TCaBaseItem*>(GetItem(Index));
        return item ? item->GetName() : std::string();
    };
    for (int i = 0; i < GetCount(); ++i)
        for (int j = GetCount() - 1; j > i; --j)
            if (nameAt(j) < nameAt(i)) {
                Move(j, i);     // j's entry to i, i's entry to i + 1
                Move(i + 1, j); // i's entry to j
            }
}

bool TCaCompSumCondList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompSumCondList*>(Other);
    if (!other || other->GetCount() != GetCount())
        return false;
    SortByName();
    other->SortByName();
    for (int i = 0; i < GetCount(); ++i) {
        auto* mine = dynamic_cast<TCaBaseItem*>(GetItem(i));
        if (!mine || !mine->Equals(other->GetItem(i)))
            return false;
    }
    return true;
}

void TCaCompSumCondList::Assign(TObject* Source)
{
    // Assigning a list to itself would free the conditions it copies from.
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    Clear();
    auto* source = dynamic_cast<TCaCompSumCondList*>(Source);
    for (int i = 0; source && i < source->GetCount(); ++i)
        if (TCaCompSumCond* from = source->GetCond(i))
            AppendCond()->Assign(from);
}

int TCaCompSumCondList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<CSCL>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "CSC");
    WriteText(Stream, "</CSCL>");
    return 0;
}

int TCaCompSumCondList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "CSC"))
        return saxContinue;
    // Appended only once its attributes were read: a failed read leaves nothing.
    auto cond = kvld::MakeObject<TCaCompSumCond>();
    cond->SetOwner(this);
    TObject* none = nullptr;
    cond->StartElement({}, Attributes, none);
    Add(cond.get());
    Child = cond.release();
    return saxContinue;
}
