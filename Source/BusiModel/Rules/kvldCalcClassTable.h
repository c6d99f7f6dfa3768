#pragma once
// What the calculator registries share: a new object of the class registered
// under the first of the keys that resolves, as the registry's base class.
#include "BusiModel/Foundation/unClassHash.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace kvld {

// nullptr when no key resolves or the class made is no TBase.
template <class TBase>
std::unique_ptr<TBase> CreateFirstRegistered(TClassHash& Classes, std::initializer_list<std::string_view> Keys)
{
    for (const std::string_view key : Keys)
        if (const TClassInfo* info = Classes.ValueOf(key)) {
            std::unique_ptr<TObject> made(info->FFactory());
            auto* object = dynamic_cast<TBase*>(made.get());
            if (object)
                made.release();
            return std::unique_ptr<TBase>(object);
        }
    return nullptr;
}

} // namespace kvld
