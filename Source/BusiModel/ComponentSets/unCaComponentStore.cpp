/*
 * Keeps a library of component sets together with the summary list of their components, and moves
 * both between memory and files. Reading goes through CreateEntry, which builds sets from elements
 * in the store file or from files of their own and hands the good ones to Add; sets that fail are
 * noted by name. That record makes the next save ask before it writes without them. Sets can also
 * be made from project definitions or components, and these too enter through Add. The store owns
 * its sets, and the summary list has to live longer than they do.
 */
#include "BusiModel/ComponentSets/unCaComponentStore.h"

#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/kvldBillStandard.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaComponentStore, TCaDefaultBaseItemList, kvld::NewModelObject<TCaComponentStore>, {})

namespace {

// Saving and reading both build their path from this name; if it changes, lists already saved
// under the store folder are no longer found.
constexpr const char* kSummaryFolder = "系统汇总列表库";

} // namespace

TCaComponentStore::TCaComponentStore()
    : TLibraryStore("构件库"), FSummaryList(kvld::MakeObject<TCaSysCompSummaryList>())
{
    FSummaryList->SetOwner(this);
}

// Members are destroyed before base classes, so sets left for the base to free would go after
// FSummaryList was already gone.
TCaComponentStore::~TCaComponentStore()
{
    // The sets leave the summary list as they go: it must outlive them.
    TCaDefaultBaseItemList::Clear();
}

std::string TCaComponentStore::GetStorageFileName() const
{
    if (!FOwnFileName.empty())
        return FOwnFileName.str();
    return kvld::SameText(kvld::GetBillStandardVersion(), "2013") ? "构件库13.xml" : "构件库08.xml";
}

int TCaComponentStore::Save() { return SaveToFolder(GetFileFolder()); }

int TCaComponentStore::SaveToFolder(const fs::path& Folder)
{
    if (!FUnreadSets.empty()) {
        std::string names;
        for (const std::string& name : FUnreadSets)
            names += (names.empty() ? "" : "、") + name;
        const std::string question = "构件库中的构件集“" + names
                                   + "”没有读取成功，保存后它们将从构件库文件中丢失。是否仍然保存？";
        // A refusal returns with the record intact, so the next save asks again.
        if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, question, "提示"))
            return -1;
        // Consent is given once: with the record emptied, later saves run without the question
        // until another load fails to read a set.
        FUnreadSets.clear();
    }
    return TLibraryStore::SaveToFolder(Folder);
}

int TCaComponentStore::LoadFromFile(const fs::path& FileName)
{
    // Has to come before the load, because CreateEntry adds names to the record while the file is
    // being read.
    FUnreadSets.clear();
    return TLibraryStore::LoadFromFile(FileName);
}

int TCaComponentStore::IndexOfSetName(std::string_view Name) const
{
    // Entries that are not component sets are stepped over but still counted, so the result is a
    // position in the whole list and can go straight to Delete.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysComponentSet* set = GetSet(i); set && set->GetName() == Name)
            return i;
    return -1;
}

std::string TCaComponentStore::MakeUniqueSetName(std::string_view Name) const
{
    return MakeUniqueItemName(this, Name);
}

TCaSysComponentSet* TCaComponentStore::GetSet(int Index) const
{
    return dynamic_cast<TCaSysComponentSet*>(GetItem(Index));
}

void TCaComponentStore::RegisterKinds(TObject* Item)
{
    if (auto* set = dynamic_cast<TCaSysComponentSet*>(Item))
        TLibraryStore::RegisterKinds(set->GetCompSpec(), set->GetCompCategory(), set->GetCompSubClass());
    else if (auto* component = dynamic_cast<TCaSysComponent*>(Item))
        TLibraryStore::RegisterKinds(component->GetCompSpec(), component->GetCompCategory(),
                                     component->GetCompSubClass());
}

bool TCaComponentStore::BuildSummaryList()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysComponentSet* set = GetSet(i))
            for (int j = 0; j < set->GetCount(); ++j)
                FSummaryList->AddComponentTree(set->GetComponent(j));
    return true;
}

void TCaComponentStore::SysCompSummaryRemoving(TObject* Summary)
{
    // The handler is optional; with none set, or for an object of another type, the removal passes
    // silently.
    if (auto* summary = dynamic_cast<TCaSysCompSummary*>(Summary); summary && FOnSummaryRemove)
        FOnSummaryRemove(summary);
}

