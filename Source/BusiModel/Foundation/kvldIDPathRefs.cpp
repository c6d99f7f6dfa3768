#include "BusiModel/Foundation/kvldIDPathRefs.h"

#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <exception>

namespace kvld {

bool TIDPathRefs::Add(std::string_view Path)
{
    if (Path.empty() || std::find(FPaths.begin(), FPaths.end(), Path) != FPaths.end())
        return false;
    FPaths.emplace_back(Path);
    return true;
}

bool TIDPathRefs::Remove(std::string_view Path)
{
    const auto it = std::find(FPaths.begin(), FPaths.end(), Path);
    if (it == FPaths.end())
        return false;
    FPaths.erase(it);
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
