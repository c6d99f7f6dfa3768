/*
 * Defines the door with its window on the left as a six-point outline around the insertion point
 * [JD!X], [JD!Y], and leaves the declaration, picture and category to helpers shared with the
 * right-hand variant. The outline and the flag given to SketchWinDoor both carry the side and have
 * to agree.
 */
#include "BusiModel/FoundationShapes/unCaWLWinDoorParameterizeShape.h"

#include "BusiModel/FoundationShapes/kvldDoorOpenings.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

KVLD_DEFINE_CLASS(TCaWLWinDoorParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaWLWinDoorParameterizeShape>, {})

using kvld::Refs;

TCaWLWinDoorParameterizeShape::TCaWLWinDoorParameterizeShape() { FName = "连窗门(窗在左)"; }

bool TCaWLWinDoorParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

// The step lies b1 in from the right edge. For b 2400, b1 900, h 2400 and h1 900, the right edge
// is at x 1200 and the step at -900 + 1200 = 300, while the window's edge is at y -1200 + 900 =
// -300, which leaves it 1500 high.
bool TCaWLWinDoorParameterizeShape::InitParams()
{
    // The blanks are those of the stored texts; the evaluator ignores them.
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] - [pm!h]/2 + [pm!h1]")},
        {Refs("[JD!X] - [pm!b1] + [pm!b]/2"), Refs("[JD!Y]- [pm!h]/2 + [pm!h1]")},
        {Refs("[JD!X] - [pm!b1] + [pm!b]/2"), Refs("[JD!Y] - [pm!h]/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] - [pm!h]/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
    };
    kvld::DeclareWinDoor(*this, outline);
    return true;
}

bool TCaWLWinDoorParameterizeShape::InitDrawing()
{
    kvld::SketchWinDoor(*GetDrawingList(), true, GetName());
    return true;
}

void TCaWLWinDoorParameterizeShape::InitCategories() { kvld::AddWinDoorCategory(*this); }

std::string TCaWLWinDoorParameterizeShape::GetStorageFileName() const
{
    return "连窗门(窗在左)" + std::string(kvld::kShapeFileExt);
}
