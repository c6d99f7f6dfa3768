/*
 * Describes a hexagonal pillar section as data: number parameters, perimeter and area formulas,
 * outline points and a sketch built from shared spacing constants. The formulas and the outline
 * refer to the parameters by code, so a renamed parameter has to be renamed there and in the
 * sketch notes too. The outline table comes from a shared helper that both InitParams and
 * ApplyOffset call, so an offset outline keeps the same vertices. DrawExample shows what
 * InitDrawing has added to the drawing list.
 */
#include "BusiModel/FurtherShapes/unCaDyHexagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaDyHexagonPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaDyHexagonPillarParameterizeShape>, {})

TCaDyHexagonPillarParameterizeShape::TCaDyHexagonPillarParameterizeShape() { FName = "等腰六边形"; }

bool TCaDyHexagonPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    // The default view transform leaves the sketch unscaled, so the coordinates in InitDrawing are
    // picture pixels.
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaDyHexagonPillarParameterizeShape::InitParams()
{
    using kvld::Refs;
    const kvld::TShapeNumberDef params[] = {
        {"A", "mm", "200"}, {"B", "mm", "400"}, {"C", "mm", "300"}, {"H1", "mm", "230"}, {"H2", "mm", "115"},
    };
    // The third field of a definition holds a default for a parameter but a formula for a result.
    // With the defaults the perimeter is 200+300+2*(250.8+125.4), about 1252.4 mm, and the area is
    // 69000+40250 = 109250 mm2. B enters the perimeter through the slanted edges alone, since it
    // is an inner line.
    const kvld::TShapeNumberDef results[] = {
        {"断面周长", "mm",
         Refs("[pm!A]+[pm!C]+2*(_Sqrt(_Sqr(([pm!B]-[pm!A])/2)+_Sqr([pm!H1]))+_Sqrt(_Sqr(([pm!B]-[pm!C])/2)+_Sqr([pm!H2])))")},
        {"断面面积", "mm2", Refs("0.5*([pm!A]+[pm!B])*[pm!H1]+0.5*([pm!B]+[pm!C])*[pm!H2]")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), kvld::IsoscelesHexagonOutline());
    return true;
}

bool TCaDyHexagonPillarParameterizeShape::InitSteelParams()
{
    // The two reinforcement entries differ in their editor type, and no value is given for either
    // here.
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaDyHexagonPillarParameterizeShape::InitDrawing()
{
    using namespace kvld;
    // A (40) at the top, the middle line B (120) 80 below it, C (100) 40
    // below that, all centred on x = 141.
    TCaParamDrawingList& list = *GetDrawingList();
    constexpr double topY = 72;
    constexpr double middleY = 152;
    constexpr double bottomY = 192;
    constexpr double centreX = 141;
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{121, topY}, {81, middleY}, {91, bottomY}, {191, bottomY}, {201, middleY}, {161, topY}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{centreX, middleY}});
    // Extension lines: down from the ends of C, up from the ends of A, right
    // from the three levels.
    constexpr double lineFrom = 201 + kDimensionGap;
    constexpr double lineTo = lineFrom + kDimensionExtension;
    for (const double x : {91.0, 191.0})
        AddSketchElement(list, "TCaParamDrawingLine",
                         {{x, bottomY + kDimensionGap}, {x, bottomY + kDimensionGap + kDimensionExtension}});
    for (const double x : {121.0, 161.0})
        AddSketchElement(list, "TCaParamDrawingLine",
                         {{x, topY - kDimensionGap}, {x, topY - kDimensionGap - kDimensionExtension}});
    for (const double y : {topY, middleY, bottomY})
        AddSketchElement(list, "TCaParamDrawingLine", {{lineFrom, y}, {lineTo, y}});
    // Arrows: B on the middle line, C below C, A above A, H1 and H2 on the right.
    constexpr double belowC = bottomY + kDimensionGap + kDimensionDistance;
    constexpr double aboveA = topY - kDimensionGap - kDimensionDistance;
    constexpr double dimX = lineFrom + kDimensionDistance;
    // B is dimensioned inside the section on its own line and therefore needs no extension lines.
    AddArrowPair(list, TDimSide::Below, 81, 201, middleY);
    AddArrowPair(list, TDimSide::Below, 91, 191, belowC);
    AddArrowPair(list, TDimSide::Above, 121, 161, aboveA);
    AddArrowPair(list, TDimSide::Right, topY, middleY, dimX);
    AddArrowPair(list, TDimSide::Right, middleY, bottomY, dimX);
    AddSketchElement(list, "TCaParamDrawingNote", NoteBelow(centreX, belowC), "C");
    AddSketchElement(list, "TCaParamDrawingNote", NoteBelow(centreX, middleY), "B");
    AddSketchElement(list, "TCaParamDrawingNote", NoteAbove(centreX, aboveA), "A");
    // Each height note is centred on its span: H1 at (72+152)/2 = 112 and H2 at (152+192)/2 = 172.
    AddSketchElement(list, "TCaParamDrawingNote", NoteRight(dimX, (topY + middleY) / 2), "H1");
    AddSketchElement(list, "TCaParamDrawingNote", NoteRight(dimX, (middleY + bottomY) / 2), "H2");
    AddSketchTitle(list, centreX, belowC + kDimensionGap + kSketchSpacingMiddle + kSketchSpacingSmall,
                   GetName());
    return true;
}

void TCaDyHexagonPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaDyHexagonPillarParameterizeShape::GetStorageFileName() const
{
    // The pile cap of the same outline has the same FName, so the ending "柱" is what keeps the two
    // storage names apart.
    return "等腰六边形柱" + std::string(kvld::kShapeFileExt);
}

void TCaDyHexagonPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::IsoscelesHexagonOutline());
}
