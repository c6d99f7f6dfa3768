#include "BusiModel/CadRecognition/kvldCadEntityList.h"

namespace kvld {

std::uint64_t TCadEntityList::KeyOf(const kvld::cad::TCadEntityHandle& Handle)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(Handle.Block + 1)) << 40) ^ Handle.Index;
}

void TCadEntityList::Sync(std::uint64_t Generation)
{
    if (!FItems.empty() && FItems.front().Generation != Generation)
        Clear();
}

void TCadEntityList::Clear()
{
    FItems.clear();
    FKeys.clear();
}

void TCadEntityList::Add(const kvld::cad::TCadEntityHandle& Handle)
{
    Sync(Handle.Generation);
    if (FKeys.insert(KeyOf(Handle)).second)
        FItems.push_back(Handle);
}

bool TCadEntityList::Contains(const kvld::cad::TCadEntityHandle& Handle) const
{
    return (FItems.empty() || FItems.front().Generation == Handle.Generation) && FKeys.contains(KeyOf(Handle));
}

} // namespace kvld
