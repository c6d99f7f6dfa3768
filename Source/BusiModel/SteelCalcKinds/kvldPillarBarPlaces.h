#pragma once
// Where the long bars of a rectangular pillar section stand: the corners
// inset by half a diameter, the middle bars spread evenly along the B or H
// sides, and the share of a notation's side bars between the two pairs of
// sides by the proportions of the placed outline.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaPillarCompLongSteel;

namespace kvld {

// The section as the bars are placed in it: its centre, its two dimensions
// and the pillar type.
struct TPillarFrame {
    double X0 = 0;
    double Y0 = 0;
    double B = 0;
    double H = 0;
    std::string Type;
};

void SetPillarBarPosition(TCaPillarCompLongSteel& Bar, double X, double Y);
// Corners 0 to 3 from the lower left, clockwise; nothing for a later one.
void SetCornerPosition(TCaPillarCompLongSteel& Bar, const TPillarFrame& Frame, int Index, double D);
// The Index-th middle bar of PerSide on each of the two B (or H) sides, with
// its side word.
void SetSidePosition(TCaPillarCompLongSteel& Bar, const TPillarFrame& Frame, bool BSide, int PerSide, int Index,
                     double D);

// How Count side bars are shared: the first First of them on the B sides
// when BFirst, else on the H sides, the rest on the other pair.
struct TSideShare {
    bool BFirst = true;
    int First = 0;
};
// By the outline's first-to-fourth (B) and first-to-second (H) lengths; false
// when the outline gives no usable spacing (fewer than four vertices, or a
// perimeter shorter than the count).
bool ShareSideBars(const TArrayGPointF& Outline, int Count, TSideShare& Share);

} // namespace kvld
