/*
 * Defines a rectangle by four sizes measured from a base point, as expressions that refer to the
 * parameters by code. InitParams declares the sizes, the area and perimeter derived from them, and
 * the outline; ApplyOffset later rebuilds the same outline from the same Outline() table. The
 * corner order in that table also matters to DeriveLongSteelTexts, which names edges by corner
 * number. The sketch from InitDrawing has fixed proportions and does not follow the parameter
 * values.
 */
#include "BusiModel/SectionShapes/unCaOneFormParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <array>

KVLD_DEFINE_CLASS(TCaOneFormParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaOneFormParameterizeShape>, {})

using kvld::Refs;

TCaOneFormParameterizeShape::TCaOneFormParameterizeShape()
{
    FName = "一字形";
    FStretchSteelExpr = "A10@100";
}

// Corners run up the -X side, across, and down the +X side. With the default sizes and the base
// point at (0, 0) they are (-200, -100), (-200, 100), (200, 100) and (200, -100). Reordering them
// would move the edges that DeriveLongSteelTexts picks.
std::vector<kvld::TShapePointDef> TCaOneFormParameterizeShape::Outline()
{
    return {
        {Refs("[JD!X] - [pm!b1]"), Refs("[JD!Y] - [pm!h2]")},
        {Refs("[JD!X] - [pm!b1]"), Refs("[JD!Y] + [pm!h1]")},
        {Refs("[JD!X] + [pm!b2]"), Refs("[JD!Y] + [pm!h1]")},
        {Refs("[JD!X] + [pm!b2]"), Refs("[JD!Y] - [pm!h2]")},
    };
}

bool TCaOneFormParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaOneFormParameterizeShape::InitParams()
{
    // The codes are repeated in the result and outline expressions, so a renamed code must be
    // changed there too. The defaults give an area of 400 * 200 = 80000 mm2 and a perimeter of
    // (400 + 200) * 2 = 1200 mm.
    const kvld::TShapeNumberDef params[]
        = {{"b1", "mm", "200"}, {"b2", "mm", "200"}, {"h1", "mm", "100"}, {"h2", "mm", "100"}};
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("([pm!b1]+[pm!b2])*([pm!h1]+[pm!h2])")},
        {"断面周长", "mm", Refs("([pm!b1]+[pm!b2]+[pm!h1]+[pm!h2] )*2")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), Outline());
    return true;
}

bool TCaOneFormParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaOneFormParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // A 200 x 120 box with room for a band below and right, then the title.
    constexpr double x0 = (kSketchSize - 200 - kDimensionExtension - kDimensionGap) / 2.0;
    // The title sits below the dimension band, so its two spacings come off the height as well
    // before the remainder is halved into a margin.
    constexpr double y0
        = (kSketchSize - 120 - kDimensionExtension - kDimensionGap - kSketchSpacingMiddle - kSketchSpacingSmall) / 2.0;
    AddSketchElement(list, "TCaParamDrawingArea", {{x0, y0}, {x0 + 200, y0}, {x0 + 200, y0 + 120}, {x0, y0 + 120}});
    // h1 labels the upper half of the right side, h2 the lower half.
    const TSketchDimension dims[] = {
        BandNoteDimension("b1", TDimSide::Below, x0, x0 + 100, y0 + 120),
        BandNoteDimension("b2", TDimSide::Below, x0 + 100, x0 + 200, y0 + 120).WithoutFirstLine(),
        BandNoteDimension("h1", TDimSide::Right, y0, y0 + 60, x0 + 200),
        BandNoteDimension("h2", TDimSide::Right, y0 + 60, y0 + 120, x0 + 200).WithoutFirstLine(),
    };
    // Each kind of element gets its own pass, so the list holds all dimension lines before the
    // first arrow, and the notes come last. b2 and h2 skip their first line because they start
    // where b1 and h1 end.
    for (const TSketchDimension& dim : dims)
        AddDimensionLines(list, dim);
    for (const TSketchDimension& dim : dims)
        AddDimensionArrows(list, dim);
    // Both dashed lines pass through the middle of the box, (x0 + 100, y0 + 60), where b1 meets b2
    // and h1 meets h2; the point drawn there stands for the base point.
    AddSketchElement(list, "TCaParamDrawingDashLine", {{x0, y0 + 60}, {x0 + 200, y0 + 60}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{x0 + 100, y0}, {x0 + 100, y0 + 120}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{x0 + 100, y0 + 60}});
    for (const TSketchDimension& dim : dims)
        AddDimensionNote(list, dim);
    constexpr double titleX = x0 + 100 + kArrowGap;
    constexpr double titleY = y0 + 120 + kDimensionExtension + kDimensionGap + kSketchSpacingSmall;
    AddSketchTitle(list, titleX, titleY, GetName());
    return true;
}

void TCaOneFormParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

// The stem is a literal of its own and differs from FName, so changing the displayed name leaves
// the file name as it is.
std::string TCaOneFormParameterizeShape::GetStorageFileName() const
{
    return "一字形柱" + std::string(kvld::kShapeFileExt);
}

void TCaOneFormParameterizeShape::ApplyOffset(double DX, double DY) { ApplyOffsetToOutline(DX, DY, Outline()); }

void TCaOneFormParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    using kvld::TBarPick;
    // Corner numbers count from 1 in Outline() order: 1-2 is the -X side and 3-4 the +X side. The
    // pair {0, 1} below indexes these two edges from 0.
    static constexpr std::array<kvld::TBarEdge, 2> kEdges = {{{1, 2, TBarPick::Middle}, {3, 4, TBarPick::Middle}}};
    kvld::DeriveTieLines(Steel, kEdges, {{0, 1}}, Texts);
}
