#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/kvldThreadCaches.h"

#include "BusiModel/Foundation/kvldListNodeRewrites.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldQuickSort.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

KVLD_DEFINE_CLASS(TLinkedListItem, TCaUndoRedoObject, nullptr, {})
KVLD_DEFINE_CLASS(TLinkedList, TCaUndoRedoObject, nullptr, {})
KVLD_DEFINE_CLASS(TObjectList, TLinkedList, nullptr, {})

namespace {

constexpr const char* kListIndexError = "List index out of bounds (%d)";

[[noreturn]] void IndexError(int Index) { throw kvld::EListError(kvld::FormatInt(kListIndexError, Index)); }

TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }

// While undo or redo writes the pages back, a list in them takes its order
// from the pages, and nothing may reorder it; a list outside them (the
// project's components) takes its order only from what the step kept of it.
bool WrittenBackByUndo(const TLinkedList& List) { return Store().InUndoRedo() && List.InPages(); }

// Sets the store's Suspended flag for one allocation and restores it.
class TSuspendedFor {
public:
    explicit TSuspendedFor(bool Value) : FSaved(Store().Suspended()) { Store().SetSuspended(Value); }
    ~TSuspendedFor() { Store().SetSuspended(FSaved); }
    TSuspendedFor(const TSuspendedFor&) = delete;
    TSuspendedFor& operator=(const TSuspendedFor&) = delete;

private:
    bool FSaved;
};

} // namespace

bool TLinkedListEnumerator::MoveNext()
{
    FCurrent = FCurrent ? FCurrent->Next : FList->Head();
    return FCurrent != nullptr;
}

bool TLinkedList::Same(TObject* A, TObject* B) const { return FCompare ? FCompare(A, B) == 0 : A == B; }

bool TLinkedList::AcceptsDuplicate(TObject* Object) const
{
    if (FDuplicates == ldAccept)
        return true;
    for (auto* node = FHead; node; node = node->Next) {
        if (Same(node->Object, Object)) {
            if (FDuplicates == ldRefuse)
                return false;
            throw kvld::Exception("FDuplicates值未定义");
        }
    }
    return true;
}

// The node last reached by index and that index, for loops that read the list
// by index: the next index is then one step away instead of a walk from an
// end. Read caches outside the pages (reading the list writes nothing into
// it), kept under two addresses of the list that no other cache uses: the
// list's own and that of its count. Every change of the links forgets them,
// and so does the store when it writes pages back.
//
// Reads that jump about a long list (the lookups of an ID-path walk check each
// entry they find at its remembered index, pillar after pillar and floor after
// floor) would walk far for each one. The second long walk since the links
// last changed therefore takes the nodes of the whole list into a table of
// places, and reads answer from it until the links change or the store writes
// pages back. The tables lie outside the pages, by list.
namespace {

// A walk longer than this counts as long.
constexpr int kLongWalk = 32;

struct TPlaces {
    std::vector<TLinkedListItem*> FNodes;
    // The store's write-back the table was taken after.
    std::uint64_t FRestoreSerial = 0;
    bool FValid = false;
    // Long walks since the links last changed.
    int FLongWalks = 0;
    // Each object's first index, taken from FNodes on the second long search
    // by object since the links last changed (only while FValid).
    std::unordered_map<const TObject*, int> FIndexes;
    bool FIndexed = false;
    int FLongSearches = 0;

    void Forget() noexcept
    {
        FValid = false;
        FLongWalks = 0;
        FIndexed = false;
        FLongSearches = 0;
    }
    // Forgets the table when the store has written pages back since it was taken.
    void CheckRestore(std::uint64_t Serial) noexcept
    {
        if (FRestoreSerial != Serial) {
            FRestoreSerial = Serial;
            Forget();
        }
    }
    void Take(TLinkedListItem* Head, int Count)
    {
        FNodes.clear();
        FNodes.reserve(static_cast<std::size_t>(Count));
        for (TLinkedListItem* each = Head; each; each = each->Next)
            FNodes.push_back(each);
        FValid = true;
        FIndexed = false;
    }
};

using TPlaceMap = std::unordered_map<const TLinkedList*, TPlaces>;

} // namespace

