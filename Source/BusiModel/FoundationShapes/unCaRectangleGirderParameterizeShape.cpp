#include "BusiModel/FoundationShapes/unCaRectangleGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

KVLD_DEFINE_CLASS(TCaRectangleGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleGirderParameterizeShape>, {})

using kvld::ParamRef;

TCaRectangleGirderParameterizeShape::TCaRectangleGirderParameterizeShape() { FName = "矩形"; }

bool TCaRectangleGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectangleGirderParameterizeShape::InitParams()
{
    TCaParameterizeShapeParamList& params = *GetShapeParamList();
    params.AddParam("b", "b", "400", "", ptNumber, etCanEditItem, "mm");
    // Text, so that a beam of varying height can hold its start and end heights.
    params.AddParam("h", "h", "400", "", ptText, etCanEditItem, "mm");
    params.AddParam("板厚", "板厚", kvld::ComponentRef("板厚"), "", ptNumber, etCanEditItem, "mm");
    HideBoardThicknessInExpr();
    GetDigShapeParamList()->AddParam("垫层外扩值", "垫层外扩值", "100", "", ptNumber, etCanEditItem, "mm");
    const std::string b = ParamRef("b");
    const std::string h = ParamRef("h");
    const std::string board = ParamRef("板厚");
    AddResult("断面面积", "mm2", b + "*" + h);
    AddResult("断面面积(扣板)", "mm2", b + "*(" + h + "-" + board + ")");
    AddResult("断面周长", "mm", "(" + b + "+" + h + ")*2");
    AddResult("宽", "mm", b);
    AddResult("高", "mm", h);
    AddResult("起点高", "mm", ParamRef("起点截面高"));
    AddResult("终点高", "mm", ParamRef("终点截面高"));
    AddResult("侧边", "mm", h + "-" + board);
    BuildCentredRectangle("b", "h");
    return true;
}

bool TCaRectangleGirderParameterizeShape::InitSteelParams()
{
    for (const char* code : {"箍筋", "肢数", "上部通长筋", "下部通长筋", "侧面纵筋", "拉筋", "其它箍筋"})
        AddSteelParam(code, etEditBox);
    AddSteelParam("B", etReadOnlyItem, "1");
    TCaCompSteelParamList& steel = *GetSteelParamList();
    steel.Items(steel.Count() - 1)->SetIsChecked(false);
    return true;
}

bool TCaRectangleGirderParameterizeShape::InitDrawing()
{
    using namespace kvld;
    constexpr double kCentre = kSketchSize / 2.0;
    constexpr double kHalf = 80;
    constexpr double left = kCentre - kHalf;
    constexpr double right = kCentre + kHalf;
    constexpr double top = kCentre - kHalf;
    constexpr double bottom = kCentre + kHalf;
    TCaParamDrawingList& list = *GetDrawingList();
    list.Clear();
    AddSketchElement(list, "TCaParamDrawingArea", {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    const TSketchDimension dims[] = {BandNoteDimension("b", TDimSide::Below, left, right, bottom),
                                     BandNoteDimension("h", TDimSide::Right, top, bottom, right)};
    for (const TSketchDimension& dim : dims)
        AddDimensionLines(list, dim);
    for (const TSketchDimension& dim : dims)
        AddDimensionArrows(list, dim);
    AddSketchElement(list, "TCaParamDrawingDashLine", {{left, kCentre}, {right, kCentre}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{kCentre, top}, {kCentre, bottom}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{kCentre, kCentre}});
    for (const TSketchDimension& dim : dims)
        AddDimensionNote(list, dim);
    // Below the band of the "b" note.
    AddSketchTitle(list, kCentre, bottom + 2 * kSketchSpacingMiddle, GetName());
    return true;
}

void TCaRectangleGirderParameterizeShape::InitCategories()
{
    TCaParameterizeCategory* beam = GetCategoryList()->FindOrAddCategory("梁");
    for (const char* subClass : {"框架梁", "独立梁", "非框架梁", "过梁", "屋面框架梁"})
        beam->FindOrAddSubClass(subClass);
    GetCategoryList()->FindOrAddCategory("基础工程")->FindOrAddSubClass("基础梁");
}

std::string TCaRectangleGirderParameterizeShape::GetSizeText() const { return RectangleSizeText("b", "h"); }

std::string TCaRectangleGirderParameterizeShape::GetSectionSpec() const { return RectangleSectionKeyText("b", "h"); }

std::string TCaRectangleGirderParameterizeShape::GetStorageFileName() const
{
    return "矩形梁" + std::string(kvld::kShapeFileExt);
}
