/*
 * Defines an L section for beams whose base point is the centre of the bounding box. InitParams
 * passes the tables and outline to DeclareGirderSection, and InitDrawing builds the sketch from
 * literal pixel positions for DrawExample to paint afterwards. ApplyOffset replaces the outline
 * points with new ones made from Outline(), so that function must stay free of offsets.
 */
#include "BusiModel/SectionShapes/unCaLShapedGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaLShapedGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaLShapedGirderParameterizeShape>, {})

using kvld::Refs;

TCaLShapedGirderParameterizeShape::TCaLShapedGirderParameterizeShape() { FName = "L形"; }

std::vector<kvld::TShapePointDef> TCaLShapedGirderParameterizeShape::Outline()
{
    // Inner edges are measured from the outer ones: a from the left edge, d from the bottom. With
    // the defaults the box spans ±350 both ways and the inner corner falls at X -350 + 300 = -50
    // and Y 350 - 300 = 50.
    return {
        {Refs("[JD!X] - ([pm!a] + [pm!b])/2"), Refs("[JD!Y] - ([pm!d] +[pm!c])/2")},
        {Refs("[JD!X] - ([pm!a] + [pm!b])/2"), Refs("[JD!Y] + ([pm!d] +[pm!c])/2")},
        {Refs("[JD!X] + ([pm!a] + [pm!b])/2"), Refs("[JD!Y] + ([pm!d] +[pm!c])/2")},
        {Refs("[JD!X] + ([pm!a] + [pm!b])/2"), Refs("[JD!Y] + ([pm!d] +[pm!c])/2 - [pm!d]")},
        {Refs("[JD!X] - ([pm!a] + [pm!b])/2 +[pm!a]"), Refs("[JD!Y] + ([pm!d] +[pm!c])/2 - [pm!d]")},
        {Refs("[JD!X] - ([pm!a] + [pm!b])/2 +[pm!a]"), Refs("[JD!Y] - ([pm!d] +[pm!c])/2")},
    };
}

bool TCaLShapedGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaLShapedGirderParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a", "mm", "300"},
        {"b", "mm", "400"},
        {"c", "mm", "400"},
        {"d", "mm", "300"},
    };
    // With the defaults the area is 300*700 + 400*300 = 330000 mm2. The slab is deducted over the
    // width a of the leg alone, so a 板厚 of 100 leaves 300000. 侧边 is the full height less the slab,
    // 600 in that case.
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!a]*([pm!c]+[pm!d])+[pm!b]*[pm!d]")},
        {"断面面积(扣板)", "mm2", Refs("[pm!a]*([pm!c]+[pm!d]-[pm!板厚])+[pm!b]*[pm!d]")},
        {"断面周长", "mm", Refs("([pm!a]+[pm!b]+[pm!c]+[pm!d])*2")},
        {"宽", "mm", Refs("[pm!a]+[pm!b]")},
        {"高", "mm", Refs("[pm!c]+[pm!d]")},
        {"侧边", "mm", Refs("[pm!c]+[pm!d]-[pm!板厚]")},
    };
    kvld::DeclareGirderSection(*this, params, results, Outline());
    return true;
}

bool TCaLShapedGirderParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    AddSketchElement(list, "TCaParamDrawingArea", {{51, 60}, {111, 60}, {111, 180}, {231, 180}, {231, 240}, {51, 240}});
    // Six lines serve four dimensions, because a and b share the one at x 111 and c and d the one
    // at y 180. They start 2 pixels off the box, and those above stay level at y 58 even over the
    // lower flange.
    AddSketchElement(list, "TCaParamDrawingLine", {{51, 58}, {51, 42}});
    AddSketchElement(list, "TCaParamDrawingLine", {{111, 58}, {111, 42}});
    AddSketchElement(list, "TCaParamDrawingLine", {{231, 58}, {231, 42}});
    AddSketchElement(list, "TCaParamDrawingLine", {{233, 60}, {249, 60}});
    AddSketchElement(list, "TCaParamDrawingLine", {{233, 180}, {249, 180}});
    AddSketchElement(list, "TCaParamDrawingLine", {{233, 240}, {249, 240}});
    // Each dimension has two arrows pointing outward from a 20 pixel gap that holds its note: for
    // a the gap is 71 to 91 and the note 75 to 87. The tips stop 2 pixels short of the lines, so
    // lines, arrows and note have to be moved together.
    AddSketchElement(list, "TCaParamDrawingArrow", {{71, 50}, {53, 50}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{91, 50}, {109, 50}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{161, 50}, {113, 50}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{181, 50}, {229, 50}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{241, 110}, {241, 62}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{241, 130}, {241, 178}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{241, 200}, {241, 182}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{241, 220}, {241, 238}});
    // Centre of the sketch box, (51 + 231)/2 and (60 + 240)/2, as in Outline().
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 150}});
    AddSketchElement(list, "TCaParamDrawingNote", {{75, 42}, {87, 58}}, "a");
    AddSketchElement(list, "TCaParamDrawingNote", {{165, 42}, {177, 58}}, "b");
    AddSketchElement(list, "TCaParamDrawingNote", {{233, 112}, {249, 128}}, "c");
    AddSketchElement(list, "TCaParamDrawingNote", {{233, 202}, {249, 218}}, "d");
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 246}, {183, 258}}, GetName());
    return true;
}

void TCaLShapedGirderParameterizeShape::InitCategories() { kvld::AddGirderCategories(*GetCategoryList()); }

std::string TCaLShapedGirderParameterizeShape::GetStorageFileName() const
{
    return "L形梁" + std::string(kvld::kShapeFileExt);
}

void TCaLShapedGirderParameterizeShape::ApplyOffset(double DX, double DY)
{
    if (AccumulateOffset(DX, DY)) {
        // AppendOutline adds to the list, so without clearing it the six old corners would remain
        // beside the new ones. The tails use the stored FOffsetX and FOffsetY, not DX and DY,
        // because Outline() carries nothing from earlier moves.
        GetOutlinePointList()->Clear();
        kvld::AppendOutline(*GetOutlinePointList(), Outline(), kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    }
    // The inherited step runs in either case, also when the outline was left as it is.
    TCaGirderParameterizeShape::ApplyOffset(DX, DY);
}
