#include "BusiModel/Foundation/kvldKeptPaths.h"

#include "BusiModel/Foundation/kvldListMembership.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvld {

namespace {

// LiesInOwner with Owner's list interface (nullptr for an owner that is no
// list) known.
bool LiesInOwnerList(TCaBaseItem& Child, TObject* Owner, const IList* OwnerList)
{
    return Child.GetListedBy() == Owner || !OwnerList || ListHolds(*OwnerList, &Child);
}

} // namespace

bool LiesInOwner(TCaBaseItem& Child, TObject* Owner) { return LiesInOwnerList(Child, Owner, FastCast<IList>(Owner)); }

namespace {

// The key of a kept answer, hashed once per question: the table is keyed by
// the hash alone and each entry holds its root and path, so that a bucket is
// walked by comparing integers and an answer kept under the same hash for
// another key is told apart by one comparison (and given up: this is a cache).
std::size_t HashOf(const TCaBaseItem& Root, std::string_view Path) noexcept
{
    const std::size_t hash =
        std::hash<std::string_view>{}(Path) ^ (reinterpret_cast<std::uintptr_t>(&Root) * 0x9E3779B97F4A7C15ull);
    // 0 marks a free slot of the table.
    return hash ? hash : 1;
}

// A table of the few integer-like keys the kept answers are found by (a
// hash, an item's address), open with linear probing: a question reads one
// or two neighbouring slots rather than a node per entry, and nothing is
// allocated but the slots themselves. Key{} is never stored. Erasing shifts
// the following entries back, so a search stops at the first free slot.
template <class K, class V> class TOpenTable {
public:
    V* Find(K Key) noexcept
    {
        if (FSlots.empty())
            return nullptr;
        for (std::size_t i = HomeOf(Key);; i = (i + 1) & FMask) {
            TSlot& slot = FSlots[i];
            if (slot.FKey == Key)
                return &slot.FValue;
            if (slot.FKey == K{})
                return nullptr;
        }
    }

    // The value under Key, made (V{}) when there was none; whether it was made.
    std::pair<V*, bool> TryEmplace(K Key)
    {
        if ((FCount + 1) * 2 > FSlots.size())
            Grow();
        for (std::size_t i = HomeOf(Key);; i = (i + 1) & FMask) {
            TSlot& slot = FSlots[i];
            if (slot.FKey == Key)
                return {&slot.FValue, false};
            if (slot.FKey == K{}) {
                slot = {Key, V{}};
                ++FCount;
                return {&slot.FValue, true};
            }
        }
    }

    V& operator[](K Key) { return *TryEmplace(Key).first; }

    void Erase(K Key) noexcept
    {
        if (FSlots.empty())
            return;
        std::size_t hole = HomeOf(Key);
        for (; FSlots[hole].FKey != Key; hole = (hole + 1) & FMask)
            if (FSlots[hole].FKey == K{})
                return;
        for (std::size_t i = (hole + 1) & FMask; FSlots[i].FKey != K{}; i = (i + 1) & FMask) {
            // An entry stays where its search from its home slot reaches it
            // without passing the hole.
            const std::size_t home = HomeOf(FSlots[i].FKey);
            if (((i - home) & FMask) < ((i - hole) & FMask))
                continue;
            FSlots[hole] = FSlots[i];
            hole = i;
        }
        FSlots[hole] = {};
        --FCount;
    }

    std::size_t Size() const noexcept { return FCount; }
    bool Empty() const noexcept { return FCount == 0; }
    void Clear() noexcept
    {
        std::fill(FSlots.begin(), FSlots.end(), TSlot{});
        FCount = 0;
    }

private:
    struct TSlot {
        K FKey{};
        V FValue{};
    };

    std::size_t HomeOf(K Key) const noexcept
    {
        std::uint64_t bits;
        if constexpr (std::is_pointer_v<K>)
            bits = reinterpret_cast<std::uintptr_t>(Key) >> 4;
        else
            bits = static_cast<std::uint64_t>(Key);
        return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> FShift);
    }

