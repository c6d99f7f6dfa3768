#include "BusiModel/Components/unCaComponentList.h"

#include "BusiModel/Components/kvldLegacyItem.h"

#include "BusiModel/BluePrint/unCaBluePrintCompCalcIntf.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentFactory.h"
#include "BusiModel/Components/unCaComponentListOwnerIntf.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// The key of the floor order: the signed first floor number of the component's
// floor; 0 for anything else.
std::int32_t FloorKey(TObject* Item)
{
    auto* component = kvld::FastCast<TCaComponent>(Item);
    return component ? GetFirstFloorNumber(component->GetFloorNo()) : 0;
}

// Moves are ignored while undo or redo is applied, so no order is made then.
bool OrderCanChange() { return !TCaUndoRedoManager::GetInstance().InUndoRedo(); }

// Others depend on it: its sheet component hosts others, or it is a wall with
// components made for it.
bool OthersDependOn(TObject* Item)
{
    auto* component = kvld::FastCast<TCaComponent>(Item);
    if (!component)
        return false;
    if (component->GetCompCategory() == "墙" && !component->GetRelatedCompList().empty())
        return true;
    auto* sheetComponent = kvld::FastCast<ICaBluePrintCompCalc>(component->GetBluePrintComponentObj());
    return sheetComponent && component->IsTopComponent() && sheetComponent->IsHost();
}

} // namespace

KVLD_DEFINE_CLASS(TCaComponentList, TCaBaseComponentList, kvld::NewModelObject<TCaComponentList>, {})

TCaComponentList::TCaComponentList(const char* ElementName) : TCaBaseComponentList(ElementName)
{
    SetName("构件列表");
    FTypeExpandList.SetOwner(this);
}

int TCaComponentList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    TObject* none = nullptr;
    if (kvld::SameText(Name, "CPTEList")) {
        FTypeExpandList.Clear();
        FTypeExpandList.StartElement({}, Attributes, none);
        Child = &FTypeExpandList;
        return 0;
    }
    if (kvld::SameText(Name, "COMP")) {
        OnBeforeLoadComponent(this);
        std::unique_ptr<TCaComponent> component = GetComponentFactory().CreateComponent(
            Attributes.GetValueFromName("CC"), Attributes.GetValueFromName("CSC"));
        component->SetOwner(this);
        // Read before it is added, so that the kind it registers is the one read.
        component->StartElement({}, Attributes, none);
        TCaComponent* read = component.release();
        Add(read);
        Child = read;
        OnAfterLoadComponent(this);
        return 0;
    }
    // A hand-entered component's class lies above the lists; it is made by name.
    if (kvld::SameText(Name, "MICOMP")) {
        std::unique_ptr<TObject> object(kvld::TClassRegistry::Instance().Create("TCaManualInputComp"));
        auto* component = kvld::FastCast<TCaComponent>(object.get());
        if (!component)
            return 0;
        (void)object.release();
        component->SetOwner(this);
        // Read before it is added, so that the list sorts it by its kind and name.
        component->StartElement({}, Attributes, none);
        Add(component);
        Child = component;
        return 0;
    }
    // A legacy "Item" names a file whose content was never read: passed over
    // instead of adding an empty component that no ID path reaches.
    if (kvld::SameText(Name, "Item")) {
        kvld::WarnLegacyItemSkipped();
        return 0;
    }
    return TCaBaseComponentList::StartElement(Name, Attributes, Child);
}

int TCaComponentList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "COMPLIST") || kvld::SameText(Name, "INCOMPLIST"))
        SortByFloor();
    return TCaBaseComponentList::EndElement(Name, Action);
}

void TCaComponentList::Clear()
{
    FCurrentComponent = nullptr;
    // From the last: what others depend on is set aside and removed after all
    // the rest, the last set aside first, so that each removal still finds
    // what it takes along.
    std::vector<TObject*> setAside;
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;
        if (TObject* item = GetItem(i); OthersDependOn(item))
            setAside.push_back(item);
        else
            Delete(i);
    }
    for (auto entry = setAside.rbegin(); entry != setAside.rend(); ++entry)
        if (const int index = IndexOf(*entry); index >= 0)
            Delete(index);
    TCaBaseComponentList::Clear();
    FTypeExpandList.Clear();
    FFloorOrdered = true;
}

void TCaComponentList::Changed(TObject* /*Sender*/) { OnListChanged(this); }

void TCaComponentList::RegisterKind(TCaComponent& Component)
{
    if (auto* owner = kvld::FastCast<ICaComponentListOwner>(GetRoot()))
        owner->RegisterCompKind(Component.GetCompSpec(), Component.GetCompCategory(), Component.GetCompSubClass());
}

int TCaComponentList::Add(TObject* Item)
{
    auto* component = kvld::FastCast<TCaComponent>(Item);
    const int added = component ? TCaBaseComponentList::Add(component) : -1;
    if (added < 0)
        return -1;
    RegisterKind(*component);
    if (GetProjectState() == 0 && FFloorOrdered)
        return PlaceLastByFloor();
    if (GetProjectState() != 0) {
        FFloorOrdered = false;
        // Appended last, where the list is read from its tail at once: a
        // search from the head made filling a long list quadratic.
        if (added == GetCount() - 1 && GetItem(added) == component)
            return added;
    } else {
        SortByFloor();
    }
    return IndexOf(component);
}

