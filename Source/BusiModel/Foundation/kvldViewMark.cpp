/*
 * Keeps three process-wide tables, for numbers, pointers and texts, each made on first use and
 * reached through its own find, store and erase functions. The key is the address of the view
 * member, and a missing entry means that the member is unset. Forgetting the marks empties the
 * numbers and pointers but leaves the texts.
 */
#include "BusiModel/Foundation/kvldViewMark.h"

#include <string>
#include <unordered_map>

namespace kvld {

namespace {

std::unordered_map<const void*, std::int32_t>& Table() noexcept
{
    // Never destroyed: objects with view state may outlive the statics at exit.
    static auto* const table = new std::unordered_map<const void*, std::int32_t>;
    return *table;
}

std::unordered_map<const void*, void*>& Pointers() noexcept
{
    static auto* const table = new std::unordered_map<const void*, void*>;
    return *table;
}

std::unordered_map<const void*, std::string>& Texts() noexcept
{
    static auto* const table = new std::unordered_map<const void*, std::string>;
    return *table;
}

} // namespace

void ForgetViewMarks() noexcept
{
    Table().clear();
    Pointers().clear();
}

namespace detail {

// Leaves Value untouched on a miss, so TViewValue::Get, which preloads Unset, reads that back.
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

void* FindViewPointer(const void* Key) noexcept
{
    const auto& table = Pointers();
    if (table.empty())
        return nullptr;
    const auto it = table.find(Key);
    return it == table.end() ? nullptr : it->second;
}

void StoreViewPointer(const void* Key, void* Value) { Pointers()[Key] = Value; }

void EraseViewPointer(const void* Key) noexcept
{
    if (auto& table = Pointers(); !table.empty())
        table.erase(Key);
}

// The result points into the table: it holds until this key is stored again or erased, while
// adding other keys does not move it.
const std::string* FindViewText(const void* Key) noexcept
{
    const auto& table = Texts();
    if (table.empty())
        return nullptr;
    const auto it = table.find(Key);
    return it == table.end() ? nullptr : &it->second;
}

// The characters are copied, so Value need not outlive the call.
void StoreViewText(const void* Key, std::string_view Value) { Texts()[Key] = Value; }

void EraseViewText(const void* Key) noexcept
{
    if (auto& table = Texts(); !table.empty())
        table.erase(Key);
}

} // namespace detail

} // namespace kvld
