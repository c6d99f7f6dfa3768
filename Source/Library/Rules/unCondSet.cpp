/*
 * Keeps an ordered list of owned conditions that can be reached by name, by index or through the
 * generic list interface. Lookups by name go through IndexOfName and then Items, so a missing name
 * turns into index -1, a null condition and finally an empty or false answer. AddCond and
 * InsertCond keep names unique, while Add and Insert take ready-made objects without comparing
 * names. New conditions come from CreateCond, which a derived set can override to hold its own
 * kind.
 */
#include "Library/Rules/unCondSet.h"

#include "Library/BaseItem/kvldPropSort.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCondSet, TObject, nullptr, {})

TCondSet::~TCondSet() = default;

std::unique_ptr<TCond> TCondSet::CreateCond() { return std::make_unique<TCond>(); }

std::unique_ptr<TCond> TCondSet::MakeCond(std::string_view Name, std::string_view Value, std::string_view DefValue)
{
    // SetValue is virtual and runs after the name is set but before the default is, so an override
    // can rely on the name alone.
    std::unique_ptr<TCond> cond = CreateCond();
    cond->SetName(Name);
    cond->SetValue(Value);
    cond->SetDefValue(DefValue);
    return cond;
}

int TCondSet::AddCond(std::string_view Name, std::string_view Value, std::string_view DefValue)
{
    return InsertCond(-1, Name, Value, DefValue);
}

int TCondSet::InsertCond(int Index, std::string_view Name, std::string_view Value, std::string_view DefValue)
{
    if (IndexOfName(Name) >= 0)
        return -1;
    // With three conditions, -1, 3 and 7 all become 3, the appended position. The index is settled
    // before the insert so that the answer is the place really used.
    if (Index < 0 || Index >= Count())
        Index = Count();
    FConds.insert(FConds.begin() + Index, MakeCond(Name, Value, DefValue));
    return Index;
}

void TCondSet::DeleteCond(std::string_view Name)
{
    if (const int index = IndexOfName(Name); index >= 0)
        FConds.erase(FConds.begin() + index);
}

int TCondSet::IndexOfName(std::string_view Name) const
{
    // The first match wins, which matters when Add or Insert has brought in a second condition of
    // the same name.
    for (int i = 0; i < Count(); ++i)
        if (FConds[static_cast<std::size_t>(i)]->GetName() == Name)
            return i;
    return -1;
}

TCond* TCondSet::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FConds[static_cast<std::size_t>(Index)].get() : nullptr;
}

std::string TCondSet::GetCondValue(std::string_view Name) const { return GetCondValueAt(IndexOfName(Name)); }

std::string TCondSet::GetCondDefValue(std::string_view Name) const
{
    const TCond* cond = Items(IndexOfName(Name));
    return cond ? cond->GetDefValue() : std::string();
}

bool TCondSet::SetCondValue(std::string_view Name, std::string_view Value)
{
    TCond* cond = Items(IndexOfName(Name));
    if (!cond)
        return false;
    cond->SetValue(Value);
    return true;
}

std::string TCondSet::GetCondName(int Index) const
{
    const TCond* cond = Items(Index);
    return cond ? cond->GetName() : std::string();
}

std::string TCondSet::GetCondValueAt(int Index) const
{
    const TCond* cond = Items(Index);
    return cond ? cond->GetValue() : std::string();
}

std::string TCondSet::GetCondText(int Index) const
{
    const TCond* cond = Items(Index);
    return cond ? cond->GetName() + "=" + cond->GetValue() : std::string();
}

void TCondSet::ResetValues()
{
    // Goes through SetValue, so an override in a derived condition takes part in the reset.
    for (const auto& cond : FConds)
        cond->SetValue(cond->GetDefValue());
}

void TCondSet::Assign(const TObject* Source)
{
    const auto* source = dynamic_cast<const TCondSet*>(Source);
    // Without the self test, clearing the list below would destroy the conditions about to be
    // copied.
    if (!source || source == this)
        return;
    FCode = source->FCode;
    FName = source->FName;
    FConds.clear();
    for (const auto& from : source->FConds) {
        // Made by this set's CreateCond, not the source's, so the copies are of the kind this set
        // holds.
        std::unique_ptr<TCond> cond = CreateCond();
        cond->Assign(from.get());
        FConds.push_back(std::move(cond));
    }
}

TCond* TCondSet::AsCond(TObject* Item)
{
    auto* cond = dynamic_cast<TCond*>(Item);
    kvld::Assert(cond != nullptr, "子项必须是TCond或它的派生类！");
    return cond;
}

int TCondSet::Add(TObject* Item)
{
    if (!Item)
        return -1;
    // From here the set deletes the object. It must be heap-allocated and not owned elsewhere, or
    // it would be deleted twice.
    FConds.emplace_back(AsCond(Item));
    return Count() - 1;
}

void TCondSet::Insert(int Index, TObject* Item)
{
    if (!Item)
        return;
    // The type is checked before the list is touched, so a refused item leaves the set as it was.
    TCond* cond = AsCond(Item);
    if (Index < 0 || Index > Count())
        Index = Count();
    FConds.emplace(FConds.begin() + Index, cond);
}

void TCondSet::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    FConds.erase(FConds.begin() + Index);
}

int TCondSet::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    // Erasing destroys the condition, so the caller's pointer is dead afterwards; Extract is the
    // way to take one out alive.
    if (index >= 0)
        FConds.erase(FConds.begin() + index);
    return index;
}

TObject* TCondSet::Extract(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return nullptr;
    // Ownership is released before the erase, which then removes an empty slot. The caller must
    // delete the returned object.
    TCond* cond = FConds[static_cast<std::size_t>(index)].release();
    FConds.erase(FConds.begin() + index);
    return cond;
}

void TCondSet::Move(int CurIndex, int NewIndex)
{
    // Equal indexes return before the range test, so they raise nothing even when out of range.
    if (CurIndex == NewIndex)
        return;
    if (CurIndex < 0 || CurIndex >= Count() || NewIndex < 0 || NewIndex >= Count())
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", CurIndex < 0 || CurIndex >= Count() ? CurIndex : NewIndex));
    std::unique_ptr<TCond> cond = std::move(FConds[static_cast<std::size_t>(CurIndex)]);
    FConds.erase(FConds.begin() + CurIndex);
    // NewIndex is the place in the finished list. Moving 0 to 2 in A, B, C, D leaves B, C, D after
    // the erase and B, C, A, D after the insert.
    FConds.insert(FConds.begin() + NewIndex, std::move(cond));
}

int TCondSet::IndexOf(TObject* Item) const
{
    const auto found = std::find_if(FConds.begin(), FConds.end(), [Item](const auto& C) { return C.get() == Item; });
    return found == FConds.end() ? -1 : static_cast<int>(found - FConds.begin());
}

void TCondSet::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    kvld::StableSortCompare(FConds.begin(), FConds.end(), [&](const std::unique_ptr<TCond>& A, const std::unique_ptr<TCond>& B) {
        return kvld::CompareByProps(A.get(), B.get(), PropNames, Descending);
    });
}
