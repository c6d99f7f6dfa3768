#include "BusiModel/Foundation/kvldKeptPaths.h"

#include "BusiModel/Foundation/kvldListMembership.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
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
    return std::hash<std::string_view>{}(Path) ^ (reinterpret_cast<std::uintptr_t>(&Root) * 0x9E3779B97F4A7C15ull);
}

// One item of the chain from the object found up to the root, with the ID it
// had.
struct TLink {
    TCaBaseItem* FItem;
    std::uint32_t FID;
    const IList* FList; // the item as a list, nullptr when it is none
};

struct TKept {
    const TCaBaseItem* FRoot;
    std::string FPath;
    TObject* FFound;
    std::vector<TLink> FChain; // the found item first, the root last
    bool FNamed;               // the root had a name (a project's lookup asks its registry then)
};

// What each item is to the kept answers: the object of one, and an owner on
// the chains of how many.
struct TRole {
    bool FFound = false;
    std::size_t FFoundAt = 0; // the hash its answer is kept under
    std::size_t FOwnerOf = 0;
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
    TObject* Find(TCaBaseItem& Root, std::string_view Path, bool Named, TPathLookup Lookup)
    {
        const std::uint64_t restored = TCaUndoRedoManager::GetInstance().RestoreSerial();
        if (restored != FRestoreSerial) {
            Clear();
            FRestoreSerial = restored;
        }
        const std::size_t hash = HashOf(Root, Path);
        if (const TKept* kept = KeptUnder(hash)) {
            if (kept->FRoot == &Root && kept->FPath == Path && kept->FNamed == Named && Holds(*kept))
                return kept->FFound;
            Erase(FKept.find(hash));
        }
        TObject* found = Lookup(Root, Path);
        Keep(hash, Root, Path, found, Named);
        return found;
    }

    void Gone(const TCaBaseItem* Item) noexcept
    {
        if (FRoles.empty() || !FRoleMarks.MayHave(AddressHash(Item)))
            return;
        const auto role = FRoles.find(Item);
        if (role == FRoles.end())
            return;
        // Owners on the chains are lists and the like, which go with their
        // roots: everything is let go then.
        if (role->second.FOwnerOf > 0) {
            Clear();
            return;
        }
        if (role->second.FFound)
            Erase(FKept.find(role->second.FFoundAt));
    }

    void Forget(const TCaBaseItem& Root, std::string_view Path) noexcept
    {
        if (FKept.empty())
            return;
        const std::size_t hash = HashOf(Root, Path);
        if (!FKeyMarks.MayHave(hash))
            return;
        const auto at = FKept.find(hash);
        if (at != FKept.end() && at->second.FRoot == &Root && at->second.FPath == Path)
            Gone(at->second.FChain.front().FItem);
    }

    std::size_t Count() const noexcept { return FKept.size(); }

private:
    using TMap = std::unordered_map<std::size_t, TKept>;

    static bool Holds(const TKept& Kept)
    {
        for (std::size_t i = 0; i + 1 < Kept.FChain.size(); ++i) {
            TCaBaseItem& item = *Kept.FChain[i].FItem;
            const TLink& owner = Kept.FChain[i + 1];
            if (item.GetIDValue() != Kept.FChain[i].FID || item.GetOwner() != owner.FItem
                || !LiesInOwnerList(item, owner.FItem, owner.FList))
                return false;
        }
        const TLink& root = Kept.FChain.back();
        return root.FItem->GetIDValue() == root.FID && !root.FItem->GetOwner();
    }

