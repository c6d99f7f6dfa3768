#pragma once
// The recognition tests' floor drawing (labelled axes, pillars, walls)
// filled up with noise to about a given number of entities, and the square
// grid the recognition benchmarks use for 5,000, 50,000 and 200,000 entities.
#include "BusiModel/CadRecognition/FloorDrawing.h"

namespace kvld::bench {

// The grid side for a drawing of about Entities entities.
int FloorGridFor(int Entities);

// The floor of Size with noise added up to about Entities entities.
kvld::cad::test::TRecognitionDrawing FilledFloorDrawing(kvld::cad::test::TFloorDrawingSize Size, int Entities);

} // namespace kvld::bench
