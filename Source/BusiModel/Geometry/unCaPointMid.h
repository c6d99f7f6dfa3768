#pragma once
// A point standing for the middle of an outline edge, or for the outline's
// centre, with the indices of the vertices it belongs to. Stored with a shape's
// graphic (as MPt elements) and offered as a snap target. Not registered with the
// point factory: its owners create it by class.
#include "BusiModel/Geometry/unCaPoint.h"

#include <cstdint>
#include <vector>

class TCaPointList;

class TCaPointMid : public TCaPoint {
    KVLD_CLASS(TCaPointMid, TCaPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    std::int32_t GetPrevI() const { return FPrevI; }
    std::int32_t GetNextI() const { return FNextI; }
    std::uint8_t GetAPT() const { return FAPT; }
    void SetPrevI(std::int32_t Value) { FPrevI = Value; }
    void SetNextI(std::int32_t Value) { FNextI = Value; }
    void SetAPT(std::uint8_t Value) { FAPT = Value; }

    // The point's attributes, then PrevI, NextI and APT as integers.
    std::string GetXmlAttributes() override;
    // The point's reading, then PrevI, NextI and APT, each 0 when missing or
    // not a number.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "Point" and "MPt" end the point.
    int EndElement(std::string_view Name, int& Action) override;

private:
    // PrevI and NextI: the indices, in the shape's point list, of the edge's
    // first and second vertex. APT: 1 for the centre of the outline, 0 for the
    // middle of an edge.
    std::int32_t FPrevI = 0;
    std::int32_t FNextI = 0;
    std::uint8_t FAPT = 0;
};

namespace kvld {

// One mid point as a rebuild computes it.
struct TMidPointSpec {
    double X = 0;
    double Y = 0;
    std::int32_t PrevI = 0;
    std::int32_t NextI = 0;
    std::uint8_t APT = 0;
};

// Makes MidPoints hold Specs, in order. Mid points are rebuilt whenever a
// sheet is shown, between the commands' undo steps, and the list lives in
// the undo pages: a list that holds them already is not written.
void AssignMidPoints(TCaPointList& MidPoints, const std::vector<TMidPointSpec>& Specs);

// A polyline's mid points: for 2 points or more the centre of its bounding
// box first (APT 1), then the middle of each segment i -> i+1 (APT 0).
std::vector<TMidPointSpec> PolylineMidPoints(const TCaPointList* Points);

// Refills MidPoints from Outline: nothing for fewer than 2 points; for more than
// 2 the centre of the bounding box first (APT 1); then the middle of each edge
// i -> i+1 and finally of the closing edge N-1 -> 0 (APT 0).
void BuildOutlineMidPoints(const TCaPointList& Outline, TCaPointList& MidPoints);

// Whether snapping offers the mid point while the vertex CurrentVertex is being
// edited (-1: none): the centre and the mid points of the vertex's edges are
// skipped.
bool IsMidPointSnapTarget(const TCaPointMid& Mid, int CurrentVertex);

} // namespace kvld
