#include "BusiModel/CadRecognition/kvldCadEntityList.h"

namespace kvld {

std::uint64_t TCaCadEntityList::KeyOf(const TCadEntityHandle& Handle)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(Handle.Block + 1)) << 40) ^ Handle.Index;
}

void TCaCadEntityList::Sync(std::uint64_t Generation)
{
    if (!FItems.empty() && FItems.front().Generation != Generation)
        Clear();
}

void TCaCadEntityList::Clear()
{
    FItems.clear();
    FKeys.clear();
}

void TCaCadEntityList::Add(const TCadEntityHandle& Handle)
{
    Sync(Handle.Generation);
    if (FKeys.insert(KeyOf(Handle)).second)
        FItems.push_back(Handle);
}

bool TCaCadEntityList::Contains(const TCadEntityHandle& Handle) const
{
    return (FItems.empty() || FItems.front().Generation == Handle.Generation) && FKeys.contains(KeyOf(Handle));
}

} // namespace kvld
