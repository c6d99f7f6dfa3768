/*
 * Describes a five-sided pillar section as data: number parameters, perimeter and area formulas,
 * outline points and a dimensioned sketch. The outline comes from a shared helper used by both
 * InitParams and ApplyOffset, so moving the section cannot change its shape. The sketch is worked
 * out from a few base coordinates and an angle, independently of the parameter values, and lands
 * in the drawing list from which DrawExample paints.
 */
#include "BusiModel/FurtherShapes/unCaDyPentagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaDyPentagonPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaDyPentagonPillarParameterizeShape>, {})

TCaDyPentagonPillarParameterizeShape::TCaDyPentagonPillarParameterizeShape() { FName = "等腰五边形"; }

bool TCaDyPentagonPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    // A default transform means no scaling or shift, so the sketch must already fit the picture in
    // pixels.
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaDyPentagonPillarParameterizeShape::InitParams()
{
    using kvld::Refs;
    const kvld::TShapeNumberDef params[] = {
        {"B", "mm", "300"}, {"C", "mm", "400"}, {"D", "mm", "450"}, {"E", "mm", "600"},
    };
    // With the defaults the perimeter is 450 + 2*424.3 + 2*407.0, about 2112.5 mm, and the area is
    // 210000+90000 = 300000 mm2. The area adds the trapezoid between D and E to the triangle of
    // height B on E; E itself is an inner line and is not part of the perimeter.
    const kvld::TShapeNumberDef results[] = {
        {"断面周长", "mm",
         Refs("[pm!D]+2*_Sqrt(_Sqr([pm!E]/2)+_Sqr([pm!B]))+2*_Sqrt(_Sqr(([pm!E]-[pm!D])/2)+_Sqr([pm!C]))")},
        {"断面面积", "mm2", Refs("0.5*([pm!D]+[pm!E])*[pm!C]+0.5*[pm!E]*[pm!B]")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), kvld::IsoscelesPentagonOutline());
    return true;
}

bool TCaDyPentagonPillarParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaDyPentagonPillarParameterizeShape::InitDrawing()
{
    using namespace kvld;
    // The apex 47 above the middle line, the edge D (80) 76 below it, its
    // slanted edges at 72 degrees: the middle line 80 + 2 * 76 * tan 18 long.
    TCaParamDrawingList& list = *GetDrawingList();
    constexpr double apexY = 70.5;
    constexpr double middleY = 117.5;
    constexpr double edgeY = 193.5;
    constexpr double centreX = 141;
    // pi/10 is 18 degrees, so half the middle line is 40 + 76*0.3249, about 64.69, which puts its
    // ends near 76.31 and 205.69. The values derived from it are plain const because std::tan is
    // computed at run time.
    const double halfMiddle = 40 + 76 * std::tan(std::numbers::pi / 10);
    const double left = centreX - halfMiddle;
    const double right = centreX + halfMiddle;
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{centreX, apexY}, {left, middleY}, {101, edgeY}, {181, edgeY}, {right, middleY}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{centreX, middleY}});
    // Extension lines: down from the ends of D, right from the three levels.
    const double lineFrom = right + kDimensionGap;
    const double lineTo = lineFrom + kDimensionExtension;
    for (const double x : {101.0, 181.0})
        AddSketchElement(list, "TCaParamDrawingLine",
                         {{x, edgeY + kDimensionGap}, {x, edgeY + kDimensionGap + kDimensionExtension}});
    for (const double y : {apexY, middleY, edgeY})
        AddSketchElement(list, "TCaParamDrawingLine", {{lineFrom, y}, {lineTo, y}});
    // Arrows: E on the middle line, D below D, B and C on the right.
    const double belowD = edgeY + kDimensionGap + kDimensionDistance;
    const double dimX = lineFrom + kDimensionDistance;
    AddArrowPair(list, TDimSide::Below, left, right, middleY);
    AddArrowPair(list, TDimSide::Below, 101, 181, belowD);
    // B and C share one vertical dimension line and meet at the middle level, so their arrows
    // together cover the full height from 70.5 to 193.5.
    AddArrowPair(list, TDimSide::Right, apexY, middleY, dimX);
    AddArrowPair(list, TDimSide::Right, middleY, edgeY, dimX);
    AddSketchElement(list, "TCaParamDrawingNote", NoteBelow(centreX, middleY), "E");
    AddSketchElement(list, "TCaParamDrawingNote", NoteBelow(centreX, belowD), "D");
    AddSketchElement(list, "TCaParamDrawingNote", NoteRight(dimX, (apexY + middleY) / 2), "B");
    AddSketchElement(list, "TCaParamDrawingNote", NoteRight(dimX, (middleY + edgeY) / 2), "C");
    // The title is placed relative to the dimension row of D and so stays below it when the
    // spacing constants change.
    AddSketchTitle(list, centreX, belowD + kDimensionGap + kSketchSpacingMiddle + kSketchSpacingSmall,
                   GetName());
    return true;
}

void TCaDyPentagonPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaDyPentagonPillarParameterizeShape::GetStorageFileName() const
{
    // The kind of component is part of the storage name because the pentagon pile cap uses the
    // same FName.
    return "等腰五边形柱" + std::string(kvld::kShapeFileExt);
}

void TCaDyPentagonPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    // The helper gets the plain formulas without an earlier offset, as the header promises
    // vertices carrying the accumulated one.
    ApplyOffsetToOutline(DX, DY, kvld::IsoscelesPentagonOutline());
}
