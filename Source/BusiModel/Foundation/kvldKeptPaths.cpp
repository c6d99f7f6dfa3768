#include "BusiModel/Foundation/kvldKeptPaths.h"

#include "BusiModel/Foundation/kvldListMembership.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldFastCast.h"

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

struct TKeyView {
    const TCaBaseItem* FRoot;
    std::string_view FPath;
};

struct TKey {
    const TCaBaseItem* FRoot;
    std::string FPath;
    operator TKeyView() const { return {FRoot, FPath}; }
};

struct TKeyHash {
    using is_transparent = void;
    std::size_t operator()(TKeyView Key) const noexcept
    {
        return std::hash<std::string_view>{}(Key.FPath) ^ std::hash<const void*>{}(Key.FRoot);
    }
    std::size_t operator()(const TKey& Key) const noexcept { return (*this)(TKeyView(Key)); }
};

struct TKeyEqual {
    using is_transparent = void;
    bool operator()(TKeyView A, TKeyView B) const noexcept { return A.FRoot == B.FRoot && A.FPath == B.FPath; }
    bool operator()(const TKey& A, TKeyView B) const noexcept { return (*this)(TKeyView(A), B); }
    bool operator()(TKeyView A, const TKey& B) const noexcept { return (*this)(A, TKeyView(B)); }
    bool operator()(const TKey& A, const TKey& B) const noexcept { return (*this)(TKeyView(A), TKeyView(B)); }
};

// One item of the chain from the object found up to the root, with the ID it
// had.
struct TLink {
    TCaBaseItem* FItem;
    std::uint32_t FID;
    const IList* FList; // the item as a list, nullptr when it is none
};

struct TKept {
    TObject* FFound;
    std::vector<TLink> FChain; // the found item first, the root last
    bool FNamed;               // the root had a name (a project's lookup asks its registry then)
};

// What each item is to the kept answers: the object of one, and an owner on
// the chains of how many.
struct TRole {
    const TKey* FFoundFor = nullptr;
    std::size_t FOwnerOf = 0;
};

class TKeptPaths {
public:
    TObject* Find(TCaBaseItem& Root, std::string_view Path, bool Named, TPathLookup Lookup)
    {
        const std::uint64_t restored = TCaUndoRedoManager::GetInstance().RestoreSerial();
        if (restored != FRestoreSerial) {
            Clear();
            FRestoreSerial = restored;
        }
        if (const auto at = FKept.find(TKeyView{&Root, Path}); at != FKept.end()) {
            if (at->second.FNamed == Named && Holds(at->second))
                return at->second.FFound;
            Erase(at);
        }
        TObject* found = Lookup(Root, Path);
        Keep(Root, Path, found, Named);
        return found;
    }

    void Gone(const TCaBaseItem* Item) noexcept
    {
        if (FRoles.empty())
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
        Erase(FKept.find(TKeyView(*role->second.FFoundFor)));
    }

    void Forget(const TCaBaseItem& Root, std::string_view Path) noexcept
    {
        const auto at = FKept.find(TKeyView{&Root, Path});
        if (at != FKept.end())
            Gone(at->second.FChain.front().FItem);
    }

    std::size_t Count() const noexcept { return FKept.size(); }

private:
    using TMap = std::unordered_map<TKey, TKept, TKeyHash, TKeyEqual>;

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

    void Keep(TCaBaseItem& Root, std::string_view Path, TObject* Found, bool Named)
    {
        TCaBaseItem* item = BaseItemOf(Found);
        if (!item || item == &Root)
            return;
        // Kept only when the object lies at Path below Root through owners
        // that are all items and that hold it.
        std::vector<TLink> chain;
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
        if (const auto role = FRoles.find(item); role != FRoles.end() && role->second.FFoundFor)
            Erase(FKept.find(TKeyView(*role->second.FFoundFor)));
        const auto [at, made] = FKept.try_emplace(TKey{&Root, std::string(Path)}, TKept{Found, std::move(chain), Named});
        if (!made)
            return;
        const std::vector<TLink>& kept = at->second.FChain;
        FRoles[kept.front().FItem].FFoundFor = &at->first;
        for (std::size_t i = 1; i < kept.size(); ++i)
            ++FRoles[kept[i].FItem].FOwnerOf;
    }

    void Erase(TMap::iterator At) noexcept
    {
        if (At == FKept.end())
            return;
        const std::vector<TLink>& chain = At->second.FChain;
        Release(chain.front().FItem, [](TRole& Role) { Role.FFoundFor = nullptr; });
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
        if (!role->second.FFoundFor && role->second.FOwnerOf == 0)
            FRoles.erase(role);
    }

    void Clear() noexcept
    {
        FKept.clear();
        FRoles.clear();
    }

    TMap FKept;
    std::unordered_map<const TCaBaseItem*, TRole> FRoles;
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
