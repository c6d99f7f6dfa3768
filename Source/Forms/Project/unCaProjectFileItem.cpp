#include "Forms/Project/unCaProjectFileItem.h"

KVLD_DEFINE_CLASS(TCaProjectFileItem, TOptionItem, nullptr, {})

TOptionItem* TCaOptionItemList::GetItem(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

int TCaOptionItemList::Add(std::unique_ptr<TOptionItem> Item)
{
    if (!Item)
        return -1;
    FItems.push_back(std::move(Item));
    return Count() - 1;
}

int TCaOptionItemList::AddProjectFile(std::string_view Name, std::string_view Path, std::uint8_t Kind)
{
    return Add(std::make_unique<TCaProjectFileItem>(Name, Path, Kind));
}
