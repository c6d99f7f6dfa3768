/*
 * Describes a six-sided pile cap on three piles, one near the narrow end and two near the wide
 * one. Outline and piles are separate formula tables over the same parameters, so changing an edge
 * distance or a pile spacing moves both consistently. InitParams loads the tables, and ApplyOffset
 * reloads both with the accumulated offset so that the piles stay in place within the cap. The
 * sketch is drawn from fixed coordinates into the list that DrawExample paints.
 */
#include "BusiModel/FurtherShapes/unCaDyzjHexagonThreePegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <array>
#include <string>
#include <vector>

KVLD_DEFINE_CLASS(TCaDyzjHexagonThreePegStageParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaDyzjHexagonThreePegStageParameterizeShape>, {})

using kvld::Refs;
using kvld::TSketchXY;

namespace {

// With the defaults the vertices lie at (-300,-900), (-825,0), (-825,600), (825,600), (825,0) and
// (300,-900) from the base point. Here a is half the narrow end, not its whole width.
std::vector<kvld::TShapePointDef> Outline()
{
    return {{Refs("[JD!X]-[pm!a]"), Refs("[JD!Y]-([pm!b]+[pm!c])")},
            {Refs("[JD!X]-([pm!d]+[pm!e])"), Refs("[JD!Y]")},
            {Refs("[JD!X]-([pm!d]+[pm!e])"), Refs("[JD!Y]+2*[pm!b]")},
            {Refs("[JD!X]+([pm!d]+[pm!e])"), Refs("[JD!Y]+2*[pm!b]")},
            {Refs("[JD!X]+([pm!d]+[pm!e])"), Refs("[JD!Y]")},
            {Refs("[JD!X]+[pm!a]"), Refs("[JD!Y]-([pm!b]+[pm!c])")}};
}

// The piles keep b from the narrow and wide ends and d from the vertical sides. With the defaults
// they stand at (0,-600), (-525,300) and (525,300), which puts their centroid on the base point;
// in general that holds when c = 2*b.
std::vector<kvld::TShapePointDef> Piles()
{
    return {{Refs("[JD!X]"), Refs("[JD!Y]-[pm!c]")},
            {Refs("[JD!X]-[pm!e]"), Refs("[JD!Y]+[pm!b]")},
            {Refs("[JD!X]+[pm!e]"), Refs("[JD!Y]+[pm!b]")}};
}

// Two arrows pointing opposite ways over each segment between neighbouring stops.
void AddSegmentArrows(TCaParamDrawingList& List, std::span<const TSketchXY> Stops)
{
    // Starting at 1 gives each stop a predecessor, so an empty or single-stop span draws nothing.
    // Five stops give four segments and eight arrows. The stops must be in order along the line,
    // or segments would overlap.
    for (std::size_t i = 1; i < Stops.size(); ++i) {
        kvld::AddSketchElement(List, "TCaParamDrawingArrow", {Stops[i - 1], Stops[i]});
        kvld::AddSketchElement(List, "TCaParamDrawingArrow", {Stops[i], Stops[i - 1]});
    }
}

} // namespace

TCaDyzjHexagonThreePegStageParameterizeShape::TCaDyzjHexagonThreePegStageParameterizeShape()
{
    FName = "等腰直角六边形(三桩)";
}

bool TCaDyzjHexagonThreePegStageParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaDyzjHexagonThreePegStageParameterizeShape::InitParams()
{
    AddInput("a", "mm", "300");
    // b and d default to an expression instead of a number, so with a at 300 both are 300.
    AddInput("b", "mm", "[a]");
    AddInput("c", "mm", "600");
    AddInput("d", "mm", "[a]");
    AddInput("e", "mm", "525");
    AddInput("h", "mm", "600");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    // The trapezoid has the half widths a and d+e, hence no factor 0.5: (300+300+525)*(300+600) =
    // 1012500. The rectangle 2*(d+e) by 2*b adds 990000, and times 600 this makes 1201500000 mm3.
    AddResult("体积", "mm3", Refs("(([pm!a]+[pm!d]+[pm!e])*([pm!b]+[pm!c])+4*[pm!b]*([pm!d]+[pm!e]))*[pm!h]"));
    // Half the perimeter is summed and doubled: 300+825+600 plus the slanted edge
    // sqrt(900^2+525^2), about 1041.9, gives 2766.9, so the whole is about 5533.9 mm before
    // multiplying by the height.
    AddResult("侧面积", "mm2",
              Refs("2*([pm!a]+[pm!d]+[pm!e]+2*[pm!b]+_Sqrt(_Sqr([pm!b]+[pm!c])+_Sqr([pm!d]+[pm!e]-[pm!a])))*[pm!H]"));
    AddResult("高", "mm", Refs("[pm!h]"));
    kvld::AppendOutline(*GetOutlinePointList(), Outline());
    kvld::AppendOutline(*GetPegPointList(), Piles());
    return true;
}

