#include "FilledFloorDrawing.h"

namespace kvld::bench {

int FloorGridFor(int Entities)
{
    return Entities >= 200000 ? 182 : Entities >= 50000 ? 91 : Entities >= 20000 ? 57 : 28;
}

kvld::cad::test::TRecognitionDrawing FilledFloorDrawing(kvld::cad::test::TFloorDrawingSize Size, int Entities)
{
    int base = 0;
    Size.Noise = 0;
    kvld::cad::test::FloorDrawing(Size, &base);
    Size.Noise = Entities > base ? Entities - base : 0;
    return kvld::cad::test::FloorDrawing(Size);
}

} // namespace kvld::bench
