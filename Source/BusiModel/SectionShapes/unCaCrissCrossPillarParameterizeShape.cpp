/*
 * Defines a cross-shaped column section. Outline() is the one source of its twelve corner
 * formulas: InitParams appends them to the outline list, and ApplyOffset starts from a fresh copy
 * of them. The sketch repeats the same corner order and the edge table for the bar texts is
 * numbered along it, so a change to the order has to reach all three. DrawExample paints the list
 * that InitDrawing fills.
 */
#include "BusiModel/SectionShapes/unCaCrissCrossPillarParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <array>

KVLD_DEFINE_CLASS(TCaCrissCrossPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaCrissCrossPillarParameterizeShape>, {})

using kvld::Refs;

TCaCrissCrossPillarParameterizeShape::TCaCrissCrossPillarParameterizeShape()
{
    FName = "十字形";
    FStretchSteelExpr = "A10@100";
}

std::vector<kvld::TShapePointDef> TCaCrissCrossPillarParameterizeShape::Outline()
{
    // Clockwise on screen from the top arm's left corner, with Y growing downwards. The base point
    // is the middle of the core b by e, not of the whole cross: with a = 600 and the other sizes
    // at 300, the left arm ends at -750 and the right one at 450.
    return {
        {Refs("[JD!X]-[pm!b]/2"), Refs("[JD!Y]-[pm!e]/2-[pm!f]")},
        {Refs("[JD!X]+[pm!b]/2"), Refs("[JD!Y]-[pm!e]/2-[pm!f]")},
        {Refs("[JD!X]+[pm!b]/2"), Refs("[JD!Y]-[pm!e]/2")},
        {Refs("[JD!X]+[pm!b]/2+[pm!c]"), Refs("[JD!Y]-[pm!e]/2")},
        {Refs("[JD!X]+[pm!b]/2+[pm!c]"), Refs("[JD!Y]+[pm!e]/2")},
        {Refs("[JD!X]+[pm!b]/2"), Refs("[JD!Y]+[pm!e]/2")},
        {Refs("[JD!X]+[pm!b]/2"), Refs("[JD!Y]+[pm!e]/2+[pm!d]")},
        {Refs("[JD!X]-[pm!b]/2"), Refs("[JD!Y]+[pm!e]/2+[pm!d]")},
        {Refs("[JD!X]-[pm!b]/2"), Refs("[JD!Y]+[pm!e]/2")},
        {Refs("[JD!X]-[pm!b]/2-[pm!a]"), Refs("[JD!Y]+[pm!e]/2")},
        {Refs("[JD!X]-[pm!b]/2-[pm!a]"), Refs("[JD!Y]-[pm!e]/2")},
        {Refs("[JD!X]-[pm!b]/2"), Refs("[JD!Y]-[pm!e]/2")},
    };
}

bool TCaCrissCrossPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaCrissCrossPillarParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a", "mm", "300"}, {"b", "mm", "300"}, {"c", "mm", "300"},
        {"d", "mm", "300"}, {"e", "mm", "300"}, {"f", "mm", "300"},
    };
    // The area takes the upright strip at full height and adds the two side arms, so the core
    // counts once: 270000 + 180000 = 450000 mm2 with the defaults. The perimeter equals that of
    // the bounding rectangle, 3600 mm, because cutting out the corners moves edges without
    // changing their total length.
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!e]*([pm!a]+[pm!c])+[pm!b]*([pm!d]+[pm!e]+[pm!f])")},
        {"断面周长", "mm", Refs("2*([pm!a]+[pm!b]+[pm!c]+[pm!d]+[pm!e]+[pm!f])")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), Outline());
    return true;
}

bool TCaCrissCrossPillarParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaCrissCrossPillarParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // A 160 x 160 box from (61, 52), every size a third of it.
    constexpr double x0 = 61;
    constexpr double y0 = 52;
    // The 160.0 keeps the division in floating point; 160 / 3 would give 53 and end the box at 220
    // instead of 221.
    constexpr double u = 160.0 / 3;
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{x0 + u, y0},
                      {x0 + 2 * u, y0},
                      {x0 + 2 * u, y0 + u},
                      {x0 + 3 * u, y0 + u},
                      {x0 + 3 * u, y0 + 2 * u},
                      {x0 + 2 * u, y0 + 2 * u},
                      {x0 + 2 * u, y0 + 3 * u},
                      {x0 + u, y0 + 3 * u},
                      {x0 + u, y0 + 2 * u},
                      {x0, y0 + 2 * u},
                      {x0, y0 + u},
                      {x0 + u, y0 + u}});
    AddDimension(list, TSketchDimension("a", TDimSide::Below, x0, x0 + u, y0 + 160));
    // The neighbours a and c already mark the two shared corners, so b drops both of its end
    // lines; e does the same between d and f.
    AddDimension(
        list,
        TSketchDimension("b", TDimSide::Below, x0 + u, x0 + 2 * u, y0 + 160).WithoutFirstLine().WithoutSecondLine());
    AddDimension(list, TSketchDimension("c", TDimSide::Below, x0 + 2 * u, x0 + 160, y0 + 160));
    AddDimension(list, TSketchDimension("d", TDimSide::Right, y0 + 2 * u, y0 + 160, x0 + 160));
    AddDimension(
        list,
        TSketchDimension("e", TDimSide::Right, y0 + u, y0 + 2 * u, x0 + 160).WithoutFirstLine().WithoutSecondLine());
    AddDimension(list, TSketchDimension("f", TDimSide::Right, y0, y0 + u, x0 + 160));
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    AddSketchElement(list, "TCaParamDrawingDashLine", {{x0, y0 + 80}, {x0 + 160, y0 + 80}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{x0 + 80, y0}, {x0 + 80, y0 + 160}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{x0 + 80, y0 + 80}});
    return true;
}

void TCaCrissCrossPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaCrissCrossPillarParameterizeShape::GetStorageFileName() const
{
    return "十字形柱" + std::string(kvld::kShapeFileExt);
}

void TCaCrissCrossPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    // The formulas are built anew on each call, so they carry no shift from an earlier one.
    ApplyOffsetToOutline(DX, DY, Outline());
}

void TCaCrissCrossPillarParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    using kvld::TBarPick;
    // Counted from 1 in the order of Outline(), First marks the end of an arm and Last the side
    // that follows it clockwise. The other side of each arm, such as 3 to 4, is not listed.
    static constexpr std::array<kvld::TBarEdge, 8> kEdges = {{{1, 2, TBarPick::First},
                                                              {2, 3, TBarPick::Last},
                                                              {4, 5, TBarPick::First},
                                                              {5, 6, TBarPick::Last},
                                                              {7, 8, TBarPick::First},
                                                              {8, 9, TBarPick::Last},
                                                              {10, 11, TBarPick::First},
                                                              {11, 12, TBarPick::Last}}};
    // These pairs count from 0 into kEdges, and each joins two edges facing the same way: 1 and 2
    // face right, 3 and 4 down, 5 and 6 left. The upward pair wraps round the end of the table,
    // hence {0, 7}. Reordering kEdges would break the pairing.
    kvld::DeriveTieLines(Steel, kEdges, {{0, 7}, {1, 2}, {3, 4}, {5, 6}}, Texts);
}
