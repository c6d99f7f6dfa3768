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
    if (AccumulateOffset(DX, DY)) {
        GetOutlinePointList()->Clear();
        kvld::AppendOutline(*GetOutlinePointList(), Outline(), kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    }
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

void TCaZShapedPillarParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    auto* bars = dynamic_cast<ICaSideBarSource*>(Steel);
    if (!bars)
        return;
    struct TEdge {
        int P;
        int Q;
        bool First;
    };
    static constexpr std::array<TEdge, 6> kEdges
        = {{{18, 2, true}, {2, 3, false}, {4, 19, true}, {20, 6, false}, {6, 7, false}, {8, 17, true}}};
    Texts.clear();
    std::vector<std::string> numbers;
    std::vector<TObject*> found;
    for (const TEdge& edge : kEdges) {
        found.clear();
        bars->CollectSideBarsOnEdge(edge.P, edge.Q, found);
        if (found.empty())
            continue;
        if (const auto* bar = dynamic_cast<const ICaNumberedBar*>(edge.First ? found.front() : found.back()))
            numbers.push_back(std::to_string(bar->GetBarNumber()));
    }
    if (numbers.size() <= 5)
        return;
    Texts.push_back(numbers[0] + "," + numbers[3]);
    Texts.push_back(numbers[1] + "," + numbers[2]);
    Texts.push_back(numbers[4] + "," + numbers[5]);
}