TCaSysComponentSet* TCaComponentStore::AddFromComponentSet(TObject* Definition)
{
    auto* definition = dynamic_cast<TCaComponentSet*>(Definition);
    if (!definition)
        return nullptr;
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetCompSetSoure(ctCustomStore);
    // The store takes the set while it is still unfilled, so the kinds Add registers are not yet
    // those of the definition. The RegisterKinds call after the assignment enters the real ones.
    Add(set);
    set->AssignFromComponentSet(definition);
    RegisterKinds(set);
    return set;
}

TCaSysComponentSet* TCaComponentStore::ReplaceFromComponentSet(TObject* Definition)
{
    auto* definition = dynamic_cast<TCaComponentSet*>(Definition);
    if (!definition)
        return nullptr;
    // Runs after the type check, so an unsuitable object deletes nothing. If several sets share
    // the name, the first one goes and the others stay.
    if (const int index = IndexOfSetName(definition->GetName()); index >= 0)
        Delete(index);
    return AddFromComponentSet(definition);
}

namespace {

// The set made from the component's definition, emptied, takes one copy of the component.
TCaSysComponent* SetFromComponent(TObject* Component, TCaSysComponentSet* (TCaComponentStore::*Make)(TObject*),
                                  TCaComponentStore& Store)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    // Make is either the adding or the replacing method. A component without a definition passes
    // null to it, gets null back, and nothing is created.
    TCaSysComponentSet* set = component ? (Store.*Make)(component->GetComponentSetObj()) : nullptr;
    if (!set)
        return nullptr;
    // Drops the components that came over from the definition, so that the copy added below is the
    // single one in the set.
    set->Clear();
    auto copy = kvld::MakeObject<TCaSysComponent>();
    copy->AssignFromComponent(component);
    copy->SetOwner(set);
    // Taken before release, which leaves copy empty.
    TCaSysComponent* made = copy.get();
    set->Add(copy.release());
    return made;
}

} // namespace

TCaSysComponent* TCaComponentStore::AddFromComponent(TObject* Component)
{
    return SetFromComponent(Component, &TCaComponentStore::AddFromComponentSet, *this);
}

TCaSysComponent* TCaComponentStore::ReplaceFromComponent(TObject* Component)
{
    return SetFromComponent(Component, &TCaComponentStore::ReplaceFromComponentSet, *this);
}

int TCaComponentStore::Add(TObject* Item)
{
    auto* set = dynamic_cast<TCaSysComponentSet*>(Item);
    if (!set)
        return -1;
    // Unlike Insert, this keeps the name as it is, so two sets of one name can stand side by side.
    set->SetOwner(this);
    RegisterKinds(set);
    // False while the file is being read, which keeps sets coming from disk from being marked as
    // changed.
    if (GetIsLoaded())
        set->SetModified(true);
    return TCaDefaultBaseItemList::Add(Item);
}

void TCaComponentStore::Insert(int Index, TObject* Item)
{
    auto* set = dynamic_cast<TCaSysComponentSet*>(Item);
    if (!set)
        return;
    set->SetOwner(this);
    // The name is settled before the set joins the list, or it would clash with itself. With "A"
    // already present, a second "A" becomes "A[1]", and if that is taken too, "A[1][1]".
    set->SetName(MakeUniqueSetName(set->GetName()));
    TCaDefaultBaseItemList::Insert(Index, Item);
    RegisterKinds(set);
    set->SetModified(true);
}

void TCaComponentStore::Delete(int Index)
{
    // BeforeRemove needs the set alive, so it runs ahead of the base Delete, which frees it.
    if (auto* set = dynamic_cast<TCaBaseItem*>(GetItem(Index)))
        set->BeforeRemove(this);
    TCaDefaultBaseItemList::Delete(Index);
}

int TCaComponentStore::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    // Going through Delete gives the set its BeforeRemove call. Item is freed by then and must not
    // be used afterwards; an object not in the list returns -1 and is left alone.
    if (index >= 0)
        Delete(index);
    return index;
}

void TCaComponentStore::Clear()
{
    // Same order as in the destructor: the sets go while the summary list they leave is still
    // there.
    TCaDefaultBaseItemList::Clear();
    FSummaryList->Clear();
}

