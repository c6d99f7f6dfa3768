#pragma once
// The pitched-roof solver: from a closed eave outline and one slope per eave
// edge it finds the roof plane rising from each edge, the hip and ridge lines
// where the planes meet, and each plane's face polygon. A ray at every outline
// vertex follows the meeting line of its two neighbouring planes; where the rays
// at both ends of an open plane's eave meet, the plane closes and the ray of the
// next open plane continues from the meeting point along that plane's line with
// the previous open plane. The search is depth first with backtracking in list
// order, until the two planes left are joined by one last ridge.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaSolidGeometry.h"
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <memory>
#include <vector>

// One hip or ridge segment between the planes of two eave edges.
class TCaRidgeLineData : public TObject {
    KVLD_CLASS(TCaRidgeLineData, TObject)

public:
    void SetPoints(const kvld::TPoint3D& Start, const kvld::TPoint3D& End);
    void Assign(const TCaRidgeLineData& Source);

    std::int32_t FFirstPlaneIndex = -1;
    std::int32_t FSecondPlaneIndex = -1;
    kvld::TPoint3D FStartPoint;
    kvld::TPoint3D FEndPoint;
};

// One search ray, with its line in plan A*x + B*y + C = 0.
class TCaRayData : public TObject {
    KVLD_CLASS(TCaRayData, TObject)

public:
    void SetDirectionAndStart(const kvld::TPoint3D& Direction, const kvld::TPoint3D& Start);

    kvld::TPoint3D FDirection;
    kvld::TPoint3D FStartPoint;
    GLineEquation FPlanLine;
};

// One roof plane, rising from its eave edge.
class TCaPitchedroofPlaneData : public TObject {
    KVLD_CLASS(TCaPitchedroofPlaneData, TObject)

public:
    // True (failure, equation unchanged) when the first three face points are
    // missing or lie on one line; else the equation through them with c = 1.
    bool ComputePlane();
    // -(a*x + b*y + d) / c; 0 while c is 0.
    double GetZAt(double X, double Y) const;
    // Heights of face points 2 onward from the plane equation; faces of fewer
    // than three points stay as they are.
    void UpdateFaceHeights();

    int GetOwnRidgeLineCount() const { return static_cast<int>(FOwnRidgeLines.size()); }
    const TCaRidgeLineData& GetOwnRidgeLine(int Index) const;

    std::vector<std::unique_ptr<TCaRidgeLineData>> FOwnRidgeLines;
    double FSlope = -1.0;
    TCaRayData FRay;
    kvld::TPoint3D FNormal;
    std::int32_t FEdgeIndex = -1;
    bool FOpen = true;
    kvld::TPlaneEquation FPlane;
    std::vector<kvld::TPoint3D> FFacePolygon;
};

class TCaPitchedroofRidgeLine : public TObject {
    KVLD_CLASS(TCaPitchedroofRidgeLine, TObject)

public:
    // Outline: the vertices of a closed polygon, counter-clockwise, the first
    // not repeated; Slopes[i] belongs to the edge from vertex i to vertex i+1.
    // A slope not above 0 (or a slope list that does not match the outline, or
    // fewer than three vertices) builds nothing and keeps the earlier result. A
    // failed search leaves fewer ridge lines and faces with points at (0, 0, 0).
    void Build(const std::vector<kvld::TPoint3D>& Outline, const std::vector<double>& Slopes);

    int GetPlaneCount() const { return static_cast<int>(FPlanes.size()); }
    const TCaPitchedroofPlaneData& GetPlane(int Index) const;
    TCaPitchedroofPlaneData& GetPlane(int Index);
    int GetRidgeLineCount() const { return static_cast<int>(FRidgeLines.size()); }
    const TCaRidgeLineData& GetRidgeLine(int Index) const;

private:
    static bool AllSlopesPositive(const std::vector<double>& Slopes);
    void BuildPlanesAndRays(const std::vector<kvld::TPoint3D>& Outline, const std::vector<double>& Slopes);
    GPointF GetInnerTestPoint(const GPointF& Start, const GPointF& End) const;
    bool SolveRidges();
    bool CloseLastTwoPlanes();
    bool TryClosePlane(int Index);
    bool IsValidRidgeSegment(const kvld::TPoint3D& Start, const kvld::TPoint3D& End) const;
    void AppendRidgeLine(int FirstPlane, int SecondPlane, const kvld::TPoint3D& Start, const kvld::TPoint3D& End);
    void BuildFaces();
    int NextOpenPlane(int Index) const;
    int PreviousOpenPlane(int Index) const;
    bool IsInsideOutline(const GPointF& Pt) const;
    static void UpdateRayLine(TCaRayData& Ray);
    static kvld::TPoint3D NextFacePoint(const TCaPitchedroofPlaneData& Plane, const kvld::TPoint3D& Last,
                                        const kvld::TPoint3D& BeforeLast);

    std::vector<std::unique_ptr<TCaPitchedroofPlaneData>> FPlanes;
    std::vector<std::unique_ptr<TCaRidgeLineData>> FRidgeLines;
    TArrayGPointF FOutline;
    // The eave heights beside the plan outline, for the faces' eave points.
    std::vector<double> FEaveHeights;
    std::int32_t FOpenCount = 0;
};
