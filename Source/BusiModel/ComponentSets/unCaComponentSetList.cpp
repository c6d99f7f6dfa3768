/*
 * Keeps the project's definitions in FItems, sorted by hierarchy code and then name, and saves and
 * loads them together with the expansion states. Add and Insert admit only definitions, which is
 * why the loops elsewhere can cast entries with static_cast. Entries are told before they leave
 * through Delete, Remove, Extract or Clear, while the destructor and Assign empty FItems directly.
 * The current definition is held both as a pointer cache and as an ID, and the ID finds the entry
 * again when the cache is empty. The copying methods build and name a definition completely before
 * adding it, because adding it also sorts the list.
 */
#include "BusiModel/ComponentSets/unCaComponentSetList.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

KVLD_DEFINE_CLASS(TCaComponentSetList, kvld::TGuidFileList, kvld::NewModelObject<TCaComponentSetList>, {})

TCaComponentSetList::TCaComponentSetList() : kvld::TGuidFileList("COMPSETLIST", false)
{
    FTypeExpandList.SetOwner(this);
}

TCaComponentSetList::~TCaComponentSetList()
{
    // Members are destroyed in reverse order of declaration, so FItems would go last. Clearing it
    // here lets owned definitions go while the other members and the base class still exist.
    // BeforeRemove is not called on this path.
    FItems.Clear();
}

// Raises unless Item is a definition. Callers run it before they change anything, so a wrong entry
// leaves the list as it was, and their static_cast afterwards is valid.
void TCaComponentSetList::CheckDefinition(TObject* Item)
{
    kvld::CheckListItemClass<TCaComponentSetList, TCaComponentSet>(Item);
}

TCaComponentSet* TCaComponentSetList::GetComponentSet(int Index) const
{
    return dynamic_cast<TCaComponentSet*>(FItems.Get(Index));
}

int TCaComponentSetList::Add(TObject* Item)
{
    auto* item = dynamic_cast<TCaComponentSet*>(Item);
    if (!item) {
        MarkModified();
        return -1;
    }
    // The definition hears of its place twice, before and after it enters FItems. Sorting waits
    // until AfterInsert has run, since it may move the definition away from the index just
    // reported. For example, an addition to three entries reports and returns 3, even if sorting
    // then puts it at 1.
    item->BeforeInsert(this, GetCount());
    const int index = FItems.Add(item);
    item->AfterInsert(this, index);
    TCaComponentSetOrder::SortComponentSets(*this);
    MarkModified();
    return index;
}

void TCaComponentSetList::Insert(int Index, TObject* Item)
{
    auto* item = dynamic_cast<TCaComponentSet*>(Item);
    if (item) {
        // Index equal to GetCount() is valid and appends. With four entries, 4 stays 4, while -1
        // and 9 both become 4.
        if (Index < 0 || Index > GetCount())
            Index = GetCount();
        item->BeforeInsert(this, Index);
        FItems.Insert(Index, item);
        item->AfterInsert(this, Index);
    }
    MarkModified();
}

void TCaComponentSetList::Delete(int Index)
{
    TObject* item = FItems.Get(Index);
    CheckDefinition(item);
    // BeforeRemove has to come first: FItems.Delete frees the definition when the list owns its
    // entries, and the pointer is then dead.
    static_cast<TCaComponentSet*>(item)->BeforeRemove(this);
    FItems.Delete(Index);
    MarkModified();
}

int TCaComponentSetList::Remove(TObject* Item)
{
    CheckDefinition(Item);
    const int index = IndexOf(Item);
    if (index >= 0) {
        static_cast<TCaComponentSet*>(Item)->BeforeRemove(this);
        FItems.Delete(index);
    }
    MarkModified();
    return index;
}

TObject* TCaComponentSetList::Extract(TObject* Item)
{
    CheckDefinition(Item);
    TObject* taken = nullptr;
    // Only an entry that is really in the list is told and taken out. For a definition from
    // elsewhere the result is nullptr, and its BeforeRemove is not run.
    if (IndexOf(Item) >= 0) {
        static_cast<TCaComponentSet*>(Item)->BeforeRemove(this);
        taken = FItems.Extract(Item);
    }
    MarkModified();
    return taken;
}

