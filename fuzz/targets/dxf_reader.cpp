// The DXF reader of the CAD backdrop: any text either reads into a drawing whose
// extents hold every entity, or raises the reader's message; the drawing then
// renders and snaps without fault.
#include "FuzzTarget.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Platform/Core/kvldErrors.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    cad::TCadDocument document;
    try {
        document = cad::ReadDxf(fuzz::AsText(Data, Size));
    } catch (const Exception&) {
        return 0;
    }
    for (const cad::TCadEntity& e : document.Entities) {
        if (e.Kind == cad::TCadEntityKind::Insert && e.Block >= static_cast<int>(document.Blocks.size()))
            fuzz::Finding("an insert names a block that does not exist");
        if (!e.Extents.IsEmpty() && !document.Extents.Meets(e.Extents))
            fuzz::Finding("an entity lies outside the drawing's extents");
    }
    TCaCadGraphic graphic;
    graphic.SetDocument(std::move(document));
    TBitmap32 bitmap(64, 48);
    const double width = graphic.GetWidth();
    const double zoom = width > 0 ? 64.0 / width : 1.0;
    graphic.Render(bitmap, zoom, 0, 0);
    graphic.NearestKeyPoint(10, 10, 5);
    graphic.NearestSnapPoint(10, 10, 5);
    return 0;
}
