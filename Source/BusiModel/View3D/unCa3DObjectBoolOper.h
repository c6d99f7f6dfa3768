#pragma once
// The 3D boolean operation of the beam renders: the objects of the master
// group and of the slave group become one closed triangle mesh each, and their
// union, difference (master less slave) or intersection becomes a new mesh
// under the scene container. The operands are taken from the meshes as built,
// never read back from a drawn frame.
#include <cstdint>
#include <vector>

namespace kvld {
class TSceneNode;
struct TSceneMesh;
} // namespace kvld

class TCa3DObjectBoolOper {
public:
    // The codes of the operation.
    static constexpr std::int32_t kUnion = 0;
    static constexpr std::int32_t kSubtraction = 1;
    static constexpr std::int32_t kIntersection = 2;

    // Feedback's first two children become the master and the slave group;
    // a feedback node without them leaves the groups unset.
    void Bind(kvld::TSceneNode* Container, kvld::TSceneNode* Feedback);
    // Deletes every operand of both groups and the scratch meshes.
    void Reset();
    // A new mesh node under the container holding the result, at the position
    // of the master group's first object (model units, relative to which the
    // operands are taken: object positions / 100 plus their meshes); an empty mesh
    // when an operand is not a closed solid or the operation fails. Both
    // groups end hidden. Nil when unbound.
    kvld::TSceneNode* Execute(std::int32_t Operation);

    kvld::TSceneNode* GetMasterGroup() const { return FMasterGroup; }
    kvld::TSceneNode* GetSlaveGroup() const { return FSlaveGroup; }
    const std::vector<kvld::TSceneMesh>& GetScratchMeshes() const { return FScratch; }

private:
    kvld::TSceneNode* FMasterGroup = nullptr;
    kvld::TSceneNode* FSlaveGroup = nullptr;
    kvld::TSceneNode* FContainer = nullptr;
    std::vector<kvld::TSceneMesh> FScratch;
};

namespace kvld {

// The boolean of two closed triangle meshes (codes of TCa3DObjectBoolOper);
// false, Out empty, when an operand does not bound a volume or the result is
// not a closed solid.
bool MeshBoolean(const TSceneMesh& First, const TSceneMesh& Second, std::int32_t Operation, TSceneMesh& Out);

} // namespace kvld
