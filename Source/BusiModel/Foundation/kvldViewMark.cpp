#include "BusiModel/Foundation/kvldViewMark.h"

#include <unordered_map>

namespace kvld {

namespace {

std::unordered_map<const void*, std::int32_t>& Table() noexcept
{
    // Never destroyed: objects with view state may outlive the statics at exit.
    static auto* const table = new std::unordered_map<const void*, std::int32_t>;
    return *table;
}

} // namespace

void ForgetViewMarks() noexcept { Table().clear(); }

namespace detail {

bool FindViewValue(const void* Key, std::int32_t& Value) noexcept
{
    const auto& table = Table();
    if (table.empty())
        return false;
    const auto it = table.find(Key);
    if (it == table.end())
        return false;
    Value = it->second;
    return true;
}

void StoreViewValue(const void* Key, std::int32_t Value) { Table()[Key] = Value; }

void EraseViewValue(const void* Key) noexcept
{
    if (auto& table = Table(); !table.empty())
        table.erase(Key);
}

} // namespace detail

} // namespace kvld
