// The board's edits of the drawing's model space: entities added, replaced,
// removed and put on other layers.
#include "BusiModel/Cad/unCaCadGraphic.h"

#include <algorithm>
#include <atomic>

using kvld::cad::TCadEntity;

namespace {

// Removals hand out numbers of their own, beyond those of the loadings, so that
// a handle taken before a removal never meets an entity that moved up.
std::uint64_t NextRemovalGeneration(std::uint64_t Current)
{
    static std::atomic<std::uint64_t> removals{std::uint64_t{1} << 62};
    return std::max(Current, ++removals);
}

} // namespace

void TCaCadGraphic::Edited()
{
    const kvld::cad::TCadBox extents = FDocument.Extents;
    FDocument.Finish();
    FDocument.Extents = extents;
    BuildIndexes();
    Changed();
}

std::size_t TCaCadGraphic::AddEntity(TCadEntity Entity)
{
    std::vector<TCadEntity> one;
    one.push_back(std::move(Entity));
    AddEntities(std::move(one));
    return FDocument.Entities.size() - 1;
}

void TCaCadGraphic::AddEntities(std::vector<TCadEntity> Entities)
{
    if (Entities.empty())
        return;
    for (TCadEntity& e : Entities)
        FDocument.Entities.push_back(std::move(e));
    Edited();
}

bool TCaCadGraphic::ReplaceEntity(std::size_t Index, TCadEntity Entity)
{
    if (Index >= FDocument.Entities.size())
        return false;
    std::vector<std::pair<std::size_t, TCadEntity>> one;
    one.emplace_back(Index, std::move(Entity));
    ReplaceEntities(std::move(one));
    return true;
}

void TCaCadGraphic::ReplaceEntities(std::vector<std::pair<std::size_t, TCadEntity>> Entities)
{
    bool any = false;
    for (auto& [index, entity] : Entities)
        if (index < FDocument.Entities.size()) {
            FDocument.Entities[index] = std::move(entity);
            any = true;
        }
    if (any)
        Edited();
}

std::size_t TCaCadGraphic::RemoveEntities(const std::vector<std::size_t>& Indexes)
{
    std::vector<bool> removed(FDocument.Entities.size(), false);
    std::size_t count = 0;
    for (const std::size_t index : Indexes)
        if (index < removed.size() && !removed[index]) {
            removed[index] = true;
            ++count;
        }
    if (count == 0)
        return 0;
    std::size_t at = 0;
    std::erase_if(FDocument.Entities, [&](const TCadEntity&) { return removed[at++]; });
    FGeneration = NextRemovalGeneration(FGeneration);
    Edited();
    return count;
}

int TCaCadGraphic::EnsureLayer(const std::string& Name) { return FDocument.LayerIndex(Name); }

bool TCaCadGraphic::SetEntityLayer(std::size_t Index, int Layer)
{
    if (Index >= FDocument.Entities.size() || Layer < 0 || Layer >= static_cast<int>(FDocument.Layers.size()))
        return false;
    if (FDocument.Entities[Index].Layer != Layer) {
        FDocument.Entities[Index].Layer = Layer;
        Changed();
    }
    return true;
}

bool TCaCadGraphic::IsEntityInWorkArea(std::size_t Index) const
{
    return Index < FDocument.Entities.size() && IsBoxInWorkArea(FDocument.Entities[Index].Extents);
}

void TCaCadGraphic::SetSnapInWorkAreaOnly(bool Value)
{
    if (FSnapInWorkAreaOnly != Value)
        FSnapBuilt = false;
    FSnapInWorkAreaOnly = Value;
}
