#pragma once
// Solids of profiles drawn upright and pushed through a depth along a plan
// direction: the elevation of a wall with its openings, the section of a beam
// carried along its span. Each profile of the list (its outer ring and its
// holes, local x and y in millimetres) becomes a closed mesh whose faces point
// outwards, relative to the object's position, in scene units.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaMultiPolygonList;

namespace kvld {

struct TSceneMesh;

// Local x and local z (the extrusion) as plan unit vectors; local y is up.
struct TExtrusionFrame {
    GPointF XAxis{1, 0};
    GPointF ZAxis{0, 1};
};

// The frame of an extrusion object turned to Direction (plan X, plan Y) with
// the world's up: its local x is up x direction.
TExtrusionFrame FrameOfDirection(const GPointF& Direction);

// Appends the profiles, extruded from local z = 0 to Depth, to Mesh.
void ExtrudeProfiles(const TCaMultiPolygonList& Profiles, const TExtrusionFrame& Frame, double Depth,
                     TSceneMesh& Mesh);

// Turns every triangle of Mesh so that its signed volume is not negative.
void FaceOutwards(TSceneMesh& Mesh);

} // namespace kvld
