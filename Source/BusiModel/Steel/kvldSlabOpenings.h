#pragma once
// The openings cut out of the slabs under slab bars, as the bars meet them:
// an opening of 300 mm or less the bars pass round, a larger one cuts them,
// and up to 1000 mm it takes added bars beside it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class TCaBaseBoardCompSteel;
class TCaBoardSteelComponent;
class TCaComponent;

namespace kvld {

// The opening sides (mm) up to which the bars pass round, and up to which
// added bars make up for the bars cut.
inline constexpr double kBarsPassRoundOpening = 300;
inline constexpr double kAddedBarsOpening = 1000;

struct TSlabOpening {
    TArrayGPointF FOutline;
    // The larger side of its bounds: a rectangle's longer side, a circle's
    // diameter.
    double FSize = 0;
};

// The openings of a slab: the sections of its sheet component that are not
// added, each by the outline drawn for it.
std::vector<TSlabOpening> SlabOpenings(TCaComponent& Slab);
// The openings of the slabs of the bar component's sheets.
std::vector<TSlabOpening> SlabOpeningsUnder(TCaBoardSteelComponent& Bars);
// Whether the bar's start (end) lies on the edge of an opening that cuts it.
bool EndsAtCuttingOpening(TCaBaseBoardCompSteel& Bar, bool Start);

} // namespace kvld