    void Grow()
    {
        std::vector<TSlot> former(std::max<std::size_t>(64, FSlots.size() * 2));
        former.swap(FSlots);
        FMask = FSlots.size() - 1;
        FShift = 64 - static_cast<unsigned>(std::countr_zero(FSlots.size()));
        FCount = 0;
        for (const TSlot& slot : former)
            if (slot.FKey != K{})
                *TryEmplace(slot.FKey).first = slot.FValue;
    }

    std::vector<TSlot> FSlots;
    std::size_t FCount = 0;
    std::size_t FMask = 0;
    unsigned FShift = 64;
};

// One item of the chain from the object found up to the root, with the ID it
// had.
struct TLink {
    TCaBaseItem* FItem;
    std::uint32_t FID;
    const IList* FList; // the item as a list, nullptr when it is none
};

// Values of a trivial type, the first N of them held in place: a kept
// answer's path and chain are read on every hit, and held beside the answer
// they cost no further cache misses.
template <class T, std::size_t N> class TInPlace {
public:
    void Assign(std::span<const T> Values)
    {
        FSize = Values.size();
        T* at = FInPlace.data();
        if (FSize > N) {
            FMore.resize(FSize);
            at = FMore.data();
        }
        std::copy(Values.begin(), Values.end(), at);
    }
    std::span<const T> View() const noexcept { return {FSize > N ? FMore.data() : FInPlace.data(), FSize}; }

private:
    std::size_t FSize = 0;
    std::array<T, N> FInPlace;
    std::vector<T> FMore;
};

struct TKept {
    // nullptr while the place holds no answer: then it answers no question.
    const TCaBaseItem* FRoot = nullptr;
    TObject* FFound = nullptr;
    bool FNamed = false; // the root had a name (a project's lookup asks its registry then)
    TInPlace<char, 48> FPath;
    TInPlace<TLink, 8> FChain; // the found item first, the root last

    std::string_view Path() const noexcept
    {
        const std::span<const char> path = FPath.View();
        return {path.data(), path.size()};
    }
    std::span<const TLink> Chain() const noexcept { return FChain.View(); }
};

// What each item is to the kept answers: the object of one, and an owner on
// the chains of how many.
struct TRole {
    std::size_t FFoundAt = 0; // the hash its answer is kept under
    std::uint32_t FOwnerOf = 0;
    bool FFound = false;
};

// Which keys may be in a table, by one bit of their hash: most items that go
// (points, outlines, deduction lines of a calculation) never had a role, and
// most paths registered anew were never asked for, so they are let go
// without a search of the table. A bit stays set after its key has gone; it
// then only costs that search.
class TMarks {
public:
    TMarks() : FBits(kBits / 64) {}
    void Mark(std::uint64_t Hash) noexcept { FBits[IndexOf(Hash) / 64] |= BitOf(Hash); }
    bool MayHave(std::uint64_t Hash) const noexcept { return (FBits[IndexOf(Hash) / 64] & BitOf(Hash)) != 0; }
    void Clear() noexcept { std::fill(FBits.begin(), FBits.end(), 0); }

private:
    static constexpr unsigned kLog2Bits = 20;
    static constexpr std::size_t kBits = std::size_t{1} << kLog2Bits;
    static std::size_t IndexOf(std::uint64_t Hash) noexcept
    {
        return static_cast<std::size_t>(Hash * 0x9E3779B97F4A7C15ull >> (64 - kLog2Bits));
    }
    static std::uint64_t BitOf(std::uint64_t Hash) noexcept { return std::uint64_t{1} << (IndexOf(Hash) % 64); }
    std::vector<std::uint64_t> FBits;
};

std::uint64_t AddressHash(const void* Item) noexcept { return reinterpret_cast<std::uintptr_t>(Item) >> 4; }

class TKeptPaths {
public:
    // 2^Log2Slots recent slots and asker slots: the program's table serves a
    // whole building, a worker's one floor's touch questions.
    explicit TKeptPaths(unsigned Log2Slots)
        : FLog2Slots(Log2Slots), FSlotMask((std::size_t{1} << Log2Slots) - 1), FRecent(FSlotMask + 1)
    {
    }

