#include "BusiModel/Foundation/kvldSharedText.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace kvld {

namespace {

struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view Text) const noexcept { return std::hash<std::string_view>{}(Text); }
};

struct TValues {
    std::mutex FLock;
    // Nodes never move, so a kept value's address stays while the set grows.
    std::unordered_set<std::string, THash, std::equal_to<>> FTexts;
};

TValues& Values()
{
    // Never destroyed: objects freed after the end of main may still hold values.
    static auto* const values = new TValues;
    return *values;
}

} // namespace

const std::string* TSharedText::Keep(std::string_view Text)
{
    if (Text.empty())
        return nullptr;
    TValues& values = Values();
    const std::lock_guard lock(values.FLock);
    auto found = values.FTexts.find(Text);
    if (found == values.FTexts.end())
        found = values.FTexts.emplace(Text).first;
    return &*found;
}

} // namespace kvld
