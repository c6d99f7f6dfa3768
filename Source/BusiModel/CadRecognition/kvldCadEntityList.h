#pragma once
// A list of handles of entities of one loaded drawing, in the order they were
// added, each once. It holds nothing of the drawing itself: once the drawing is
// loaded anew, the list empties at the first look, so that no holder ever
// answers an entity of an earlier loading.
#include "BusiModel/Cad/unCaCadGraphic.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace kvld {

class TCadEntityList {
public:
    // Empties the list when its handles belong to another loading.
    void Sync(std::uint64_t Generation);
    // Appends the handle unless it is held; a handle of another loading than the
    // held ones empties the list first.
    void Add(const kvld::cad::TCadEntityHandle& Handle);
    bool Contains(const kvld::cad::TCadEntityHandle& Handle) const;
    void Clear();
    std::size_t Count() const { return FItems.size(); }
    bool IsEmpty() const { return FItems.empty(); }
    const kvld::cad::TCadEntityHandle& operator[](std::size_t Index) const { return FItems[Index]; }
    std::vector<kvld::cad::TCadEntityHandle>::const_iterator begin() const { return FItems.begin(); }
    std::vector<kvld::cad::TCadEntityHandle>::const_iterator end() const { return FItems.end(); }

private:
    static std::uint64_t KeyOf(const kvld::cad::TCadEntityHandle& Handle);

    std::vector<kvld::cad::TCadEntityHandle> FItems;
    // The held positions, so that collecting from a large drawing stays linear.
    std::unordered_set<std::uint64_t> FKeys;
};

} // namespace kvld