class kvld::TListPlaceTables {
public:
    TPlaceMap FTables;
};

namespace {

// A worker's own tables while its TReadCachesOfThisThread lasts.
thread_local kvld::TListPlaceTables* tThreadPlaces = nullptr;

// Never destroyed: lists held by statics are freed after the function's own
// statics at exit, and still forget their tables.
TPlaceMap& PlaceTables()
{
    if (tThreadPlaces)
        return tThreadPlaces->FTables;
    static auto* tables = new TPlaceMap;
    return *tables;
}

void ForgetPlaces(const TLinkedList* List) noexcept
{
    auto& tables = PlaceTables();
    if (tables.empty())
        return;
    if (const auto it = tables.find(List); it != tables.end())
        it->second.Forget();
}

// The first index of each object, from the table of places (taken first when
// the links changed since).
void TakeIndexes(TPlaces& Places, TLinkedListItem* Head, int Count)
{
    if (!Places.FValid)
        Places.Take(Head, Count);
    Places.FIndexes.clear();
    Places.FIndexes.reserve(Places.FNodes.size());
    for (std::size_t i = 0; i < Places.FNodes.size(); ++i)
        Places.FIndexes.emplace(Places.FNodes[i]->Object, static_cast<int>(i));
    Places.FIndexed = true;
}

// Objects changed places among the nodes: the nodes stay, the indexes go.
void ForgetIndexes(const TLinkedList* List) noexcept
{
    auto& tables = PlaceTables();
    if (tables.empty())
        return;
    if (const auto it = tables.find(List); it != tables.end())
        it->second.FIndexed = false;
}

struct TCursor {
    TLinkedListItem* Node = nullptr;
    int Index = -1;
};

TCursor CursorOf(const void* NodeKey, const void* IndexKey)
{
    const kvld::TReadCacheTable& table = kvld::ReadCacheTable();
    const void* node = table.Find(NodeKey);
    const auto index = reinterpret_cast<std::uintptr_t>(table.Find(IndexKey));
    if (!node || index == 0)
        return {};
    return {static_cast<TLinkedListItem*>(const_cast<void*>(node)), static_cast<int>(index - 1)};
}

void ForgetReadCursor(const TLinkedList* List, const void* IndexKey) noexcept
{
    kvld::TReadCacheTable& table = kvld::ReadCacheTable();
    table.Store(List, nullptr);
    table.Store(IndexKey, nullptr);
}

void ForgetCursor(const TLinkedList* List, const void* IndexKey) noexcept
{
    ForgetReadCursor(List, IndexKey);
    ForgetPlaces(List);
}

// The list's table of places, nullptr when none was taken for it.
TPlaces* KeptPlacesOf(const TLinkedList* List) noexcept
{
    auto& tables = PlaceTables();
    const auto it = tables.empty() ? tables.end() : tables.find(List);
    return it == tables.end() ? nullptr : &it->second;
}

// A node linked at the tail of a list of Count nodes before it: a table of
// places taken since the last write-back stays true with the node at its
// end, and the node's object keeps an earlier first index. A list filled one
// entry at a time and asked where its entries stand in between (each drawn
// component checks its owning lists) then does not take its table anew for
// every entry.
void NoteAppended(const TLinkedList* List, TLinkedListItem* Node, int Count) noexcept
{
    TPlaces* kept = KeptPlacesOf(List);
    if (!kept)
        return;
    TPlaces& places = *kept;
    // Without a table the long walks and searches counted stay counted: a
    // list searched for an entry it lacks before each append (a definition
    // adding its instances) otherwise walks for every one.
    if (!places.FValid)
        return;
    if (places.FRestoreSerial != Store().RestoreSerial() || places.FNodes.size() != static_cast<std::size_t>(Count)) {
        places.Forget();
        return;
    }
    try {
        places.FNodes.push_back(Node);
        if (places.FIndexed)
            places.FIndexes.emplace(Node->Object, Count);
    } catch (...) {
        places.Forget();
    }
}

// The tail node of a list of Count nodes unlinked: a table of places true of
// the list keeps true without its last node, and the object's first index
// goes with it when that was its place. A list emptied from its end (a
// definition dropping its instances one by one) then does not take its table
// anew for every entry it gives up.
void NoteTailUnlinked(const TLinkedList* List, const TLinkedListItem* Node, int Count) noexcept
{
    TPlaces* kept = KeptPlacesOf(List);
    if (!kept)
        return;
    TPlaces& places = *kept;
    if (!places.FValid || places.FRestoreSerial != Store().RestoreSerial()
        || places.FNodes.size() != static_cast<std::size_t>(Count) || places.FNodes.back() != Node) {
        places.Forget();
        return;
    }
    places.FNodes.pop_back();
    if (places.FIndexed)
        if (const auto index = places.FIndexes.find(Node->Object);
            index != places.FIndexes.end() && index->second == Count - 1)
            places.FIndexes.erase(index);
}

// The list's table of places when it is true of the list as it stands (all
// its nodes, taken since the last write-back), taken out of the list's keeping;
// empty otherwise.
std::vector<TLinkedListItem*> TakeOutPlaces(const TLinkedList* List, int Count)
{
    auto& tables = PlaceTables();
    const auto it = tables.empty() ? tables.end() : tables.find(List);
    if (it == tables.end())
        return {};
    TPlaces& places = it->second;
    if (!places.FValid || places.FRestoreSerial != Store().RestoreSerial()
        || places.FNodes.size() != static_cast<std::size_t>(Count))
        return {};
    std::vector<TLinkedListItem*> nodes = std::move(places.FNodes);
    places.Forget();
    return nodes;
}

// A table of places true of the list again; the first indexes are taken anew
// when searches ask for them.
void GiveBackPlaces(const TLinkedList* List, std::vector<TLinkedListItem*> Nodes)
{
    TPlaces& places = PlaceTables()[List];
    places.FNodes = std::move(Nodes);
    places.FValid = true;
    places.FIndexed = false;
}

} // namespace

