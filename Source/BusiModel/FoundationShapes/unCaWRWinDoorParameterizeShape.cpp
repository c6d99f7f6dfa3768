/*
 * Defines the door with its window on the right: InitParams hands a six-point outline to the
 * shared door helper, and InitDrawing asks the shared sketch for the matching side. Outline, flag
 * and name each state the side separately, so they have to change together.
 */
#include "BusiModel/FoundationShapes/unCaWRWinDoorParameterizeShape.h"

#include "BusiModel/FoundationShapes/kvldDoorOpenings.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

KVLD_DEFINE_CLASS(TCaWRWinDoorParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaWRWinDoorParameterizeShape>, {})

using kvld::Refs;

TCaWRWinDoorParameterizeShape::TCaWRWinDoorParameterizeShape() { FName = "连窗门(窗在右)"; }

bool TCaWRWinDoorParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

// The step lies b1 in from the left edge: for b 2400 and b1 900 it is at x 900 - 1200 = -300, so
// the door runs from -1200 to -300 and the window takes the other 1500. The points go once round
// the outline, and swapping two of them would make its edges cross.
bool TCaWRWinDoorParameterizeShape::InitParams()
{
    // The blanks are those of the stored texts; the evaluator ignores them.
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] - [pm!h]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
        {Refs("[JD!X] + [pm!b1] - [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
        {Refs("[JD!X] + [pm!b1] - [pm!b]/2"), Refs("[JD!Y]+ [pm!h]/2 - [pm!h1]")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2- [pm!h1]")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] - [pm!h]/2")},
    };
    kvld::DeclareWinDoor(*this, outline);
    return true;
}

bool TCaWRWinDoorParameterizeShape::InitDrawing()
{
    kvld::SketchWinDoor(*GetDrawingList(), false, GetName());
    return true;
}

void TCaWRWinDoorParameterizeShape::InitCategories() { kvld::AddWinDoorCategory(*this); }

std::string TCaWRWinDoorParameterizeShape::GetStorageFileName() const
{
    return "连窗门(窗在右)" + std::string(kvld::kShapeFileExt);
}