void TCaComponentSetList::Move(int CurIndex, int NewIndex)
{
    FItems.Move(CurIndex, NewIndex);
    MarkModified();
}

void TCaComponentSetList::Clear()
{
    // Going from the last index down means a deletion never shifts the entries still to be
    // visited.
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (TCaComponentSet* item = GetComponentSet(i))
            item->BeforeRemove(this);
        FItems.Delete(i);
    }
    FTypeExpandList.Clear();
    // Both pointers may refer to definitions just freed, so they are dropped. FCurrentID stays: if
    // a definition with that ID enters the list later, GetCurrentComponentSet finds it again.
    FCurrent = nullptr;
    FPage = nullptr;
    kvld::TGuidFileList::Clear();
}

void TCaComponentSetList::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    // Calls FItems.Sort directly, so the order by hierarchy code and name is given up until
    // SortComponentSets runs again, for instance at the next Add.
    FItems.Sort([&](TObject* A, TObject* B) { return kvld::CompareByProps(A, B, PropNames, Descending); });
}

// ---- Current and page definition ----

TCaComponentSet* TCaComponentSetList::GetCurrentComponentSet() const
{
    // The cache answers first. Otherwise the ID is searched for in the list, and a hit fills the
    // cache through the const_cast, as this method is const. An ID without a definition yields
    // nullptr and is kept, so the search is repeated on the next call.
    if (TCaComponentSet* cached = FCurrent)
        return cached;
    if (FCurrentID.empty())
        return nullptr;
    for (TObject* item : FItems)
        if (auto* definition = static_cast<TCaComponentSet*>(item); definition->GetID() == FCurrentID.view()) {
            const_cast<kvld::TReadCache<TCaComponentSet>&>(FCurrent) = definition;
            return definition;
        }
    return nullptr;
}

void TCaComponentSetList::SetCurrentComponentSet(TCaComponentSet* Definition)
{
    TCaComponentSet* old = GetCurrentComponentSet();
    if (old == Definition) {
        // Old and new are both nullptr here, yet FCurrentID may still hold an ID that no entry
        // has. Clearing it keeps a definition that arrives later with that ID from becoming
        // current by itself. The listener is not told, because the visible current definition has
        // not changed.
        if (!Definition) {
            FCurrentID = "";
            FCurrent = nullptr;
        }
        return;
    }
    // BeforeCurrentChange runs while the fields still hold the old definition, so a listener that
    // asks the list gets the same answer as its argument. CurrentChange runs once pointer and ID
    // both name the new one.
    if (FListener)
        FListener->BeforeCurrentChange(old);
    FCurrent = Definition;
    FCurrentID = Definition ? Definition->GetID() : std::string();
    if (FListener)
        FListener->CurrentChange(Definition);
}

// ---- Lookups and names ----

TCaComponentSet* TCaComponentSetList::FindByName(std::string_view Name) const
{
    for (TObject* item : FItems)
        if (auto* definition = static_cast<TCaComponentSet*>(item); kvld::SameText(definition->GetName(), Name))
            return definition;
    return nullptr;
}

TCaComponentSet* TCaComponentSetList::FindByNameAndFloorName(std::string_view Name, std::string_view FloorName) const
{
    // The name is compared without regard to case, but the floor name must match exactly. The
    // first match in list order wins.
    for (TObject* item : FItems)
        if (auto* definition = static_cast<TCaComponentSet*>(item);
            kvld::SameText(definition->GetName(), Name) && definition->GetCompFloorName() == FloorName)
            return definition;
    return nullptr;
}

bool TCaComponentSetList::NameExists(const TCaComponentSet* Except, std::string_view Name) const
{
    // Except is the definition being named or renamed, so that its own name does not count as
    // taken. Pass nullptr to check against the whole list.
    for (TObject* item : FItems)
        if (item != Except && kvld::SameText(static_cast<TCaComponentSet*>(item)->GetName(), Name))
            return true;
    return false;
}

