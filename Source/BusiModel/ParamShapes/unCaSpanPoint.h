#pragma once
// An end or arc point of a beam or slab span: a plan point that also knows the
// edge of the floor polygon it lies on, the direction of that edge and the angle
// step (degrees) with which an arc span is cut into straight pieces. Stored as
// one element (AP, or the name its span gives: SP, AP, EP).
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include <cstdint>

class TCaSpanPoint : public TCaDigitizerPoint {
    KVLD_CLASS(TCaSpanPoint, TCaDigitizerPoint)

public:
    TCaSpanPoint() = default;

    // The span's own angle step, apart from the vertex step of the base (5 at
    // creation).
    double GetDPP() const { return FDPP; }
    void SetDPP(double Value) { FDPP = Value; }
    // The direction code of its edge (GetSegmentDirection): 0 X increases,
    // 1 X decreases, 2 Y increases, 3 Y decreases.
    std::uint8_t GetDirection() const { return FDirection; }
    void SetDirection(std::uint8_t Value) { FDirection = Value; }
    // The index of the edge (vertex i to i + 1) it lies on; -1 when none.
    std::int32_t GetEdgeIndex() const { return FEdgeIndex; }
    void SetEdgeIndex(std::int32_t Value) { FEdgeIndex = Value; }

    // The arc from Start through this point to End (radians as GetVectorsAngle
    // measures them): centre, radius, the sweep's start angle, the angle at this
    // point between the chords, the step and how many points the walk places.
    // False for collinear points, a step not above 0 (after the centre, radius
    // and angles are written) and a count of 0.
    bool GetArcInfo(const GPointF& Start, const GPointF& End, double& CX, double& CY, double& Radius,
                    double& StartAngle, double& MiddleAngle, double& Step, int& Count) const;

    // Only from a span point: X, Y, the edge index and the angle step (neither the
    // direction nor the fields of the vertex).
    void Assign(TObject* Source) override;
    // ' PointType=".." X=".." Y=".." DPP=".."'.
    std::string GetXmlAttributes() override;
    // X, Y and DPP, each required: a missing or malformed one fails the read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // The own element reads its attributes; other elements answer -1.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    std::string GetElementName() override { return ElementNameOr("AP"); }
    // "SP", "AP" and "EP" end the point.
    int EndElement(std::string_view Name, int& Action) override;

private:
    double FDPP = 5.0;
    std::int32_t FEdgeIndex = -1;
    std::uint8_t FDirection = 0;
};