// The node last reached stays with its node (the rewriting code reached the
// nodes by their links, not by index, after its last change of the list).
void kvld::NoteNodesRewritten(const TLinkedList& List) noexcept { ForgetPlaces(&List); }

kvld::TListPlaceTables* kvld::MakeListPlaceTables() { return new TListPlaceTables; }

void kvld::FreeListPlaceTables(TListPlaceTables* Tables) noexcept { delete Tables; }

kvld::TListPlaceTables* kvld::UseThreadListPlaces(TListPlaceTables* Tables) noexcept
{
    return std::exchange(tThreadPlaces, Tables);
}

TLinkedListItem* TLinkedList::NodeAt(int Index) const
{
    if (Index < 0 || Index >= FCount)
        return nullptr;
    // Walk from the nearest of the head, the tail and the last node reached.
    TLinkedListItem* node = FHead;
    int at = 0;
    if (FCount - 1 - Index < Index) {
        node = FTail;
        at = FCount - 1;
    }
    if (const TCursor cursor = CursorOf(this, &FCount);
        cursor.Node && cursor.Index < FCount && std::abs(cursor.Index - Index) < std::abs(at - Index)) {
        node = cursor.Node;
        at = cursor.Index;
    }
    if (std::abs(at - Index) > kLongWalk) {
        TPlaces& places = PlaceTables()[this];
        places.CheckRestore(Store().RestoreSerial());
        if (!places.FValid && ++places.FLongWalks >= 2)
            places.Take(FHead, FCount);
        if (places.FValid && places.FNodes.size() == static_cast<std::size_t>(FCount)) {
            node = places.FNodes[static_cast<std::size_t>(Index)];
            at = Index;
        }
    }
    for (; at < Index; ++at)
        node = node->Next;
    for (; at > Index; --at)
        node = node->Prev;
    kvld::TReadCacheTable& table = kvld::ReadCacheTable();
    table.Store(this, node);
    table.Store(&FCount, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(Index) + 1));
    return node;
}