    TObject* Find(TCaBaseItem& Root, std::string_view Path, bool Named, TPathLookup Lookup)
    {
        const void* asker = std::exchange(FAsker, nullptr);
        const std::uint64_t restored = TCaUndoRedoManager::GetInstance().RestoreSerial();
        if (restored != FRestoreSerial) {
            Clear();
            FRestoreSerial = restored;
        }
        const auto answers = [&](const TKept& Kept) {
            return Kept.FRoot == &Root && Kept.FNamed == Named && Kept.Path() == Path && Holds(Kept);
        };
        TAsked* asked = asker ? &AskedBy(asker) : nullptr;
        if (asked && asked->FAsker == asker && answers(*asked->FKept))
            return asked->FKept->FFound;
        const std::size_t hash = HashOf(Root, Path);
        if (TKept* kept = KeptUnder(hash)) {
            if (answers(*kept)) {
                Remember(asked, asker, *kept);
                return kept->FFound;
            }
            Erase(hash);
        }
        TObject* found = Lookup(Root, Path);
        if (TKept* kept = Keep(hash, Root, Path, found, Named))
            Remember(asked, asker, *kept);
        return found;
    }

    // The next question is Asker's (FindByIDPathFor); nullptr: nobody's.
    void AskFor(const void* Asker) noexcept { FAsker = Asker; }

    void Gone(const TCaBaseItem* Item) noexcept
    {
        if (FRoles.Empty() || !FRoleMarks.MayHave(AddressHash(Item)))
            return;
        const TRole* role = FRoles.Find(Item);
        if (!role)
            return;
        // Owners on the chains are lists and the like, which go with their
        // roots: everything is let go then.
        if (role->FOwnerOf > 0) {
            Clear();
            return;
        }
        if (role->FFound)
            Erase(role->FFoundAt);
    }

    void Forget(const TCaBaseItem& Root, std::string_view Path) noexcept
    {
        if (FKept.Empty())
            return;
        const std::size_t hash = HashOf(Root, Path);
        if (!FKeyMarks.MayHave(hash))
            return;
        const TKept* const* at = FKept.Find(hash);
        if (at && (*at)->FRoot == &Root && (*at)->Path() == Path)
            Gone((*at)->Chain().front().FItem);
    }

    std::size_t Count() const noexcept { return FKept.Size(); }

private:
    // The answers lie in FPool, which keeps every place until the table is
    // cleared: a pointer to one is never left dangling while the table lives,
    // and its root and path tell which question it answers now, if any.
    using TMap = TOpenTable<std::size_t, TKept*>;