bool TCaComponentSetList::NameExistsOnFloor(const TCaComponentSet* Except, std::string_view Name,
                                            std::string_view FloorPath) const
{
    for (TObject* item : FItems) {
        auto* definition = static_cast<TCaComponentSet*>(item);
        if (item != Except && kvld::SameText(definition->GetName(), Name)
            && kvld::SameText(definition->GetFloorIDPath(), FloorPath))
            return true;
    }
    return false;
}

namespace {

// Shared loop of the two MakeUniqueName methods. Counts chooses which definitions compete for the
// name, and names are compared exactly, case included. With KL1 and KL2 taken, a request for KL1
// goes to KL2 and then to KL3, which is returned.
template <class TMatch> std::string UniqueName(const TObjectList& Items, std::string_view Name, TMatch Counts)
{
    std::string name(Name);
    const auto taken = [&] {
        for (TObject* item : Items)
            if (auto* definition = static_cast<TCaComponentSet*>(item); Counts(*definition) && definition->GetName() == name)
                return true;
        return false;
    };
    // Each round rescans all items, since the raised name may be taken as well. The break prevents
    // an endless loop when the number can't be raised, and in that case the returned name is still
    // in use.
    while (taken()) {
        std::string next = IncrementTrailingNumber(name);
        if (next == name)
            break; // a number that cannot go up
        name = std::move(next);
    }
    return name;
}

} // namespace

std::string TCaComponentSetList::MakeUniqueName(std::string_view Name) const
{
    return UniqueName(FItems, Name, [](const TCaComponentSet&) { return true; });
}

std::string TCaComponentSetList::MakeUniqueNameOnFloor(std::string_view Name, std::string_view FloorPath) const
{
    return UniqueName(FItems, Name,
                      [&](const TCaComponentSet& Definition) { return Definition.GetFloorIDPath() == FloorPath; });
}

bool TCaComponentSetList::IsNameFree(std::string_view Name, std::string_view FloorName,
                                     const std::vector<std::string>* Allowed) const
{
    if (Name.empty() || !Allowed)
        return false;
    // The allowed names are checked before the definitions, so such a name counts as free even
    // while a definition on that floor carries it.
    if (std::find(Allowed->begin(), Allowed->end(), Name) != Allowed->end())
        return true;
    return !FindByNameAndFloorName(Name, FloorName);
}

std::string TCaComponentSetList::MakeUniqueNameInSpec(std::string_view Name, std::string_view Spec) const
{
    std::string name(Name);
    for (TObject* item : FItems) {
        auto* definition = static_cast<TCaComponentSet*>(item);
        // The candidate changes during the pass, and later entries are compared with the new text.
        // With "A" followed by "A[1]" in the same discipline, a request for "A" becomes "A[1]" at
        // the first and "A[1][1]" at the second. The new name is built from the definition's own
        // spelling, not from the requested one.
        if (kvld::SameText(TrimText(definition->GetName()), TrimText(name))
            && kvld::SameText(TrimText(definition->GetCompSpec()), TrimText(Spec)))
            name = definition->GetName() + "[1]";
    }
    return name;
}

void TCaComponentSetList::EnsureUniqueNameOnFloor(TCaComponentSet* Definition)
{
    if (!Definition)
        return;
    // Definition is passed as the exception so that it does not clash with itself. The name grows
    // by "[1]" each round, for example KL1, KL1[1], KL1[1][1], so it outgrows the finite set of
    // names on the floor and the loop ends.
    while (NameExistsOnFloor(Definition, Definition->GetName(), Definition->GetFloorIDPath()))
        Definition->SetName(Definition->GetName() + "[1]");
}

TCaComponentSet* TCaComponentSetList::FindMatchingSetOnFloor(TCaComponentSet* Definition,
                                                             std::string_view FloorPath) const
{
    if (!Definition)
        return nullptr;
    const std::string name = Definition->GetName();
    for (int i = 0; i < GetCount(); ++i) {
        TCaComponentSet* other = GetComponentSet(i);
        // Floor and name are tested before templates and sections, which take more work to
        // compare. TemplatesEqual is false for a definition without templates, so such a
        // definition finds no match here.
        if (other && other != Definition && other->GetFloorIDPath() == FloorPath &&
            kvld::SameText(other->GetName(), name) && other->TemplatesEqual(Definition) &&
            other->ShapesEqual(Definition))
            return other;
    }
    return nullptr;
}

