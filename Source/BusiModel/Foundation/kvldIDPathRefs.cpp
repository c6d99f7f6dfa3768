#include "BusiModel/Foundation/kvldIDPathRefs.h"

#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace kvld {

namespace {

std::size_t HashOf(std::string_view Path) { return std::hash<std::string_view>{}(Path); }

} // namespace

std::ptrdiff_t TIDPathRefs::Find(std::string_view Path) const
{
    const std::size_t hash = HashOf(Path);
    for (auto it = FHashes.begin(); (it = std::find(it, FHashes.end(), hash)) != FHashes.end(); ++it)
        if (const std::ptrdiff_t at = it - FHashes.begin(); FPaths[static_cast<std::size_t>(at)] == Path)
            return at;
    return -1;
}

bool TIDPathRefs::Add(std::string_view Path)
{
    if (Path.empty() || Find(Path) >= 0)
        return false;
    FPaths.emplace_back(Path);
    FHashes.push_back(HashOf(Path));
    return true;
}

bool TIDPathRefs::Remove(std::string_view Path)
{
    const std::ptrdiff_t at = Find(Path);
    if (at < 0)
        return false;
    FPaths.erase(FPaths.begin() + at);
    FHashes.erase(FHashes.begin() + at);
    return true;
}

std::string_view TIDPathRefs::PathAt(int Index) const
{
    if (Index < 0 || Index >= Count())
        return {};
    return FPaths[static_cast<std::size_t>(Index)].view();
}

TObject* TIDPathRefs::Resolve(TCaBaseItem& Owner, int Index) const
{
    const std::string_view path = PathAt(Index);
    if (path.empty())
        return nullptr;
    TObject* rootObject = Owner.GetRoot();
    auto* root = kvld::FastCast<ICaIDItem>(rootObject);
    if (!root || root == static_cast<ICaIDItem*>(&Owner))
        return nullptr;
    try {
        // Each entry asks for its path again and again (a shape's calculation
        // sorts and reads its list of touching shapes): it is the asker.
        return kvld::FindByIDPathFor(&FPaths[static_cast<std::size_t>(Index)], rootObject, path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace kvld
