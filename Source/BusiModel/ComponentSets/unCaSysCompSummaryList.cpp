/*
 * Groups system components that match in name and conditions under shared entries, and finds a
 * component's entry in two ways. FindFor compares the component's present state, while FindByGUID
 * tells where it was filed before; UpdateFor uses both, because the two answers can part once a
 * component has changed. These searches run front to back and take the first match, so the order
 * of the entries matters.
 */
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"

#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/kvldSummaryLists.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <exception>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaSysCompSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaSysCompSummaryList>, {})

TCaSysCompSummary* TCaSysCompSummaryList::AddFor(TCaSysComponent* Component)
{
    if (!Component || Component->GetName().empty())
        return nullptr;
    auto entry = kvld::MakeObject<TCaSysCompSummary>();
    entry->SetOwner(this);
    entry->AssignFromSysComp(Component);
    entry->SetName(Component->GetName());
    entry->AddSysComp(Component);
    // The unique_ptr gives the entry up only after Add, so an exception in the steps before frees
    // it.
    Add(entry.get());
    return entry.release();
}

TCaSysCompSummary* TCaSysCompSummaryList::FindFor(TCaSysComponent* Component)
{
    if (!Component)
        return nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysCompSummary* entry = EntryAt(i); entry->MatchesSysComp(Component))
            return entry;
    return nullptr;
}

bool TCaSysCompSummaryList::AddComponentTree(TCaSysComponent* Component)
{
    if (!Component)
        return false;
    // Joining an entry needs no rule-quantity parameter; only opening a new one does. The walk
    // goes on below a component that got no entry, since its sub-components are judged on their
    // own.
    if (TCaSysCompSummary* entry = FindFor(Component))
        entry->AddSysComp(Component);
    else if (HasSummaryParam(Component))
        AddFor(Component);
    for (int i = 0; i < Component->GetChildCount(); ++i)
        AddComponentTree(Component->GetSubComponent(i));
    return true;
}

bool TCaSysCompSummaryList::HasSummaryParam(TCaSysComponent* Component)
{
    TCaCompParamList* params = Component ? Component->GetParamList() : nullptr;
    for (int i = 0; params && i < params->Count(); ++i)
        if (TCaCompParam* param = params->Items(i); param && param->IsQuantityParam())
            return true;
    return false;
}

void TCaSysCompSummaryList::FileAnew(TCaSysComponent* Component)
{
    if (TCaSysCompSummary* entry = FindFor(Component))
        entry->AddSysComp(Component);
    else if (HasSummaryParam(Component))
        AddFor(Component);
}

void TCaSysCompSummaryList::UpdateFor(TCaSysComponent* Component)
{
    if (!Component || Component->GetName().empty())
        return;
    // Without an entry the component is filed as new. From an entry with, say, three GUIDs it
    // leaves first, so the other two keep their conditions and its GUID does not end up in two
    // entries; if it still matches, FileAnew puts it back. As the only GUID it keeps the entry,
    // whose conditions are rebuilt in place.
    TCaSysCompSummary* current = FindByGUID(Component->GetGUID());
    if (!current) {
        FileAnew(Component);
    } else if (current->GetSysCompGUIDCount() > 1) {
        current->RemoveSysComp(Component);
        FileAnew(Component);
    } else if (HasSummaryParam(Component)) {
        current->AssignFromSysComp(Component);
    }
}

TCaSysCompSummary* TCaSysCompSummaryList::FindByGUID(std::string_view GUID) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaSysCompSummary* entry = EntryAt(i);
        for (const std::string& listed : entry->GetSysCompGUIDList())
            if (kvld::SameText(listed, GUID))
                return entry;
    }
    return nullptr;
}

int TCaSysCompSummaryList::IndexOfName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->GetName() == Name)
            return i;
    return -1;
}

TCaSysCompSummary* TCaSysCompSummaryList::FindForCompSummary(TCaCompSummary* Summary)
{
    return Summary ? kvld::FindSysSummaryIn(this, *Summary) : nullptr;
}

int TCaSysCompSummaryList::SaveToFolder(const fs::path& Folder)
{
    SetFolder(Folder);
    kvld::TGuidFileList::SaveToFolder(Folder);
    return 0;
}

int TCaSysCompSummaryList::LoadFromFile(const fs::path& File)
{
    // Item elements met during the read are looked up in this folder, so it is set before the base
    // class reads.
    SetFolder(File.parent_path());
    return kvld::TGuidFileList::LoadFromFile(File);
}

void TCaSysCompSummaryList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaSysCompSummary>::Clear();
}

int TCaSysCompSummaryList::Remove(TObject* Item)
{
    return kvld::RemoveSummaryEntry(*this, Item, "TCaSysCompSummaryList");
}

void TCaSysCompSummaryList::Delete(int Index) { kvld::DeleteSummaryEntry(*this, this, Index, "TCaSysCompSummaryList"); }

int TCaSysCompSummaryList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "SYSCOMPSUMMARY")) {
        // Child hands the elements inside to the new entry; an Item sets none, as its content
        // comes from another file.
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaSysCompSummary>(); });
        return saxContinue;
    }
    if (kvld::SameText(Name, "Item")) {
        kvld::ReadEntryFile(*this, this, GetFolder(), Attributes);
        return saxContinue;
    }
    return kvld::TGuidFileList::StartElement(Name, Attributes, Child);
}

void TCaSysCompSummaryList::WriteEntries(kvld::TStream* Stream)
{
    // Written in list order, on which the first-match searches depend.
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), {});
}
