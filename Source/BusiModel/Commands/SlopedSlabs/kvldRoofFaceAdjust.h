#pragma once
// The adjustments of a solved pitched roof before its faces become slabs:
// edge elevations and overhangs typed per outline edge, and the merging of
// slab outlines into one roof outline. Plane i belongs to outline edge i.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaSolidGeometry.h"

#include <functional>
#include <string>
#include <vector>

class TCaPitchedroofRidgeLine;

namespace kvld {

// 10^e, e the largest negative decimal exponent among the numbers (minus the
// digits after the point of their shortest text), not below -6; 1 when none
// has decimals.
double DecimalTolerance(const std::vector<double>& Values);

// A becomes the union of A and B when an edge of each shares a stretch and
// the union is one polygon; false (A unchanged) otherwise.
bool MergeOutline(std::vector<GPointF>& A, const std::vector<GPointF>& B);

// Elevations (m, one text per plane): empty lowers every face point by Top
// (mm); a value other than Top raises them by the difference; changed planes
// compute their equation again.
void ApplyEdgeElevations(TCaPitchedroofRidgeLine& Roof, const std::vector<std::string>& Elevations, double Top);

// A hole loop of a plane (plan points).
struct TRoofHoleLoop {
    std::vector<GPointF> Points;
    int Plane = -1;
};

// What the overhangs need beyond the roof: widths per plane (mm in model
// units, already divided by the sheet's scale), the hole loops, and the edges
// of the sheet's other slabs.
struct TRoofOverhangInput {
    std::vector<double> Widths;
    std::vector<TRoofHoleLoop> Holes;
    std::vector<GLineSeg> OtherSlabEdges;
};

// Openings (plan outlines of the selected slabs' openings) cut from the
// faces: one lying inside a face becomes a hole loop of its plane, one across
// a face's border cuts the face's outline.
void CutOpenings(TCaPitchedroofRidgeLine& Roof, const std::vector<std::vector<GPointF>>& Openings,
                 std::vector<TRoofHoleLoop>& Holes);
// The face takes the loop's points from the one equal to its first eave
// point, in the direction of its second; the two eave points keep their
// heights. Unchanged when no loop point equals the first eave point.
void ReplaceFaceFromPolygon(std::vector<kvld::TPoint3D>& Face, const std::vector<GPointF>& Loop);

// Moves each plane's eave in or out by its width along its hips; an invalid
// move leaves the plane and answers its message ("边线n的挑出宽度设置非法!" or
// "边线n挑出与其它板重叠!") in edge order.
std::vector<std::string> ApplyOverhangs(TCaPitchedroofRidgeLine& Roof, const std::vector<kvld::TPoint3D>& Outline,
                                        const TRoofOverhangInput& Input);

// The faces cut at the flat-roof height (mm): each face reaching above it is
// truncated at its crossings; the crossings, joined where no ridge line or
// outline edge lies between them, make the flat-top polygons answered.
std::vector<std::vector<kvld::TPoint3D>> CutAtFlatRoofElevation(TCaPitchedroofRidgeLine& Roof,
                                                                const std::vector<kvld::TPoint3D>& Outline,
                                                                double Height);

} // namespace kvld