TCaComponentSet* TCaComponentSetList::AddComponentSetCopy(TCaComponentSet* Definition, std::string_view Name,
                                                          std::string_view FloorPath)
{
    auto* copy = kvld::NewObject<TCaComponentSet>();
    copy->SetOwner(this);
    copy->Assign(Definition);
    // The name is chosen while the copy is still outside FItems, so it can't collide with itself.
    // Name and floor path must be set before Add, which sorts by name. Placed components stay with
    // the source definition, as the copy's instances are cleared.
    copy->SetName(MakeUniqueNameOnFloor(Name, FloorPath));
    copy->SetFloorIDPath(FloorPath);
    copy->ClearInstances();
    Add(copy);
    MarkModified();
    return copy;
}

void TCaComponentSetList::RefreshInheritedDefaults()
{
    // Only the current template of each definition is refreshed. Definitions without one are
    // skipped.
    for (TObject* item : FItems)
        if (TCaTemplateComponent* current = static_cast<TCaComponentSet*>(item)->GetCurrentTemplate())
            current->RefreshInheritedDefaults();
}

TCaComponentSet* TCaComponentSetList::DuplicateComponentSet(TCaComponentSet* Definition)
{
    if (!Definition)
        return nullptr;
    auto* copy = kvld::NewObject<TCaComponentSet>();
    copy->SetOwner(this);
    copy->Assign(Definition);
    copy->ClearInstances();
    copy->SetName(MakeUniqueNameOnFloor(Definition->GetName(), Definition->GetFloorIDPath()));
    if (TCaTemplateComponent* current = copy->GetCurrentTemplate())
        current->ClearParamChangedFlags();
    // The copy is notified and calculated before it joins the list, so it is up to date by the
    // time Add and the current-definition listener deal with it.
    SendChangeNotify(copy, cdDownward, 0);
    copy->CalcIfNeeded();
    Add(copy);
    // Has to follow Add: the current definition is looked up among the list's entries whenever the
    // cache is empty, so it must already be one of them.
    SetCurrentComponentSet(copy);
    MarkModified();
    return copy;
}

bool TCaComponentSetList::MoveInstanceToDefinition(TObject* Component, std::string_view Name)
{
    auto* component = dynamic_cast<TCaBluePrintComponent*>(Component);
    TCaComponentSet* old = component ? component->GetComponentSetObj() : nullptr;
    // Nothing is moved if Component is not a placed component, has no definition, or already
    // belongs to one with exactly this name.
    if (old && old->GetName() != Name) {
        TCaComponentSet* target = FindByNameAndFloorName(Name, old->GetCompFloorName());
        // Remembers whether the target existed before the call. A fresh copy already has the
        // section of the old definition, so the component's shape values are set only for a target
        // that was found.
        const bool found = target != nullptr;
        if (!target) {
            target = AddComponentSetCopy(old, Name, old->GetFloorIDPath());
            target->CalcIfNeeded();
        }
        // The component leaves its definition and template, then takes the new one.
        old->RemoveInstance(component);
        // If the target has no suitable template, the removal above is undone in three places: the
        // old definition's instances, the component's link to its definition, and the instances of
        // the template for its direction. Leaving one out would make the two sides disagree about
        // where the component belongs.
        if (!target->ApplyTemplateToComponent(component, true)) {
            old->AddInstance(component);
            component->SetComponentSet(old);
            if (TCaTemplateComponent* own = old->GetTemplateByDirection(component->GetCompDirect()))
                own->AddInstance(component);
        } else if (found) {
            target->SetInstanceShapeValues(component);
        }
    }
    MarkModified();
    return false;
}

void TCaComponentSetList::CollectIDs(std::vector<std::string>& IDs) const
{
    IDs.clear();
    for (TObject* item : FItems)
        IDs.push_back(static_cast<TCaComponentSet*>(item)->GetID());
}

