#pragma once
// Registers the axis and net classes with the base-item factory, so that lists
// create them by the class names stored in files.
#include "BusiModel/Foundation/unCaBaseItemFactory.h"

#include <memory>
#include <string_view>

namespace kvld {
void RegisterAxisNetClasses();
void UnregisterAxisNetClasses();

// A new object of the named class when it is a registered Item class; else
// nullptr.
template <class Item> std::unique_ptr<Item> CreateAxisNetItem(std::string_view Class)
{
    if (Class.empty())
        return nullptr;
    const TClassInfo* info = TCaBaseItemFactory::GetInstance().FindClass(Class);
    if (!info || !info->InheritsFrom(Item::StaticClassInfo()))
        return nullptr;
    std::unique_ptr<TObject> object(TCaBaseItemFactory::GetInstance().CreateItem(Class));
    if (!dynamic_cast<Item*>(object.get()))
        return nullptr;
    return std::unique_ptr<Item>(static_cast<Item*>(object.release()));
}
} // namespace kvld