TLinkedList::~TLinkedList()
{
    Clear();
    if (auto& tables = PlaceTables(); !tables.empty())
        tables.erase(this);
}

TLinkedListItem* TLinkedList::NewNode(TObject* Object)
{
    // The node goes to the pages exactly when the list lives there (and the
    // store records), whatever the store's Suspended flag says otherwise.
    TLinkedListItem* node = nullptr;
    {
        TSuspendedFor placement(!InPages());
        node = kvld::NewObject<TLinkedListItem>();
    }
    node->Object = Object;
    return node;
}

void TLinkedList::Link(TLinkedListItem* Node, TLinkedListItem* Before)
{
    if (Before)
        ForgetCursor(this, &FCount);
    else
        ForgetReadCursor(this, &FCount);
    Node->Next = Before;
    Node->Prev = Before ? Before->Prev : FTail;
    if (Node->Prev)
        Node->Prev->Next = Node;
    else
        FHead = Node;
    if (Before)
        Before->Prev = Node;
    else
        FTail = Node;
    ++FCount;
    if (!Before)
        NoteAppended(this, Node, FCount - 1);
    MarkEntry(Node->Object, true);
}

void TLinkedList::MarkEntry(TObject* Object, bool Linked) const
{
    if (!FEntryMark)
        return;
    // An item and a list in different memory would not be restored together
    // by undo; such an item stays unmarked.
    TCaBaseItem* item = kvld::BaseItemOf(Object);
    if (!item || item->InPages() != InPages())
        return;
    if (Linked)
        item->FListedBy = FEntryMark;
    else if (item->FListedBy == FEntryMark)
        item->FListedBy = nullptr;
}

void TLinkedList::Unlink(TLinkedListItem* Node)
{
    if (Node == FTail && !Node->Next) {
        ForgetReadCursor(this, &FCount);
        NoteTailUnlinked(this, Node, FCount);
    } else {
        ForgetCursor(this, &FCount);
    }
    if (Node->Prev)
        Node->Prev->Next = Node->Next;
    else
        FHead = Node->Next;
    if (Node->Next)
        Node->Next->Prev = Node->Prev;
    else
        FTail = Node->Prev;
    Node->Next = nullptr;
    Node->Prev = nullptr;
    --FCount;
    MarkEntry(Node->Object, false);
}

void TLinkedList::ReleaseNode(TLinkedListItem* Node)
{
    if (!InPages() || Store().NonUndoable())
        delete Node;
    // Otherwise the node is only unlinked: an undo brings the list back to it.
}

bool TLinkedList::GivesDeletionNotice() const
{
    const auto& store = Store();
    return !InPages() || store.NonUndoable() || store.Clearing();
}

void TLinkedList::InsertObject(int Index, TObject* Object)
{
    if (!AcceptsDuplicate(Object))
        return;
    Link(NewNode(Object), NodeAt(Index));
    if (Object)
        Notify(Object, lnAdded);
}

int TLinkedList::Add(TObject* Object)
{
    if (!AcceptsDuplicate(Object))
        return -1;
    Link(NewNode(Object), nullptr);
    if (Object)
        Notify(Object, lnAdded);
    return FCount - 1;
}

void TLinkedList::Insert(int Index, TObject* Object)
{
    if (Index < 0 || Index > FCount)
        IndexError(Index);
    InsertObject(Index, Object);
}

