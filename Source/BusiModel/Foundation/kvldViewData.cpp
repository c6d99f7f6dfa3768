/*
 * Finds, replaces and drops entries in the view data table of the foundation state, which owns
 * each one.
 */
#include "BusiModel/Foundation/kvldViewData.h"

#include "BusiModel/Foundation/kvldFoundationState.h"

namespace kvld {

void ForgetViewData() noexcept { FoundationState().FViewData.clear(); }

namespace detail {

TViewData* FindViewData(const void* Key) noexcept
{
    const auto& table = FoundationState().FViewData;
    if (table.empty())
        return nullptr;
    const auto found = table.find(Key);
    return found == table.end() ? nullptr : found->second.get();
}

TViewData& StoreViewData(const void* Key, std::unique_ptr<TViewData> Data)
{
    // A new key gets an empty slot; for a known key the assignment destroys the earlier data, so
    // pointers found before dangle.
    auto& slot = FoundationState().FViewData[Key];
    slot = std::move(Data);
    return *slot;
}

void EraseViewData(const void* Key) noexcept
{
    if (auto& table = FoundationState().FViewData; !table.empty())
        table.erase(Key);
}

} // namespace detail

} // namespace kvld
