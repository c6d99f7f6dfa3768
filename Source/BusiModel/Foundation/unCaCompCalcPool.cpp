/*
 * Holds pending objects by pointer in a vector and recalculates them in repeated passes until the
 * vector is empty, a pass changes nothing or the pass limit is reached. AddNew raises FAdded and
 * each pass lowers it before its walk, so work handed in during a pass is noticed when that pass
 * ends. Whatever is left over goes through Drop, which records names in FDropped before emptying
 * the vector. The free functions at the end are the route in for other objects: they climb the
 * owner chain to an ICaCalcPool and hand the object to it.
 */
#include "BusiModel/Foundation/unCaCompCalcPool.h"

#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaCompCalcPool, TObject, kvld::NewOnHeap<TCaCompCalcPool>, {})

void TCaCompCalcPool::CheckIndex(int Index, int Limit) const
{
    // Limit is inclusive: Insert passes the count, so inserting at the end is allowed, while
    // Delete and Move pass count - 1, which is -1 for an empty pool and rejects every index.
    if (Index < 0 || Index > Limit)
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
}

int TCaCompCalcPool::Add(TObject* Object)
{
    if (const int held = IndexOf(Object); held >= 0)
        return held;
    AddNew(Object);
    return GetCount() - 1;
}

void TCaCompCalcPool::AddNew(TObject* Object)
{
    FItems.push_back(Object);
    FAdded = true;
}

void TCaCompCalcPool::Insert(int Index, TObject* Object)
{
    CheckIndex(Index, GetCount());
    FItems.insert(FItems.begin() + Index, Object);
}

void TCaCompCalcPool::Delete(int Index)
{
    CheckIndex(Index, GetCount() - 1);
    FItems.erase(FItems.begin() + Index);
}

int TCaCompCalcPool::Remove(TObject* Object)
{
    const int index = IndexOf(Object);
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
    return index;
}

TObject* TCaCompCalcPool::Extract(TObject* Object) { return Remove(Object) >= 0 ? Object : nullptr; }

void TCaCompCalcPool::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    CheckIndex(CurIndex, GetCount() - 1);
    CheckIndex(NewIndex, GetCount() - 1);
    TObject* object = FItems[static_cast<std::size_t>(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    // NewIndex is the place after the removal: moving 0 to 2 in A, B, C gives B, C, A. The highest
    // valid NewIndex equals the shortened size, so it inserts at the end.
    FItems.insert(FItems.begin() + NewIndex, object);
}

void TCaCompCalcPool::Clear()
{
    while (!FItems.empty())
        FItems.pop_back();
}

int TCaCompCalcPool::IndexOf(TObject* Object) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), Object);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TObject* TCaCompCalcPool::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FItems[static_cast<std::size_t>(Index)] : nullptr;
}

void TCaCompCalcPool::Drop()
{
    FDropped.clear();
    for (TObject* object : FItems) {
        std::string text(object ? object->ClassName() : std::string_view("nil"));
        if (auto* item = dynamic_cast<TCaBaseItem*>(object); item && !item->GetName().empty())
            text += "(" + item->GetName() + ")";
        FDropped.push_back(std::move(text));
    }
    Clear();
}

int TCaCompCalcPool::CalculatePool()
{
    FDropped.clear();
    if (FItems.empty())
        return 0;
    // Fixed from the size at the start, so entries added later do not raise it: 10 entries allow
    // 100 passes, 30 allow 120.
    const std::size_t limit = PassLimit(FItems.size());
    std::size_t passes = 0;
    int start = 0;
    do {
        if (passes++ == limit) {
            // An object that hands in new work on every pass would keep the
            // passes going for ever: what is left is dropped, and said so.
            Drop();
            std::string names;
            for (const std::string& name : FDropped)
                names += (names.empty() ? "" : "、") + name;
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                         "计算经" + std::to_string(limit) + "遍仍不断产生新的计算任务，以下对象未能计算：" +
                                             names,
                                         "提示");
            return -1;
        }
        // Both values are the baseline for the loop condition. The flag is needed besides the
        // count, since one entry added and one taken out leave the count unchanged.
        start = GetCount();
        FAdded = false;
        // An entry's calculation may take out others: every index is asked
        // again, and one beyond the end gives nothing.
        for (int i = start - 1; i >= 0; --i) {
            TObject* object = GetItem(i);
            auto* calculable = dynamic_cast<ICaCalculable*>(object);
            if (!calculable)
                continue;
            // The result code is not used; the state asked for next decides whether the entry
            // leaves. Walking downwards, a removal at i shifts only entries already visited.
            calculable->Calculate();
            if (calculable->GetIsCalculated())
                Remove(object);
        }
    } while (FAdded || (!FItems.empty() && GetCount() != start));
    if (FItems.empty())
        return 0;
    Drop();
    return -1;
}

// ---- finding the pool -------------------------------------------------------

namespace kvld {

ICaCalcPool* FindOwnerCalcPool(const TObject* From)
{
    const auto ownerOf = [](const TObject* Object) -> TObject* {
        const auto* item = dynamic_cast<const ICaBaseItem*>(Object);
        return item ? item->GetOwner() : nullptr;
    };
    // Each owner is tested for a pool before its own owner is asked for, so one that is no
    // ICaBaseItem can still answer but ends the climb.
    for (TObject* owner = ownerOf(From); owner; owner = ownerOf(owner))
        if (auto* pool = dynamic_cast<ICaCalcPool*>(owner))
            return pool;
    return nullptr;
}

int AddToOwnerCalcPool(const TObject* From, TObject* Object)
{
    // A null object returns before the search and leaves no warning, unlike a missing pool.
    if (!Object)
        return -1;
    if (ICaCalcPool* pool = FindOwnerCalcPool(From))
        return pool->AddToCalcPool(Object);
    AddCalcWarning(From, kNoCalcPoolStep);
    return -1;
}

} // namespace kvld