void TLinkedList::Delete(int Index)
{
    auto* node = NodeAt(Index);
    if (!node)
        return;
    TObject* object = node->Object;
    Unlink(node);
    ReleaseNode(node);
    if (GivesDeletionNotice())
        Notify(object, lnDeleted);
}

int TLinkedList::RemoveMatching(TObject* Object, bool Notice)
{
    int first = -1;
    int index = 0;
    for (auto* node = FHead; node;) {
        auto* next = node->Next;
        if (Same(node->Object, Object)) {
            if (first < 0)
                first = index;
            TObject* object = node->Object;
            Unlink(node);
            ReleaseNode(node);
            if (Notice && GivesDeletionNotice())
                Notify(object, lnDeleted);
            if (FStopAtFirst)
                break;
        } else {
            ++index;
        }
        node = next;
    }
    return first;
}

int TLinkedList::Remove(TObject* Object) { return RemoveMatching(Object, true); }

int TLinkedList::Extract(TObject* Object) { return RemoveMatching(Object, false); }

int TLinkedList::IndexOf(TObject* Object) const
{
    // A long list asked again and again where its entries stand (each ID-path
    // lookup checks the entry it found against its owning list) answers from
    // a table of first indexes, taken as the places are, once two searches
    // went far since the links last changed. Only for lists comparing objects
    // by identity: a comparer may hold objects the same that the table would
    // not. An answer is checked against the node at that place, so objects
    // moved among the nodes without a change of links are still found where
    // they are. An object the table lacks is in none of the nodes: every
    // change of the links, of the objects the nodes hold (ForgetIndexes,
    // NoteNodesRewritten) and every write-back of the store forgets or keeps
    // the table true, so a list asked again and again whether it holds an
    // entry it lacks (a definition adding its instances) does not walk.
    if (!FCompare && FCount > kLongWalk) {
        TPlaces& places = PlaceTables()[this];
        places.CheckRestore(Store().RestoreSerial());
        for (int attempt = 0; attempt < 2 && places.FLongSearches >= 2; ++attempt) {
            if (!places.FIndexed)
                TakeIndexes(places, FHead, FCount);
            if (places.FNodes.size() != static_cast<std::size_t>(FCount))
                break;
            const auto it = places.FIndexes.find(Object);
            if (it == places.FIndexes.end())
                return -1;
            if (places.FNodes[static_cast<std::size_t>(it->second)]->Object == Object)
                return it->second;
            places.FIndexed = false;
        }
        int index = 0;
        for (auto* node = FHead; node; node = node->Next, ++index)
            if (node->Object == Object)
                break;
        if (index > kLongWalk)
            ++places.FLongSearches;
        return index < FCount ? index : -1;
    }
    int index = 0;
    for (auto* node = FHead; node; node = node->Next, ++index)
        if (Same(node->Object, Object))
            return index;
    return -1;
}

TObject* TLinkedList::Get(int Index) const
{
    auto* node = NodeAt(Index);
    return node ? node->Object : nullptr;
}

void TLinkedList::Exchange(int Index1, int Index2)
{
    if (WrittenBackByUndo(*this))
        return;
    auto* a = NodeAt(Index1);
    if (!a)
        IndexError(Index1);
    auto* b = NodeAt(Index2);
    if (!b)
        IndexError(Index2);
    std::swap(a->Object, b->Object);
    ForgetIndexes(this);
}