void TCaComponentList::Insert(int Index, TObject* Item)
{
    auto* component = kvld::FastCast<TCaComponent>(Item);
    if (!component)
        return;
    TCaBaseComponentList::Insert(Index, component);
    RegisterKind(*component);
    FFloorOrdered = false;
}

void TCaComponentList::Move(int CurIndex, int NewIndex)
{
    TCaBaseComponentList::Move(CurIndex, NewIndex);
    FFloorOrdered = false;
}

void TCaComponentList::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    TCaBaseComponentList::SortByProps(PropNames, Descending);
    FFloorOrdered = false;
}

int TCaComponentList::PlaceLastByFloor()
{
    const int last = GetCount() - 1;
    if (last < 1)
        return last;
    TObject* added = Entries().Tail()->Object;
    const std::int32_t key = FloorKey(added);
    // Components are mostly added floor by floor: the end is then their place.
    if (FloorKey(Entries().Tail()->Prev->Object) <= key)
        return last;
    if (!OrderCanChange()) {
        FFloorOrdered = false;
        return last;
    }
    // The place a stable sort gives: after the last entry whose floor is not
    // above the added one's, found with as few floor lookups as a binary
    // search needs. The probes are those of std::upper_bound over the entries
    // before the added one, in its order, so that entries whose floor changed
    // since they were placed lead to the same place; each probe is read by
    // index, which a long list answers from its table of places (kept through
    // the appends and the moves of placing) instead of by stepping along the
    // links from the start of the range.
    int index = 0;
    for (int length = last; length > 0;) {
        const int half = length / 2;
        if (key < FloorKey(Entries().Get(index + half))) {
            length = half;
        } else {
            index += half + 1;
            length -= half + 1;
        }
    }
    TCaBaseComponentList::Move(last, index);
    return index;
}

void TCaComponentList::SortByFloor()
{
    FFloorOrdered = OrderCanChange();
    if (GetCount() < 2)
        return;
    std::vector<std::pair<std::int32_t, TObject*>> keyed;
    keyed.reserve(static_cast<std::size_t>(GetCount()));
    for (TObject* item : Entries())
        keyed.emplace_back(FloorKey(item), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    for (int i = 0; i < static_cast<int>(keyed.size()); ++i)
        if (const int at = IndexOf(keyed[static_cast<std::size_t>(i)].second); at != i)
            TCaBaseComponentList::Move(at, i);
}

void TCaComponentList::SetCurrentComponent(TCaComponent* Component)
{
    FCurrentComponent = Component;
    if (!Component)
        return;
    auto* owner = kvld::FastCast<ICaComponentListOwner>(GetRoot());
    if (const std::string spec = Component->GetCompSpec(); owner && owner->GetCurPrjSpec() != spec)
        owner->SetCurPrjSpec(spec);
}

void TCaComponentList::ComponentRemoved(TObject* Component)
{
    if (Component && Component == FCurrentComponent)
        FCurrentComponent = nullptr;
}

void TCaComponentList::CollectSpecs(TStrings& Strings) const
{
    Strings.Clear();
    for (int i = 0; i < GetCount(); ++i)
        if (auto* component = kvld::FastCast<TCaComponent>(GetItem(i))) {
            const std::string spec = component->GetCompSpec();
            if (Strings.IndexOf(spec) < 0)
                Strings.Add(spec);
        }
}

double TCaComponentList::GetTotalPileCount() const
{
    double total = 0;
    for (int i = 0; i < GetCount(); ++i) {
        auto* component = kvld::FastCast<TCaComponent>(GetItem(i));
        if (!component || component->GetIsNoteComp() || !kvld::SameText(component->GetCompCategory(), "基础工程")
            || !kvld::SameText(component->GetCompSubClass(), "桩承台"))
            continue;
        if (ICaCompParamAccess* params = component->GetParamAccess())
            if (const TCaCompParamState state = params->GetParamState("桩个数"); state.FExists)
                total += state.FValue;
    }
    return total;
}

int TCaComponentList::DeleteStaleFiles()
{
    // Without a folder of its own the working folder would be swept.
    const std::filesystem::path folder = GetStorageFolder();
    if (folder.empty())
        return 0;
    const std::string guid = GetStorageGUID();
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        if (entry.is_regular_file(error) && kvld::SameText(path.extension().string(), ".xml")
            && path.string().find(guid) == std::string::npos)
            stale.push_back(path);
    }
    int deleted = 0;
    for (const auto& path : stale)
        deleted += std::filesystem::remove(path, error) ? 1 : 0;
    return deleted;
}

void TCaComponentList::WriteEntries(kvld::TStream* Stream)
{
    WriteChild(Stream, &FTypeExpandList, {});
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "COMP");
}