bool TCaDyzjHexagonThreePegStageParameterizeShape::InitSteelParams()
{
    kvld::AddPolygonCapSteelParams(*this);
    return true;
}

bool TCaDyzjHexagonThreePegStageParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    // Sketch sizes: a 20, b 20, c 60, d 20, e 40; the narrow end on top.
    AddSketchElement(list, "TCaParamDrawingArea", {{121, 72}, {81, 152}, {81, 192}, {201, 192}, {201, 152}, {161, 72}});
    // The marks follow Piles with the sketch sizes: the base point is (141,152), so the upper pile
    // is c = 60 above it and the others are e = 40 aside and b = 20 below.
    for (const TSketchXY pile : {TSketchXY{141, 92}, TSketchXY{101, 172}, TSketchXY{181, 172}})
        AddSketchElement(list, "TCaParamDrawingPegPoint", {pile});
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 152}});
    AddSketchElement(list, "TCaParamDrawingNote", {{83, 248}, {203, 260}}, GetName());
    kvld::AddCornerHeightNote(list, "h为基础高度");

    // The narrow end's two halves above it.
    for (double x : {121.0, 141.0, 161.0})
        AddSketchElement(list, "TCaParamDrawingLine", {{x, 54}, {x, 70}});
    const TSketchXY top[] = {{121, 62}, {141, 62}, {161, 62}};
    AddSegmentArrows(list, top);
    AddSketchElement(list, "TCaParamDrawingNote", {{125, 46}, {137, 60}}, "a");
    AddSketchElement(list, "TCaParamDrawingNote", {{145, 46}, {157, 60}}, "a");

    // The depths on the left.
    const std::array<double, 5> levels{72, 92, 152, 172, 192};
    std::vector<TSketchXY> left;
    for (double y : levels)
        left.push_back({71, y});
    AddSegmentArrows(list, left);
    for (double y : levels)
        AddSketchElement(list, "TCaParamDrawingLine", {{63, y}, {79, y}});
    // Centres a box 12 high on the segment, just left of the arrows at x = 71; for 92 to 152 it
    // reaches from 116 to 128.
    const auto leftNote = [&](double From, double To, std::string_view Text) {
        const double middle = (From + To) / 2;
        AddSketchElement(list, "TCaParamDrawingNote", {{52, middle - 6}, {70, middle + 6}}, Text);
    };
    leftNote(152, 172, "b");
    leftNote(172, 192, "b");
    leftNote(72, 92, "b");
    leftNote(92, 152, "c");

    // The widths at the bottom.
    const std::array<double, 5> stops{81, 101, 141, 181, 201};
    std::vector<TSketchXY> bottom;
    for (double x : stops)
        bottom.push_back({x, 202});
    AddSegmentArrows(list, bottom);
    for (double x : stops)
        AddSketchElement(list, "TCaParamDrawingLine", {{x, 194}, {x, 210}});
    // There must be one label fewer than stops, because the loop reads stops[i + 1] for each
    // label.
    const char* widths[] = {"d", "e", "e", "d"};
    for (std::size_t i = 0; i < std::size(widths); ++i) {
        const double middle = (stops[i] + stops[i + 1]) / 2;
        AddSketchElement(list, "TCaParamDrawingNote", {{middle - 6, 204}, {middle + 6, 218}}, widths[i]);
    }
    return true;
}

void TCaDyzjHexagonThreePegStageParameterizeShape::InitCategories()
{
    // Both lookups create the entry if it does not exist yet, so the shape can be filed whatever
    // was registered before.
    GetCategoryList()->FindOrAddCategory("基础工程")->FindOrAddSubClass("桩承台");
}

std::string TCaDyzjHexagonThreePegStageParameterizeShape::GetStorageFileName() const
{
    return "等腰直角六边形三桩桩承台" + std::string(kvld::kShapeFileExt);
}

void TCaDyzjHexagonThreePegStageParameterizeShape::ApplyOffset(double DX, double DY)
{
    // Both lists are rebuilt from the plain tables with the same tails. Clearing them first
    // prevents duplicate points, and starting afresh prevents an earlier offset from being counted
    // again, since the tails hold the totals. The totals must be updated before the tails are
    // made.
    if (AccumulateOffset(DX, DY)) {
        const std::string xTail = kvld::OffsetTail(FOffsetX);
        const std::string yTail = kvld::OffsetTail(FOffsetY);
        GetOutlinePointList()->Clear();
        kvld::AppendOutline(*GetOutlinePointList(), Outline(), xTail, yTail);
        GetPegPointList()->Clear();
        kvld::AppendOutline(*GetPegPointList(), Piles(), xTail, yTail);
    }
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}
