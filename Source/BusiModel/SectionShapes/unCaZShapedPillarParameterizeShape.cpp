#include "BusiModel/SectionShapes/unCaZShapedPillarParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <array>

KVLD_DEFINE_CLASS(TCaZShapedPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaZShapedPillarParameterizeShape>, {})

using kvld::Refs;

TCaZShapedPillarParameterizeShape::TCaZShapedPillarParameterizeShape()
{
    FName = "Z字形";
    FStretchSteelExpr = "A10@100";
}

std::vector<kvld::TShapePointDef> TCaZShapedPillarParameterizeShape::Outline()
{
    return {
        {Refs("[JD!X]-[pm!a]/2"), Refs("[JD!Y]-[pm!e]/2-[pm!f]")},
        {Refs("[JD!X]+[pm!a]/2"), Refs("[JD!Y]-[pm!e]/2-[pm!f]")},
        {Refs("[JD!X]+[pm!a]/2"), Refs("[JD!Y]-[pm!e]/2")},
        {Refs("[JD!X]+[pm!a]/2+[pm!b]+[pm!c]"), Refs("[JD!Y]-[pm!e]/2")},
        {Refs("[JD!X]+[pm!a]/2+[pm!b]+[pm!c]"), Refs("[JD!Y]+[pm!e]/2+[pm!d]")},
        {Refs("[JD!X]+[pm!a]/2+[pm!b]"), Refs("[JD!Y]+[pm!e]/2+[pm!d]")},
        {Refs("[JD!X]+[pm!a]/2+[pm!b]"), Refs("[JD!Y]+[pm!e]/2")},
        {Refs("[JD!X]-[pm!a]/2"), Refs("[JD!Y]+[pm!e]/2")},
    };
}

bool TCaZShapedPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaZShapedPillarParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a", "mm", "300"}, {"b", "mm", "300"}, {"c", "mm", "300"},
        {"d", "mm", "300"}, {"e", "mm", "300"}, {"f", "mm", "300"},
    };
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!a]*[pm!f]+[pm!e]*([pm!a]+[pm!b]+[pm!c])+[pm!c]*[pm!d]")},
        {"断面周长", "mm", Refs("2*([pm!a]+[pm!b]+[pm!c]+[pm!d]+[pm!e]+[pm!f])")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), Outline());
    return true;
}

bool TCaZShapedPillarParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaZShapedPillarParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // A 160 x 160 box from (61, 52), every size a third of it.
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{61, 52},
                      {61 + 160.0 / 3, 52},
                      {61 + 160.0 / 3, 52 + 160.0 / 3},
                      {61 + 160, 52 + 160.0 / 3},
                      {61 + 160, 52 + 160},
                      {61 + 320.0 / 3, 52 + 160},
                      {61 + 320.0 / 3, 52 + 320.0 / 3},
                      {61, 52 + 320.0 / 3}});
    AddDimension(list, TSketchDimension("a", TDimSide::Below, 61, 61 + 160.0 / 3, 212));
    AddDimension(list, TSketchDimension("b", TDimSide::Below, 61 + 160.0 / 3, 61 + 320.0 / 3, 212)
                           .WithoutFirstLine()
                           .WithoutSecondLine());
    AddDimension(list, TSketchDimension("c", TDimSide::Below, 61 + 320.0 / 3, 221, 212));
    AddDimension(list, TSketchDimension("d", TDimSide::Right, 52 + 320.0 / 3, 212, 221));
    AddDimension(list, TSketchDimension("e", TDimSide::Right, 52 + 160.0 / 3, 52 + 320.0 / 3, 221)
                           .WithoutFirstLine()
                           .WithoutSecondLine());
    AddDimension(list, TSketchDimension("f", TDimSide::Right, 52, 52 + 160.0 / 3, 221));
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    AddSketchElement(list, "TCaParamDrawingPoint", {{61 + 80.0 / 3, 132}});
    return true;
}

void TCaZShapedPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaZShapedPillarParameterizeShape::GetStorageFileName() const
{
    return "Z字形柱" + std::string(kvld::kShapeFileExt);
}

void TCaZShapedPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, Outline());
}

void TCaZShapedPillarParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    using kvld::TBarPick;
    static constexpr std::array<kvld::TBarEdge, 6> kEdges = {{{18, 2, TBarPick::First},
                                                              {2, 3, TBarPick::Last},
                                                              {4, 19, TBarPick::First},
                                                              {20, 6, TBarPick::Last},
                                                              {6, 7, TBarPick::Last},
                                                              {8, 17, TBarPick::First}}};
    kvld::DeriveTieLines(Steel, kEdges, {{0, 3}, {1, 2}, {4, 5}}, Texts);
}
