/*
 * Describes a five-sided pile cap whose piles sit exactly on its corners. One local table of
 * corner formulas feeds both the outline list and the pile list, at first in InitParams and again
 * in ApplyOffset, so the two cannot drift apart. An offset is carried as text appended to those
 * formulas, which leaves them dependent on the parameters. InitDrawing separately fills the list
 * that DrawExample paints, with fixed coordinates that do not follow the parameters.
 */
#include "BusiModel/FurtherShapes/unCaDyPentagonPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaDyPentagonPegStageParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaDyPentagonPegStageParameterizeShape>, {})

using kvld::Refs;

namespace {

// The outline, and the piles at its corners; lower-case codes find the parameters in any case.
std::vector<kvld::TShapePointDef> PentagonCorners()
{
    // With the defaults the corners lie at (0,-600), (-600,0), (-500,800), (500,800) and (600,0)
    // from the base point, in order round the outline.
    return {{Refs("[JD!X]"), Refs("[JD!Y]-[pm!b]")},
            {Refs("[JD!X]-0.5*[pm!e]"), Refs("[JD!Y]")},
            {Refs("[JD!X]-0.5*[pm!d]"), Refs("[JD!Y]+[pm!c]")},
            {Refs("[JD!X]+0.5*[pm!d]"), Refs("[JD!Y]+[pm!c]")},
            {Refs("[JD!X]+0.5*[pm!e]"), Refs("[JD!Y]")}};
}

} // namespace

TCaDyPentagonPegStageParameterizeShape::TCaDyPentagonPegStageParameterizeShape() { FName = "等腰五边形"; }

bool TCaDyPentagonPegStageParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaDyPentagonPegStageParameterizeShape::InitParams()
{
    AddInput("B", "mm", "600");
    AddInput("C", "mm", "800");
    AddInput("D", "mm", "1000");
    AddInput("E", "mm", "1200");
    AddInput("H", "mm", "600");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    // A trapezoid between D and E plus a triangle on E: 0.5*(1000+1200)*800 + 0.5*1200*600 =
    // 1240000 mm2, times 600 gives 744000000 mm3.
    AddResult("体积", "mm3", Refs("(0.5*([pm!D]+[pm!E])*[pm!C]+0.5*[pm!E]*[pm!B])*[pm!H]"));
    // The perimeter times H: 1000 + 2*848.5 + 2*806.2 is about 4309.5 mm. E is left out because it
    // is an inner line. The formula is split across two literals that the compiler joins without a
    // space.
    AddResult("侧面积", "mm2",
              Refs("([pm!D]+2*_Sqrt(_Sqr([pm!E]/2)+_Sqr([pm!B]))+2*_Sqrt(_Sqr(([pm!E]-[pm!D])/"
                   "2)+_Sqr([pm!C])))*[pm!H]"));
    AddResult("高", "mm", Refs("[pm!H]"));
    kvld::AppendOutline(*GetOutlinePointList(), PentagonCorners());
    kvld::AppendOutline(*GetPegPointList(), PentagonCorners());
    return true;
}

bool TCaDyPentagonPegStageParameterizeShape::InitSteelParams()
{
    kvld::AddPolygonCapSteelParams(*this);
    return true;
}

bool TCaDyPentagonPegStageParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    // These points form a nearly regular pentagon with sides of about 80, unlike the one the
    // defaults give. The same array draws the area and the piles, so the pile marks stay on the
    // corners.
    static constexpr kvld::TSketchXY kCorners[]
        = {{141, 70.5}, {76.31, 117.5}, {101, 193.5}, {181, 193.5}, {205.69, 117.5}};
    AddSketchElement(list, "TCaParamDrawingArea", kCorners);
    for (const kvld::TSketchXY& corner : kCorners)
        AddSketchElement(list, "TCaParamDrawingPegPoint", {corner});
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 117.5}});
    AddSketchElement(list, "TCaParamDrawingLine", {{101, 195.5}, {101, 211.5}});
    AddSketchElement(list, "TCaParamDrawingLine", {{181, 195.5}, {181, 211.5}});
    for (double level : {70.5, 117.5, 193.5})
        AddSketchElement(list, "TCaParamDrawingLine", {{207.69, level}, {223.69, level}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 117.5}, {78.31, 117.5}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 117.5}, {203.69, 117.5}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 203.5}, {103, 203.5}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 203.5}, {179, 203.5}});
    // The arrows for B meet at 94, the middle of 70.5 and 117.5, and stop 2 short of both levels;
    // those for C do the same around 155.5.
    AddSketchElement(list, "TCaParamDrawingArrow", {{215.69, 94}, {215.69, 72.5}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{215.69, 94}, {215.69, 115.5}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{215.69, 155.5}, {215.69, 119.5}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{215.69, 155.5}, {215.69, 191.5}});
    AddSketchElement(list, "TCaParamDrawingNote", {{133, 119.5}, {149, 131.5}}, "E");
    AddSketchElement(list, "TCaParamDrawingNote", {{133, 205.5}, {149, 217.5}}, "D");
    AddSketchElement(list, "TCaParamDrawingNote", {{225.69, 88}, {245.69, 100}}, "B");
    AddSketchElement(list, "TCaParamDrawingNote", {{225.69, 149.5}, {245.69, 161.5}}, "C");
    AddSketchElement(list, "TCaParamDrawingNote", {{101, 221.5}, {181, 233.5}}, GetName());
    // H is the thickness and cannot be seen in this plan view, so a note explains it instead of a
    // dimension.
    kvld::AddCornerHeightNote(list, "H为基础高度");
    return true;
}

void TCaDyPentagonPegStageParameterizeShape::InitCategories() { kvld::AddPolygonCapCategories(*this); }

std::string TCaDyPentagonPegStageParameterizeShape::GetStorageFileName() const
{
    return "等腰五边形桩承台" + std::string(kvld::kShapeFileExt);
}

void TCaDyPentagonPegStageParameterizeShape::ApplyOffset(double DX, double DY)
{
    // AccumulateOffset has to come first, because the tails are built from the totals in FOffsetX
    // and FOffsetY. If it returns false, both lists keep their points.
    if (AccumulateOffset(DX, DY)) {
        const std::string xTail = kvld::OffsetTail(FOffsetX);
        const std::string yTail = kvld::OffsetTail(FOffsetY);
        for (TCaParameterizePointList* list : {GetOutlinePointList(), GetPegPointList()}) {
            // Without clearing, the list would hold ten points after the first move. Starting from
            // the plain formulas also matters because the tail carries the whole offset: after
            // moves of 10 and 5 it stands for 15, so adding it to shifted points would count the
            // 10 twice.
            list->Clear();
            kvld::AppendOutline(*list, PentagonCorners(), xTail, yTail);
        }
    }
    // The base class is called in either case and receives the increments, not the totals.
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}