    static bool Holds(const TKept& Kept)
    {
        const std::span<const TLink> chain = Kept.Chain();
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            TCaBaseItem& item = *chain[i].FItem;
            const TLink& owner = chain[i + 1];
            if (item.GetIDValue() != chain[i].FID || item.GetOwner() != owner.FItem
                || !LiesInOwnerList(item, owner.FItem, owner.FList))
                return false;
        }
        const TLink& root = chain.back();
        return root.FItem->GetIDValue() == root.FID && !root.FItem->GetOwner();
    }

    // The answer kept, nullptr when it cannot be.
    TKept* Keep(std::size_t Hash, TCaBaseItem& Root, std::string_view Path, TObject* Found, bool Named)
    {
        TCaBaseItem* item = BaseItemOf(Found);
        if (!item || item == &Root)
            return nullptr;
        // Kept only when the object lies at Path below Root through owners
        // that are all items and that hold it. The chain is gathered in a
        // vector of the table's own, so that an answer that is not kept costs
        // no allocation.
        std::vector<TLink>& chain = FChainAtHand;
        chain.clear();
        for (TCaBaseItem* at = item; at; at = at == &Root ? nullptr : BaseItemOf(at->GetOwner()))
            chain.push_back({at, at->GetIDValue(), FastCast<IList>(at)});
        if (chain.back().FItem != &Root || Root.GetOwner())
            return nullptr;
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            if (!LiesInOwnerList(*chain[i].FItem, chain[i + 1].FItem, chain[i + 1].FList))
                return nullptr;
        if (item->GetIDPath() != Path)
            return nullptr;
        // Kept before at a path it has left (renumbered): that answer goes, so
        // that its going leaves nothing kept through it.
        if (const TRole* role = FRoles.Find(item); role && role->FFound)
            Erase(role->FFoundAt);
        const auto [slot, made] = FKept.TryEmplace(Hash);
        if (!made)
            return nullptr;
        TKept* place = PlaceForAnswer();
        *slot = place;
        TKept& entry = *place;
        entry.FRoot = &Root;
        entry.FPath.Assign(Path);
        entry.FFound = Found;
        entry.FChain.Assign(chain);
        entry.FNamed = Named;
        const std::span<const TLink> kept = entry.Chain();
        TRole& found = FRoles[kept.front().FItem];
        found.FFound = true;
        found.FFoundAt = Hash;
        FKeyMarks.Mark(Hash);
        FRoleMarks.Mark(AddressHash(kept.front().FItem));
        for (std::size_t i = 1; i < kept.size(); ++i) {
            ++FRoles[kept[i].FItem].FOwnerOf;
            FRoleMarks.Mark(AddressHash(kept[i].FItem));
        }
        return &entry;
    }

    TKept* PlaceForAnswer()
    {
        if (FFreePlaces.empty())
            return &FPool.emplace_back();
        TKept* place = FFreePlaces.back();
        FFreePlaces.pop_back();
        return place;
    }

    // What an asker was answered last: the answer's place. The place is
    // checked as any kept answer is: one let go answers nothing, one kept
    // again since for another question answers only that question. An asker
    // that shares its slot with another is answered through the table.
    struct TAsked {
        const void* FAsker = nullptr;
        TKept* FKept = nullptr;
    };
    TAsked& AskedBy(const void* Asker)
    {
        if (FAsked.empty())
            FAsked.resize(std::size_t{1} << FLog2Slots);
        return FAsked[static_cast<std::size_t>(AddressHash(Asker) * 0x9E3779B97F4A7C15ull >> (64 - FLog2Slots))];
    }

    static void Remember(TAsked* Asked, const void* Asker, TKept& Kept) noexcept
    {
        if (Asked)
            *Asked = {Asker, &Kept};
    }

    // The answer kept under Hash, if any: from the recent slots when it was
    // asked for lately (a component's calculation asks for a few paths again
    // and again), otherwise from the table, which it then takes a slot in.
    TKept* KeptUnder(std::size_t Hash)
    {
        TRecent& slot = FRecent[Hash & FSlotMask];
        if (slot.FKept && slot.FHash == Hash)
            return slot.FKept;
        TKept* const* at = FKept.Find(Hash);
        if (!at)
            return nullptr;
        slot = {Hash, *at};
        return slot.FKept;
    }

    void Erase(std::size_t Hash) noexcept
    {
        TKept* const* at = FKept.Find(Hash);
        if (!at)
            return;
        TKept* kept = *at;
        if (TRecent& slot = FRecent[Hash & FSlotMask]; slot.FKept == kept)
            slot = {};
        const std::span<const TLink> chain = kept->Chain();
        Release(chain.front().FItem, [](TRole& Role) { Role.FFound = false; });
        for (std::size_t i = 1; i < chain.size(); ++i)
            Release(chain[i].FItem, [](TRole& Role) { --Role.FOwnerOf; });
        FKept.Erase(Hash);
        kept->FRoot = nullptr;
        kept->FFound = nullptr;
        FFreePlaces.push_back(kept);
    }

    template <class F> void Release(const TCaBaseItem* Item, F Change) noexcept
    {
        TRole* role = FRoles.Find(Item);
        if (!role)
            return;
        Change(*role);
        if (!role->FFound && role->FOwnerOf == 0)
            FRoles.Erase(Item);
    }

    void Clear() noexcept
    {
        FKept.Clear();
        FFreePlaces.clear();
        FPool.clear();
        std::fill(FAsked.begin(), FAsked.end(), TAsked{});
        FRoles.Clear();
        FKeyMarks.Clear();
        FRoleMarks.Clear();
        std::fill(FRecent.begin(), FRecent.end(), TRecent{});
    }

    TMap FKept;
    TOpenTable<const TCaBaseItem*, TRole> FRoles;
    TMarks FKeyMarks;
    TMarks FRoleMarks;
    // The entries asked for lately, by their hash (a table's entries keep
    // their place until erased).
    struct TRecent {
        std::size_t FHash = 0;
        TKept* FKept = nullptr;
    };
    unsigned FLog2Slots;
    std::size_t FSlotMask;
    std::vector<TRecent> FRecent;
    std::vector<TLink> FChainAtHand;
    std::uint64_t FRestoreSerial = 0;
    std::deque<TKept> FPool;
    std::vector<TKept*> FFreePlaces;
    std::vector<TAsked> FAsked; // made on the first asker's question
    const void* FAsker = nullptr;
};

} // namespace

