#include "BusiModel/FurtherShapes/unCaTrianglePegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaTrianglePegStageParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaTrianglePegStageParameterizeShape>, {})

using kvld::Refs;

namespace {

std::vector<kvld::TShapePointDef> TriangleOutline()
{
    return {{Refs("[JD!X]"), Refs("[JD!Y]-[pm!C]/2")},
            {Refs("[JD!X]-[pm!B]/2"), Refs("[JD!Y]+[pm!C]/2")},
            {Refs("[JD!X]+[pm!B]/2"), Refs("[JD!Y]+[pm!C]/2")}};
}

} // namespace

TCaTrianglePegStageParameterizeShape::TCaTrianglePegStageParameterizeShape() { FName = "三角形"; }

bool TCaTrianglePegStageParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaTrianglePegStageParameterizeShape::InitParams()
{
    AddInput("B", "mm", "800");
    AddInput("C", "mm", "800");
    AddInput("H", "mm", "600");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    AddResult("体积", "mm3", Refs("[pm!B]*[pm!C]/2*[pm!H]"));
    AddResult("侧面积", "mm2", Refs("(_Sqrt(_Sqr([pm!B]/2) + _Sqr([pm!C]))*2+[pm!B])*[pm!H]"));
    AddResult("高", "mm", Refs("[pm!H]"));
    kvld::AppendOutline(*GetOutlinePointList(), TriangleOutline());
    return true;
}

bool TCaTrianglePegStageParameterizeShape::InitSteelParams()
{
    kvld::AddPolygonCapSteelParams(*this);
    return true;
}

bool TCaTrianglePegStageParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    // The triangle fills the 160 x 160 box centred in the picture.
    AddSketchElement(list, "TCaParamDrawingArea", {{150, 70}, {70, 230}, {230, 230}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{150, 150}});
    AddSketchElement(list, "TCaParamDrawingLine", {{70, 232}, {70, 248}});
    AddSketchElement(list, "TCaParamDrawingLine", {{230, 232}, {230, 248}});
    AddSketchElement(list, "TCaParamDrawingLine", {{232, 70}, {248, 70}});
    AddSketchElement(list, "TCaParamDrawingLine", {{232, 230}, {248, 230}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{150, 240}, {72, 240}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{150, 240}, {228, 240}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{240, 150}, {240, 72}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{240, 150}, {240, 228}});
    AddSketchElement(list, "TCaParamDrawingNote", {{142, 242}, {158, 254}}, "B");
    AddSketchElement(list, "TCaParamDrawingNote", {{244, 144}, {264, 156}}, "C");
    AddSketchElement(list, "TCaParamDrawingNote", {{110, 258}, {190, 270}}, GetName());
    kvld::AddCornerHeightNote(list, "H为基础高度");
    return true;
}

void TCaTrianglePegStageParameterizeShape::InitCategories() { kvld::AddPolygonCapCategories(*this); }

std::string TCaTrianglePegStageParameterizeShape::GetStorageFileName() const
{
    return "三角形桩承台" + std::string(kvld::kShapeFileExt);
}

void TCaTrianglePegStageParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, TriangleOutline());
}