void TCaComponentSetList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaComponentSetList*>(Source);
    if (!other)
        return;
    TCaBaseItem::Assign(Source);
    FItems.Clear();
    FCurrent = nullptr;
    for (TObject* item : other->FItems) {
        auto* copy = kvld::NewObject<TCaComponentSet>();
        copy->SetOwner(this);
        copy->Assign(item);
        // Goes straight to FItems instead of through Add, so the copies keep the source's order
        // and get neither BeforeInsert nor AfterInsert. FCurrentID is left alone and is resolved
        // against the copies on the next request.
        FItems.Add(copy);
    }
    MarkModified();
}

void TCaComponentSetList::DeleteStaleFiles()
{
    const std::string folder = FFolder.str();
    const std::string guid = GetGUID();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return;
    // The paths are collected first and removed afterwards, so the folder does not change while it
    // is being iterated. A file that can't be removed is passed over, as its error code is not
    // examined.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".xml" && entry.path().string().find(guid) == std::string::npos)
            stale.push_back(entry.path());
    for (const auto& path : stale)
        std::filesystem::remove(path, error);
}

bool TCaComponentSetList::RemoveExpandState(std::string_view ID)
{
    FTypeExpandList.Remove(FTypeExpandList.FindOrAddByCompID(ID));
    MarkModified();
    return true;
}

// ---- Storage ----

int TCaComponentSetList::SaveToFolder(const std::filesystem::path& Folder)
{
    // The folder is recorded before the base class writes, so anything that asks for
    // GetStorageFolder during the save already gets the new place. It stays recorded even if the
    // save fails. LoadFromFile follows the same order.
    FFolder = Folder.string();
    return kvld::TGuidFileList::SaveToFolder(Folder);
}

int TCaComponentSetList::LoadFromFile(const std::filesystem::path& File)
{
    FFolder = File.parent_path().string();
    return kvld::TGuidFileList::LoadFromFile(File);
}

int TCaComponentSetList::SaveToFile(const std::filesystem::path& File)
{
    FFolder = File.parent_path().string();
    return FStorageOper.SaveToFile(File);
}

void TCaComponentSetList::WriteEntries(kvld::TStream* Stream)
{
    // The expansion states come first, then the definitions in list order. StartElement recognises
    // the children by element name, so reading does not depend on this order.
    WriteChild(Stream, &FTypeExpandList, {});
    for (TObject* item : FItems)
        WriteChild(Stream, item, {});
}

int TCaComponentSetList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    TObject* none = nullptr;
    if (kvld::SameText(Name, "COMPSET")) {
        // A definition whose element does not read (no ID, no colour) is freed
        // with the failed open, not left behind.
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaComponentSet>(); });
    } else if (kvld::SameText(Name, "CPTEList")) {
        // States from an earlier load are dropped, so the ones read replace them instead of adding
        // to them. The list is a member, so its element is opened here directly, and Child then
        // directs the nested elements to it.
        FTypeExpandList.Clear();
        FTypeExpandList.StartElement({}, Attributes, none);
        Child = &FTypeExpandList;
    } else if (kvld::SameText(Name, "Item")) {
        // The older layout named a file of its own per definition, which is not read.
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(this);
        Add(definition);
    } else {
        return kvld::TGuidFileList::StartElement(Name, Attributes, Child);
    }
    return saxContinue;
}

bool TCaComponentSetList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return kvld::TGuidFileList::DispatchMessage(Message);
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    // An upward notice goes only to the owner, and only if the owner can receive notices and did
    // not send this one. Skipping the sender keeps a notice from bouncing back and forth. The
    // original Source is passed on, while this list becomes the new sender.
    if (info->Direction == cdUpward) {
        if (GetOwner() && GetOwner() != info->Sender && dynamic_cast<ICaNotify*>(GetOwner()))
            ForwardChangeNotify(GetOwner(), this, cdUpward, info->Source, kind);
    } else {
        // The receivers are copied first, because a definition may cause the list to be changed or
        // re-sorted while it handles the notice, which would upset a loop over FItems.
        std::vector<TObject*> targets;
        for (TObject* item : FItems)
            if (item != info->Sender)
                targets.push_back(item);
        for (TObject* item : targets)
            ForwardChangeNotify(item, this, cdDownward, info->Source, kind);
    }
    return true;
}