    void Keep(std::size_t Hash, TCaBaseItem& Root, std::string_view Path, TObject* Found, bool Named)
    {
        TCaBaseItem* item = BaseItemOf(Found);
        if (!item || item == &Root)
            return;
        // Kept only when the object lies at Path below Root through owners
        // that are all items and that hold it. The chain is gathered in a
        // vector of the table's own, so that an answer that is not kept costs
        // no allocation.
        std::vector<TLink>& chain = FChainAtHand;
        chain.clear();
        for (TCaBaseItem* at = item; at; at = at == &Root ? nullptr : BaseItemOf(at->GetOwner()))
            chain.push_back({at, at->GetIDValue(), FastCast<IList>(at)});
        if (chain.back().FItem != &Root || Root.GetOwner())
            return;
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            if (!LiesInOwnerList(*chain[i].FItem, chain[i + 1].FItem, chain[i + 1].FList))
                return;
        if (item->GetIDPath() != Path)
            return;
        // Kept before at a path it has left (renumbered): that answer goes, so
        // that its going leaves nothing kept through it.
        if (const auto role = FRoles.find(item); role != FRoles.end() && role->second.FFound)
            Erase(FKept.find(role->second.FFoundAt));
        const auto [at, made] = FKept.try_emplace(Hash, TKept{&Root, std::string(Path), Found, chain, Named});
        if (!made)
            return;
        const std::vector<TLink>& kept = at->second.FChain;
        TRole& found = FRoles[kept.front().FItem];
        found.FFound = true;
        found.FFoundAt = Hash;
        FKeyMarks.Mark(Hash);
        FRoleMarks.Mark(AddressHash(kept.front().FItem));
        for (std::size_t i = 1; i < kept.size(); ++i) {
            ++FRoles[kept[i].FItem].FOwnerOf;
            FRoleMarks.Mark(AddressHash(kept[i].FItem));
        }
    }

    // The answer kept under Hash, if any: from the recent slots when it was
    // asked for lately (a component's calculation asks for a few paths again
    // and again), otherwise from the table, which it then takes a slot in.
    const TKept* KeptUnder(std::size_t Hash)
    {
        TRecent& slot = FRecent[Hash % kRecentSlots];
        if (slot.FKept && slot.FHash == Hash)
            return slot.FKept;
        const auto at = FKept.find(Hash);
        if (at == FKept.end())
            return nullptr;
        slot = {Hash, &at->second};
        return slot.FKept;
    }

    void Erase(TMap::iterator At) noexcept
    {
        if (At == FKept.end())
            return;
        if (TRecent& slot = FRecent[At->first % kRecentSlots]; slot.FKept == &At->second)
            slot = {};
        const std::vector<TLink>& chain = At->second.FChain;
        Release(chain.front().FItem, [](TRole& Role) { Role.FFound = false; });
        for (std::size_t i = 1; i < chain.size(); ++i)
            Release(chain[i].FItem, [](TRole& Role) { --Role.FOwnerOf; });
        FKept.erase(At);
    }

    template <class F> void Release(const TCaBaseItem* Item, F Change) noexcept
    {
        const auto role = FRoles.find(Item);
        if (role == FRoles.end())
            return;
        Change(role->second);
        if (!role->second.FFound && role->second.FOwnerOf == 0)
            FRoles.erase(role);
    }

    void Clear() noexcept
    {
        FKept.clear();
        FRoles.clear();
        FKeyMarks.Clear();
        FRoleMarks.Clear();
        FRecent.fill({});
    }

    TMap FKept;
    std::unordered_map<const TCaBaseItem*, TRole> FRoles;
    TMarks FKeyMarks;
    TMarks FRoleMarks;
    // The entries asked for lately, by their hash (a table's entries keep
    // their place until erased).
    struct TRecent {
        std::size_t FHash = 0;
        const TKept* FKept = nullptr;
    };
    static constexpr std::size_t kRecentSlots = 65536;
    std::array<TRecent, kRecentSlots> FRecent{};
    std::vector<TLink> FChainAtHand;
    std::uint64_t FRestoreSerial = 0;
};

} // namespace

class TKeptPathTable {
public:
    TKeptPaths FPaths;
};

namespace {

// A worker's own table while its TKeptPathsOfThisThread lasts.
thread_local TKeptPathTable* tThreadTable = nullptr;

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
        kept = new TKeptPaths;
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
