#include "BusiModel/Statistics/unCaFilterCond.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaSubTotalSubListViewItem.h"

KVLD_DEFINE_CLASS(TFilterCond, TCaDefaultBaseItemList, kvld::NewModelObject<TFilterCond>, {})
KVLD_DEFINE_CLASS(TFilterCondList, TCaDefaultBaseItemList, kvld::NewModelObject<TFilterCondList>, {})

namespace {

// A condition of no entries filters nothing.
bool Holds(const TFilterCond& Cond, std::string_view Text) { return Cond.GetCount() == 0 || Cond.HasName(Text); }

} // namespace

void TFilterCond::GetNames(TStrings* List) const
{
    if (!List)
        return;
    List->Clear();
    for (int i = 0; i < GetCount(); ++i)
        if (TTreeViewItem* entry = GetEntry(i))
            List->Add(entry->GetName());
}

bool TFilterCond::HasName(std::string_view Text) const
{
    TStringList names;
    GetNames(&names);
    return names.IndexOf(Text) >= 0;
}

void TFilterCond::Assign(TObject* Source)
{
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    Clear();
    if (auto* source = dynamic_cast<TFilterCond*>(Source)) {
        FCondType = source->FCondType;
        kvld::CopyEntries(*this, this, *source, [] { return kvld::NewObject<TTreeViewItem>(); });
    }
}

TFilterCond* TFilterCondList::FindByType(TCondType Type) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TFilterCond* cond = GetCond(i); cond && cond->GetCondType() == Type)
            return cond;
    return nullptr;
}

bool TFilterCondList::Matches(TObject* Item) const
{
    if (auto* component = dynamic_cast<TCaBaseComponent*>(Item))
        return HoldsFloorAndName(component->GetFloorName(), component->GetName());
    if (auto* summary = dynamic_cast<TCaCompSummary*>(Item)) {
        bool passes = true;
        for (int i = 0; i < GetCount(); ++i)
            if (const TFilterCond* cond = GetCond(i); cond && cond->GetCondType() == ctCompSet && cond->GetCount() > 0)
                passes = cond->HasName(summary->GetName());
        return passes;
    }
    return true;
}

bool TFilterCondList::MatchesText(std::string_view Text, TCondType Type) const
{
    if (Type != ctFloor && Type != ctCompSet)
        return true;
    for (int i = 0; i < GetCount(); ++i)
        if (const TFilterCond* cond = GetCond(i); cond && cond->GetCondType() == Type && !Holds(*cond, Text))
            return false;
    return true;
}

bool TFilterCondList::MatchesViewItem(TObject* Row) const
{
    auto* row = dynamic_cast<TCaSubTotalSubListViewItem*>(Row);
    return !row || HoldsFloorAndName(row->GetFloorText(), row->GetName());
}

bool TFilterCondList::HoldsFloorAndName(std::string_view Floor, std::string_view Name) const
{
    bool passes = true;
    for (int i = 0; i < GetCount(); ++i) {
        const TFilterCond* cond = GetCond(i);
        if (cond && cond->GetCondType() == ctFloor)
            passes = Holds(*cond, Floor) && passes;
        else if (cond && cond->GetCondType() == ctCompSet)
            passes = Holds(*cond, Name) && passes;
    }
    return passes;
}

bool TFilterCondList::MatchesComponent(TObject* Component) const
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component)
        return true;
    for (int i = 0; i < GetCount(); ++i) {
        const TFilterCond* cond = GetCond(i);
        if (cond && cond->GetCondType() == ctFloor && !Holds(*cond, component->GetFloorName()))
            return false;
        if (cond && cond->GetCondType() == ctCompSet && !Holds(*cond, component->GetName()))
            return false;
    }
    return true;
}

void TFilterCondList::Assign(TObject* Source)
{
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    Clear();
    if (auto* source = dynamic_cast<TFilterCondList*>(Source))
        kvld::CopyEntries(*this, this, *source, [] { return kvld::NewObject<TFilterCond>(); });
}
