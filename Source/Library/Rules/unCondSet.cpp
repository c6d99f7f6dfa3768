#include "Library/Rules/unCondSet.h"

KVLD_DEFINE_CLASS(TCond, TObject, &kvld::NewOnHeap<TCond>, {})
KVLD_DEFINE_CLASS(TCondSet, TObject, nullptr, {})

int TCondSet::AddCond(std::string_view Name, std::string_view Value, std::string_view DefValue)
{
    if (IndexOfName(Name) >= 0)
        return -1;
    TCond& cond = FConds.emplace_back();
    cond.FName = Name;
    cond.FValue = Value;
    cond.FDefValue = DefValue;
    return Count() - 1;
}

int TCondSet::IndexOfName(std::string_view Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (FConds[static_cast<std::size_t>(i)].FName == Name)
            return i;
    return -1;
}

const TCond* TCondSet::At(int Index) const
{
    return Index >= 0 && Index < Count() ? &FConds[static_cast<std::size_t>(Index)] : nullptr;
}

std::string TCondSet::GetCondValue(std::string_view Name) const { return GetCondValueAt(IndexOfName(Name)); }

std::string TCondSet::GetCondName(int Index) const
{
    const TCond* cond = At(Index);
    return cond ? cond->FName : std::string();
}

std::string TCondSet::GetCondValueAt(int Index) const
{
    const TCond* cond = At(Index);
    return cond ? cond->FValue : std::string();
}

std::string TCondSet::GetCondText(int Index) const
{
    const TCond* cond = At(Index);
    return cond ? cond->FName + "=" + cond->FValue : std::string();
}
