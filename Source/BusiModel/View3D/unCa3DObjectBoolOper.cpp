#include "BusiModel/View3D/unCa3DObjectBoolOper.h"

#include "BusiModel/View3D/kvldScene3D.h"

namespace {

// Appends Mesh, each vertex scaled by Scale and moved by Offset.
void AppendMesh(const kvld::TSceneMesh& Mesh, const kvld::TPoint3D& Offset, const kvld::TPoint3D& Scale,
                kvld::TSceneMesh& Out)
{
    const auto first = static_cast<std::int32_t>(Out.Vertices.size());
    for (const kvld::TPoint3D& v : Mesh.Vertices)
        Out.Vertices.push_back({Offset.X + v.X * Scale.X, Offset.Y + v.Y * Scale.Y, Offset.Z + v.Z * Scale.Z});
    for (const auto& t : Mesh.Triangles)
        Out.Triangles.push_back({first + t[0], first + t[1], first + t[2]});
}

// The meshes below Node, placed by the positions and scales down to Node.
void CollectMeshes(const kvld::TSceneNode& Node, const kvld::TPoint3D& Offset, const kvld::TPoint3D& Scale,
                   kvld::TSceneMesh& Out)
{
    const kvld::TPoint3D scale{Scale.X * Node.Scale.X, Scale.Y * Node.Scale.Y, Scale.Z * Node.Scale.Z};
    const kvld::TPoint3D offset{Offset.X + Node.Position.X * Scale.X, Offset.Y + Node.Position.Y * Scale.Y,
                                Offset.Z + Node.Position.Z * Scale.Z};
    AppendMesh(Node.Mesh, offset, scale, Out);
    for (int i = 0; i < Node.GetChildCount(); ++i)
        CollectMeshes(Node.GetChild(i), offset, scale, Out);
}

// A group's operand, relative to Origin. The operands' own positions are still
// model units, as the renders leave them before placing; their meshes and
// everything below them are scene units.
kvld::TSceneMesh GroupMesh(kvld::TSceneNode& Group, const kvld::TPoint3D& Origin)
{
    kvld::TSceneMesh mesh;
    for (int i = 0; i < Group.GetChildCount(); ++i) {
        const kvld::TSceneNode& object = Group.GetChild(i);
        const kvld::TPoint3D offset{(object.Position.X - Origin.X) / 100, (object.Position.Y - Origin.Y) / 100,
                                    (object.Position.Z - Origin.Z) / 100};
        AppendMesh(object.Mesh, offset, object.Scale, mesh);
        for (int j = 0; j < object.GetChildCount(); ++j)
            CollectMeshes(object.GetChild(j), offset, object.Scale, mesh);
    }
    Group.Visible = false;
    return mesh;
}

} // namespace

void TCa3DObjectBoolOper::Bind(kvld::TSceneNode* Container, kvld::TSceneNode* Feedback)
{
    FContainer = Container;
    FMasterGroup = Feedback && Feedback->GetChildCount() > 0 ? &Feedback->GetChild(0) : nullptr;
    FSlaveGroup = Feedback && Feedback->GetChildCount() > 1 ? &Feedback->GetChild(1) : nullptr;
}

void TCa3DObjectBoolOper::Reset()
{
    if (FMasterGroup)
        FMasterGroup->DeleteChildren();
    if (FSlaveGroup)
        FSlaveGroup->DeleteChildren();
    FScratch.clear();
}

kvld::TSceneNode* TCa3DObjectBoolOper::Execute(std::int32_t Operation)
{
    if (!FContainer || !FMasterGroup || !FSlaveGroup)
        return nullptr;
    // The result sits where the first operand object sits.
    const kvld::TPoint3D origin =
        FMasterGroup->GetChildCount() > 0 ? FMasterGroup->GetChild(0).Position : kvld::TPoint3D{};
    FScratch.clear();
    FScratch.push_back(GroupMesh(*FMasterGroup, origin));
    FScratch.push_back(GroupMesh(*FSlaveGroup, origin));
    kvld::TSceneNode& result = FContainer->AddChild(kvld::TSceneNodeKind::Mesh);
    result.Position = origin;
    kvld::MeshBoolean(FScratch[0], FScratch[1], Operation, result.Mesh);
    return &result;
}
