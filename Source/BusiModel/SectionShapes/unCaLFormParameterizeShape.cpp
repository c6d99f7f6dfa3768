/*
 * Defines an L section for pillars, with its sizes, results, steel inputs, sketch and bar pairs.
 * Unlike the girder sections it fills the parameter, result and outline lists itself and has no
 * slab-dependent results. InitDrawing has to fill the drawing list before DrawExample paints it.
 * Outline() holds the corner expressions without any offset and serves both InitParams and
 * ApplyOffset.
 */
#include "BusiModel/SectionShapes/unCaLFormParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <array>

KVLD_DEFINE_CLASS(TCaLFormParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaLFormParameterizeShape>, {})

using kvld::Refs;

TCaLFormParameterizeShape::TCaLFormParameterizeShape()
{
    FName = "L-a形";
    FStretchSteelExpr = "A10@100";
}

std::vector<kvld::TShapePointDef> TCaLFormParameterizeShape::Outline()
{
    // The base point is not the middle of the bounding box, so the extents are uneven. With the
    // defaults X runs from -150 to 550 and Y from -550 to 150.
    return {
        {Refs("[JD!X] - [pm!a]/2"), Refs("[JD!Y] - [pm!d]/2 -[pm!c]")},
        {Refs("[JD!X] - [pm!a]/2"), Refs("[JD!Y] + [pm!d]/2")},
        {Refs("[JD!X] + [pm!a]/2 + [pm!b]"), Refs("[JD!Y] + [pm!d]/2")},
        {Refs("[JD!X] + [pm!a]/2 + [pm!b]"), Refs("[JD!Y] - [pm!d]/2")},
        {Refs("[JD!X] + [pm!a]/2"), Refs("[JD!Y] - [pm!d]/2")},
        {Refs("[JD!X] + [pm!a]/2"), Refs("[JD!Y] - [pm!d]/2 - [pm!c]")},
    };
}

bool TCaLFormParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaLFormParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[]
        = {{"a", "mm", "300"}, {"b", "mm", "400"}, {"c", "mm", "400"}, {"d", "mm", "300"}};
    // The area is leg plus flange, 300*700 + 400*300 = 330000 mm2. The inner corner adds nothing
    // to the perimeter, which equals that of the 700 by 700 bounding box, 2800 mm.
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!a]*([pm!c]+[pm!d])+[pm!b]*[pm!d]")},
        {"断面周长", "mm", Refs("2*([pm!a]+[pm!b]+[pm!c]+[pm!d])")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), Outline());
    return true;
}

bool TCaLFormParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaLFormParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // A 180 x 180 box with room for a band above and right, the title below.
    constexpr double x0 = (kSketchSize - 180 - kDimensionExtension - kDimensionGap) / 2.0;
    // The band above moves the box down by half its size and the title below moves it up by half
    // of its own, so the whole group is centred.
    constexpr double y0
        = (kSketchSize - 180 + kDimensionExtension + kDimensionGap - kSketchSpacingMiddle - kSketchSpacingSmall) / 2.0;
    AddSketchElement(
        list, "TCaParamDrawingArea",
        {{x0, y0}, {x0 + 60, y0}, {x0 + 60, y0 + 120}, {x0 + 180, y0 + 120}, {x0 + 180, y0 + 180}, {x0, y0 + 180}});
    // b begins where a ends, and d where c ends, so the second of each pair leaves out its first
    // line and the shared one is not drawn twice.
    const TSketchDimension dims[] = {
        BandNoteDimension("a", TDimSide::Above, x0, x0 + 60, y0),
        BandNoteDimension("b", TDimSide::Above, x0 + 60, x0 + 180, y0).WithoutFirstLine(),
        BandNoteDimension("c", TDimSide::Right, y0, y0 + 120, x0 + 180),
        BandNoteDimension("d", TDimSide::Right, y0 + 120, y0 + 180, x0 + 180).WithoutFirstLine(),
    };
    // Separate passes over the table keep the elements grouped by kind: the lines of all four
    // dimensions, then the arrows, then the base point, then the notes. A single pass would mix
    // them.
    for (const TSketchDimension& dim : dims)
        AddDimensionLines(list, dim);
    for (const TSketchDimension& dim : dims)
        AddDimensionArrows(list, dim);
    // Middle of the leg (0 to 60) across and of the flange (120 to 180) down, matching the base
    // point in Outline().
    AddSketchElement(list, "TCaParamDrawingPoint", {{x0 + 30, y0 + 150}});
    for (const TSketchDimension& dim : dims)
        AddDimensionNote(list, dim);
    // The title keeps the section's own name whatever the shape is called.
    constexpr double titleX = x0 + 90 + kArrowGap;
    constexpr double titleY = y0 + 180 + kSketchSpacingSmall;
    AddSketchTitle(list, titleX, titleY, "L-a形");
    return true;
}

void TCaLFormParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaLFormParameterizeShape::GetStorageFileName() const
{
    return "L-a形柱" + std::string(kvld::kShapeFileExt);
}

void TCaLFormParameterizeShape::ApplyOffset(double DX, double DY) { ApplyOffsetToOutline(DX, DY, Outline()); }

void TCaLFormParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    using kvld::TBarPick;
    // The index pairs passed below refer to rows of this table: {0, 1} joins the Last bar of the
    // first row to the First bar of the second, and {2, 3} does the same for the other two.
    // Reordering the rows without changing the pairs would join different bars.
    static constexpr std::array<kvld::TBarEdge, 4> kEdges
        = {{{14, 2, TBarPick::Last}, {3, 4, TBarPick::First}, {4, 5, TBarPick::Last}, {6, 13, TBarPick::First}}};
    kvld::DeriveTieLines(Steel, kEdges, {{0, 1}, {2, 3}}, Texts);
}
