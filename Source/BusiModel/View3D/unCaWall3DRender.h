#pragma once
// Walls as their elevation extruded through their thickness from one long
// edge of the outline towards the centre line, with the doors, windows and
// holes placed in them cut out of the elevation.
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "BusiModel/View3D/unCaVertDataTo3DCoord.h"

#include <memory>

class TCaDigitizerShape;
class TCaMultiPolygonList;

class TCaConcretWall : public TCaBase3DObjectRender {
public:
    TCaConcretWall();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaConcretWall>(); }

    // The outline of the custom opening last cut.
    TCaVertDataTo3DCoord VertCoord;
    // The midpoint of the reference edge: the wall object's position.
    GPointF RefPoint;
    // The centre of the box around the wall's polygons of the current floor.
    GPointF PolygonCentre;
    double Thickness = 0;
    // Of the reference edge, degrees; kept, not drawn.
    double EdgeAngle = 0;
    GPointF EdgeStart;
    GPointF EdgeEnd;
    // The plan unit direction from the reference edge towards the centre line.
    kvld::TPoint3D ExtrudeDirection{0, 0, 1};

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode& Parent) override;
    void SetPosition(kvld::TPoint3D& Position) override;
    void SetDirection(kvld::TPoint3D& Direction) override;
    void BuildShape(kvld::TSceneNode& Obj) override;

private:
    // The reference edge between the wall's long edges by its centre line;
    // false without centre line or edges.
    bool FindReferenceEdge(TCaDigitizerShape& Shape);
    // Without centre line: the outline's longest edge, extruded across it
    // into the outline; false without outline.
    bool TakeLongestEdge(TCaDigitizerShape& Shape);
    void SetReferenceEdge(const GPointF& Start, const GPointF& End);
    // The local x of the elevation is mirrored for an object turned this way.
    bool IsMirrored() const;
    // The outlines of the openings placed in the wall, in the elevation's
    // coordinates.
    void CollectOpenings(TCaMultiPolygonList& Openings);
};

// The walls of other sub-classes share the concrete wall's solid.
template <const char* KSubClass>
class TCaWallRender : public TCaConcretWall {
public:
    TCaWallRender() { SubClass = KSubClass; }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaWallRender>(); }
};

namespace kvld {
inline constexpr char kBrickWall[] = "砖墙";
inline constexpr char kFillWall[] = "填充墙";
inline constexpr char kLiftWall[] = "电梯井墙";
} // namespace kvld

using TCaBrickWall = TCaWallRender<kvld::kBrickWall>;
using TCaFillWall = TCaWallRender<kvld::kFillWall>;
using TCaLiftWall = TCaWallRender<kvld::kLiftWall>;