void TLinkedList::Move(int CurIndex, int NewIndex)
{
    if (WrittenBackByUndo(*this) || CurIndex == NewIndex)
        return;
    if (NewIndex < 0 || NewIndex >= FCount)
        IndexError(NewIndex);
    auto* node = NodeAt(CurIndex);
    if (!node)
        IndexError(CurIndex);
    // A long list moving one entry at a time (each component placed among
    // those of its floor) keeps its table of places, moved along with the
    // node, instead of walking its links anew for each move.
    if (FDuplicates == ldAccept)
        if (std::vector<TLinkedListItem*> places = TakeOutPlaces(this, FCount); !places.empty()) {
            TObject* object = node->Object;
            TLinkedListItem* moved = NewNode(object);
            places.erase(places.begin() + CurIndex);
            TLinkedListItem* before =
                NewIndex < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(NewIndex)] : nullptr;
            places.insert(places.begin() + NewIndex, moved);
            Unlink(node);
            Link(moved, before);
            ReleaseNode(node);
            GiveBackPlaces(this, std::move(places));
            if (object)
                Notify(object, lnAdded);
            return;
        }
    Unlink(node);
    TObject* object = node->Object;
    try {
        // An object the duplicate test refuses keeps its old node, so that a
        // move never drops it.
        if (!AcceptsDuplicate(object)) {
            Link(node, NodeAt(NewIndex));
            return;
        }
        Link(NewNode(object), NodeAt(NewIndex));
    } catch (...) {
        Link(node, NodeAt(CurIndex));
        throw;
    }
    ReleaseNode(node);
    if (object)
        Notify(object, lnAdded);
}

void TLinkedList::Sort(const std::function<int(TObject*, TObject*)>& Compare)
{
    if (WrittenBackByUndo(*this) || FCount < 2)
        return;
    // The objects change places among the existing nodes.
    std::vector<TObject*> objects;
    objects.reserve(static_cast<std::size_t>(FCount));
    for (auto* node = FHead; node; node = node->Next)
        objects.push_back(node->Object);
    kvld::QuickSort(std::span<TObject*>(objects), Compare);
    auto it = objects.begin();
    for (auto* node = FHead; node; node = node->Next)
        node->Object = *it++;
    ForgetIndexes(this);
}

void TLinkedList::Clear()
{
    const auto& store = Store();
    const bool notice = GivesDeletionNotice();
    // A node outside the pages is freed as well, unless an undoable edit is being
    // recorded: undo would bring back a list that points to it.
    const bool recordingEdit = store.IsRecording() && !store.NonUndoable();
    const bool freeNodes = !InPages() || store.NonUndoable() || store.Clearing();
    auto* node = FHead;
    const int count = FCount;
    ForgetCursor(this, &FCount);
    FHead = nullptr;
    FTail = nullptr;
    FCount = 0;
    for (int visited = 0; node && visited < count; ++visited) {
        auto* next = node->Next;
        TObject* object = node->Object;
        MarkEntry(object, false);
        if (freeNodes || (!node->InPages() && !recordingEdit))
            delete node;
        // A failing notice leaves the list empty and is not passed on; the
        // remaining objects are still announced.
        if (notice) {
            try {
                Notify(object, lnDeleted);
            } catch (...) {
            }
        }
        node = next;
    }
}

void TLinkedList::Notify(TObject*, int) {}

TObjectList::~TObjectList()
{
    // Clear here, while Notify still frees owned objects.
    Clear();
}

void TObjectList::SetOwnsObjects(bool Value)
{
    if (Value == FOwnsObjects)
        return;
    FOwnsObjects = Value;
    if (Value) {
        // Items held already stay unmarked.
        SetEntryMark(FMarkFor);
        return;
    }
    // Owned items are alive while held; once the list stops owning them they
    // may be freed elsewhere, so the marks go now.
    for (auto* node = Head(); node; node = node->Next)
        MarkEntry(node->Object, false);
    SetEntryMark(nullptr);
}

void TObjectList::MarkEntriesFor(TObject* Owner)
{
    FMarkFor = Owner;
    if (FOwnsObjects)
        SetEntryMark(Owner);
}

TObject* TObjectList::Extract(TObject* Object) { return TLinkedList::Extract(Object) >= 0 ? Object : nullptr; }

void TObjectList::Notify(TObject* Object, int Action)
{
    if (FOwnsObjects && Action == lnDeleted)
        delete Object;
    TLinkedList::Notify(Object, Action);
}