ICaCompHierarchyCodes* TCaComponentSetList::HierarchyCodes()
{
    // The root object is asked first. The owners are searched only if the root does not offer the
    // codes.
    auto* codes = dynamic_cast<ICaCompHierarchyCodes*>(GetRoot());
    return codes ? codes : kvld::FindOwnerIntf<ICaCompHierarchyCodes>(this);
}

std::string TCaComponentSetList::HierarchyCodeOf(const TCaComponentSet& Definition, ICaCompHierarchyCodes* Codes)
{
    auto* codes = Codes ? Codes : HierarchyCodes();
    return codes ? codes->GetHierarchyCode(Definition.GetCompSpec(), Definition.GetCompCategory(),
                                           Definition.GetCompSubClass())
                 : std::string();
}

void TCaComponentSetOrder::SortComponentSets(TCaComponentSetList& List)
{
    // While undo or redo is applied, moves made here would interfere with the positions being
    // restored. The check for two entries also guarantees that keyed.end() - 1 below exists.
    if (TCaUndoRedoManager::GetInstance().InUndoRedo() || List.GetCount() < 2)
        return;
    // The catalogue is found once for the whole list.
    ICaCompHierarchyCodes* codes = List.HierarchyCodes();
    // Each code is fetched once and kept beside its definition, so the comparisons don't ask the
    // catalogue again. Without a catalogue all codes are empty and the name alone decides.
    std::vector<std::pair<std::string, TCaComponentSet*>> keyed;
    for (TObject* item : List.FItems) {
        auto* definition = static_cast<TCaComponentSet*>(item);
        keyed.emplace_back(List.HierarchyCodeOf(*definition, codes), definition);
    }
    const auto before = [](const auto& A, const auto& B) {
        const int byCode = kvld::CompareText(A.first, B.first);
        return byCode != 0 ? byCode < 0 : kvld::CompareText(A.second->GetName(), B.second->GetName()) < 0;
    };
    // An addition appends one definition to a list in order: the stable sort
    // would put it after every definition it does not precede, so it moves
    // there alone. A list out of order otherwise is sorted whole.
    const auto last = keyed.end() - 1;
    // Checks everything except the last entry. With A, C, D, B the first three are in order,
    // upper_bound gives position 1, and a single Move(3, 1) yields A, B, C, D. upper_bound places
    // the entry behind its equals, just as a stable sort would.
    if (std::is_sorted(keyed.begin(), last, before)) {
        const auto place = std::upper_bound(keyed.begin(), last, *last, before);
        if (place != last)
            List.FItems.Move(static_cast<int>(keyed.size() - 1), static_cast<int>(place - keyed.begin()));
        return;
    }
    std::stable_sort(keyed.begin(), keyed.end(), before);
    // The list's order is followed in a copy, so that each place is found
    // without walking the list: an addition costs one move, not a search of
    // the list for every definition. A definition stands once in its list.
    std::vector<TObject*> order(List.FItems.begin(), List.FItems.end());
    // Places before i are final, so each definition is found at i or later. With C, A, D, B the
    // steps are Move(1, 0), giving A, C, D, B, and Move(3, 1), giving A, B, C, D. The copy must
    // repeat each move exactly, or later indexes would point at the wrong entries.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        TObject* definition = keyed[i].second;
        if (order[i] == definition)
            continue;
        const auto found = std::find(order.begin(), order.end(), definition);
        const auto at = static_cast<std::size_t>(found - order.begin());
        List.FItems.Move(static_cast<int>(at), static_cast<int>(i));
        order.erase(found);
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(i), definition);
    }
}

void TCaComponentSetList::RefreshSettingDrivenParams()
{
    RefreshInheritedDefaults();
    for (TObject* item : FItems) {
        // Only a list-parameterized section has steel parameters. For other sections steel stays
        // nullptr and the inner loop does not run.
        auto* section = dynamic_cast<TCaListParameterizeShape*>(static_cast<TCaComponentSet*>(item)->GetParameterizeShape());
        TCaCompSteelParamList* steel = section ? section->GetSteelParamList() : nullptr;
        for (int i = 0; steel && i < steel->GetCount(); ++i)
            if (TCaCompSteelParam* param = steel->Items(i); param && param->IsInheritedCode())
                param->RefreshInheritedExpr();
    }
}