class TKeptPathTable {
public:
    TKeptPaths FPaths{16};
};

namespace {

// A worker's own table while its TKeptPathsOfThisThread lasts. Read on every
// question: the library is linked, never loaded later, so its thread
// variables sit at a fixed offset from the thread pointer and are read
// without a call.
[[gnu::tls_model("initial-exec")]] thread_local TKeptPathTable* tThreadTable = nullptr;

// Model objects live and go on the program's main thread. Made by the first
// question and never destroyed: items still go after the statics at exit.
TKeptPaths*& ProgramTable()
{
    static TKeptPaths* kept = nullptr;
    return kept;
}

TKeptPaths* KeptTable() { return tThreadTable ? &tThreadTable->FPaths : ProgramTable(); }

TKeptPaths& MadeKeptTable()
{
    if (tThreadTable)
        return tThreadTable->FPaths;
    TKeptPaths*& kept = ProgramTable();
    if (!kept)
        kept = new TKeptPaths(18);
    return *kept;
}

} // namespace

TKeptPathsOfThisThread::TKeptPathsOfThisThread()
    : FTable(std::make_unique<TKeptPathTable>()), FFormer(std::exchange(tThreadTable, FTable.get()))
{
}

TKeptPathsOfThisThread::~TKeptPathsOfThisThread() { tThreadTable = FFormer; }

TObject* FindKeptOrLookUp(TCaBaseItem& Root, std::string_view Path, bool Named, TPathLookup Lookup)
{
    return MadeKeptTable().Find(Root, Path, Named, Lookup);
}

TObject* FindByIDPathKept(TCaBaseItem& Root, std::string_view Path) { return Root.FindByIDPath(Path); }

TObject* FindByIDPathKept(TObject* Root, std::string_view Path)
{
    if (TCaBaseItem* item = BaseItemOf(Root))
        return FindByIDPathKept(*item, Path);
    auto* ids = FastCast<ICaIDItem>(Root);
    return ids ? ids->FindByIDPath(Path) : nullptr;
}

TObject* FindByIDPathFor(const void* Asker, TObject* Root, std::string_view Path)
{
    // The asker's mark goes with the question it was set for, also when the
    // root's lookup throws or the root keeps nothing (no project).
    struct TAsking {
        TKeptPaths& FTable;
        ~TAsking() { FTable.AskFor(nullptr); }
    } asking{MadeKeptTable()};
    asking.FTable.AskFor(Asker);
    return FindByIDPathKept(Root, Path);
}

void ForgetKeptPath(const TCaBaseItem& Root, std::string_view Path) noexcept
{
    if (TKeptPaths* kept = KeptTable())
        kept->Forget(Root, Path);
}

void NoteKeptPathItemGone(const TCaBaseItem* Item) noexcept
{
    if (TKeptPaths* kept = KeptTable())
        kept->Gone(Item);
}

std::size_t KeptPathCount() noexcept
{
    const TKeptPaths* kept = KeptTable();
    return kept ? kept->Count() : 0;
}

} // namespace kvld
