#pragma once
// Solids of sloped slabs as triangle meshes: a plan ring (with or without
// holes) is triangulated by ear clipping, its triangles form the top face, a
// copy lowered by the thickness the bottom face, and two triangles per edge
// close the sides. Input points are (x, y, z) in plan x, plan y and elevation;
// the mesh receives (x, z, y) through LengthScale.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaSolidGeometry.h"
#include "BusiModel/View3D/kvldScene3D.h"

#include <cstdint>
#include <functional>
#include <vector>

class TCaPoint;

struct TTriangleIndex {
    std::int32_t I0 = -1;
    std::int32_t I1 = -1;
    std::int32_t I2 = -1;

    friend bool operator==(const TTriangleIndex&, const TTriangleIndex&) = default;
};

struct TCaTrianglePoints {
    kvld::TPoint3D A;
    kvld::TPoint3D B;
    kvld::TPoint3D C;

    // Vertex 0..2 (A, B, C), coordinate 0 x, 1 y, 2 z.
    void SetCoordinate(int Vertex, int Coordinate, double Value);
    double GetCoordinate(int Vertex, int Coordinate) const;
};

using TArrayPoint3D = std::vector<kvld::TPoint3D>;
using TArrayTriangleIndex = std::vector<TTriangleIndex>;
using TArrayTrianglePoints = std::vector<TCaTrianglePoints>;

// Ear clipping of a simple ring (x and y used).
void TriangulatePolygon(const TArrayPoint3D& Points, TArrayTriangleIndex& Triangles);
// Merges the holes into the outer ring by bridges, then triangulates. When
// MergedRing is given it receives the ring that was triangulated.
void TriangulateWithHoles(const TArrayPoint3D& Outer, const std::vector<TArrayPoint3D>& Holes,
                          TArrayTrianglePoints& Triangles, TArrayPoint3D* MergedRing = nullptr);
// The segment lies inside or on the ring and meets its edges only at P or Q.
bool SegmentInsidePolygon(const GPointF& P, const GPointF& Q, const TArrayGPointF& Ring, double Tolerance);
// The segment does not cross the ring: its midpoint (and its ends unless
// AllowOutsideEnds) outside, no edge met except at an allowed end or along an
// overlapping edge (unless StrictEnds).
bool SegmentClearOfRing(const GPointF& P, const GPointF& Q, const TArrayGPointF& Ring, bool StrictEnds,
                        bool AllowOutsideEnds, double Tolerance);
// The two segments lie on one another.
bool SegmentsOverlap(const GLineSeg& S, const GLineSeg& T, double Tolerance);
// x and y agree within 0.01.
bool PointsEqual2D(const kvld::TPoint3D& P, const kvld::TPoint3D& Q);
// The plan (x, y) cosine test of ArePointsCollinear3D.
bool PointsCollinear2D(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, const kvld::TPoint3D& P3);
// Red, green and blue bytes of a colour number (low byte red).
void ColourToRGB(std::uint32_t Colour, std::uint8_t& Red, std::uint8_t& Green, std::uint8_t& Blue);

class TCaCustom3DHedraSolid {
public:
    // Top face at the points' own z.
    void BuildPrism(const TArrayPoint3D& TopPoints, kvld::TSceneMesh& Mesh, double Thickness);
    // Top face on the plane of the first non-collinear points; nothing when all
    // are collinear.
    void BuildPrismWithHoles(const TArrayPoint3D& TopPoints, const std::vector<TArrayPoint3D>& Holes,
                             kvld::TSceneMesh& Mesh, double Thickness);

    // False for collinear points; else A, B, C = 1 and D of A x + B y + z + D = 0.
    bool PlaneThroughPoints(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, const kvld::TPoint3D& P3);
    // False for collinear points; else A, B and C = 1 of the plane through
    // them; D is left as it was (the slope only).
    bool PlaneSlopes(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, const kvld::TPoint3D& P3);
    // PlaneThroughPoints for three model points.
    bool PlaneThroughCaPoints(const TCaPoint& P1, const TCaPoint& P2, const TCaPoint& P3);
    // The plane through the edge P1P2 rising K per unit of plan run towards Q:
    // Q's z := P1's z + K times Q's plan distance from the line P1P2, then
    // PlaneSlopes (P1, P2, Q).
    bool PlaneSlopesByOffset(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, kvld::TPoint3D& Q, double K);
    // False for collinear points; else Distance := the distance of (X, Y, Z) from their plane.
    bool PointPlaneDistance(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, const kvld::TPoint3D& P3,
                            double X, double Y, double Z, double& Distance);

    kvld::TSceneColour Colour{0.0F, 0.5F, 0.0F, 1.0F};
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;
    // Applied to every coordinate entering the mesh; identity when empty.
    std::function<double(double)> LengthScale;

private:
    kvld::TPoint3D ToMesh(double X, double Y, double Z) const;
    void AddSides(const TArrayPoint3D& Ring, kvld::TSceneMesh& Mesh, double Thickness, bool FaceInward) const;
};