void TCaComponentStore::SaveSummaryList()
{
    // A store that has no folder of its own has no place for the list.
    if (GetStoreFolder().empty())
        return;
    try {
        FSummaryList->SaveToFolder(fs::path(GetStoreFolder()) / kSummaryFolder);
    } catch (const std::exception&) {
        // The summary list is a by-product of the store; the store file is
        // written even when the list cannot be.
    }
}

void TCaComponentStore::ReadSummaryList(const TCaSAXAttributes& Attributes)
{
    // Emptied first, so that a missing file leaves an empty list and not the entries of an earlier
    // load.
    FSummaryList->Clear();
    try {
        const fs::path name = kvld::GuidFileName(Attributes.GetValueOr("GUID", ""));
        fs::path file = GetFileFolder() / name;
        std::error_code ec;
        // With the error_code form a file system error counts as "not here" and does not throw, so
        // the search moves on to the store folder.
        if (!fs::is_regular_file(file, ec)) {
            if (GetStoreFolder().empty())
                return;
            file = fs::path(GetStoreFolder()) / kSummaryFolder / name;
        }
        FSummaryList->LoadFromFile(file);
    } catch (const std::exception& error) {
        // A summary list that cannot be read is named and left alone: the store
        // takes a fresh list, so that saving does not write over the file the
        // user's bill items are in. "生成汇总项" fills the fresh list again.
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                     "构件库的汇总列表“" + Attributes.GetValueOr("GUID", "") + "”读取失败，未载入："
                                         + error.what(),
                                     "提示");
        // The assignment destroys the old list, so a reference obtained earlier from
        // GetSummaryList is no longer valid.
        FSummaryList = kvld::MakeObject<TCaSysCompSummaryList>();
        FSummaryList->SetOwner(this);
    }
}

int TCaComponentStore::SaveToStream(kvld::TStream* Stream)
{
    WriteHead(Stream);
    // The reference is written ahead of the sets, so on loading the summary list is read before
    // the first set arrives.
    std::string reference = "<SYSCOMPSUMLIST";
    AppendAttr(reference, "GUID", FSummaryList->GetGUID());
    WriteText(Stream, reference + "/>");
    SaveSummaryList();
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "SysComponentSet");
    WriteTail(Stream);
    return 0;
}

void TCaComponentStore::ReportUnreadSet(std::string_view Name, std::string_view Reason)
{
    // SaveToFolder later lists these names in its question.
    FUnreadSets.emplace_back(Name);
    kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                 "构件库中的构件集“" + std::string(Name) + "”读取失败，未载入：" + std::string(Reason),
                                 "提示");
}

void TCaComponentStore::CreateEntry(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "SysComponentSet")) {
        auto set = kvld::MakeObject<TCaSysComponentSet>();
        set->SetOwner(this);
        set->SetXmlTag("SysComponentSet");
        try {
            set->ReadAttributes(Attributes);
        } catch (const std::exception& error) {
            // The set's children still belong to it: it reads them and is dropped.
            ReportUnreadSet(Attributes.GetValueOr("NM", Name), error.what());
            Child = set.get();
            // Child is a plain pointer that the reader goes on using after this returns, so the
            // set has to be kept alive here.
            FDiscarded.push_back(std::move(set));
            return;
        }
        Child = set.get();
        // Add follows ReadAttributes because it registers the kinds, which must be known by then.
        Add(set.release());
    } else if (kvld::SameText(Name, "SYSCOMPSUMLIST")) {
        ReadSummaryList(Attributes);
    } else if (kvld::SameText(Name, "SysCompSet")) {
        const std::string guid = Attributes.GetValueOr("GUID", "");
        fs::path file;
        try {
            file = GetFileFolder() / kvld::GuidFileName(guid);
        } catch (const std::exception& error) {
            // No set exists yet at this point, so the GUID has to serve as its name in the report.
            ReportUnreadSet(guid, error.what());
            return;
        }
        std::error_code ec;
        if (!fs::is_regular_file(file, ec))
            return;
        auto set = kvld::MakeObject<TCaSysComponentSet>();
        set->SetOwner(this);
        try {
            // The file is read in full before Add, so a set that fails halfway is freed on return
            // and never enters the store. Child stays untouched, since the content comes from the
            // set's own file.
            set->LoadFromFile(file);
        } catch (const std::exception& error) {
            ReportUnreadSet(set->GetName().empty() ? guid : set->GetName(), error.what());
            return;
        }
        Add(set.release());
    }
}
