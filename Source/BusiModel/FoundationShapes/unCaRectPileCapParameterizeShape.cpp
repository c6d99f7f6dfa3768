#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <string>
#include <utility>

KVLD_DEFINE_CLASS(TCaRectPileCapParameterizeShape, TCaListParameterizeShape, nullptr, {})

using kvld::Refs;

bool TCaRectPileCapParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectPileCapParameterizeShape::InitParams()
{
    const std::vector<kvld::TShapeNumberDef> params = Params();
    kvld::AddNumberParams(*GetShapeParamList(), params);
    GetDigShapeParamList()->AddParam("垫层外扩值", "垫层外扩值", "100", "", ptNumber, etCanEditItem, "mm");
    const std::vector<kvld::TShapeNumberDef> results = Results();
    kvld::AddNumberParams(*GetShapeResultList(), results);
    AppendPoints(*GetOutlinePointList(), Outline(), {}, {}, {});
    AppendPoints(*GetPegPointList(), Piles(), {}, {}, {});
    return true;
}

bool TCaRectPileCapParameterizeShape::InitSteelParams()
{
    TCaCompSteelParamList& steel = *GetSteelParamList();
    for (const char* code : {"配筋形式", "横向受力筋", "纵向受力筋", "环式横向受力筋", "环式纵向受力筋", "侧面受力筋",
                             "上部受力筋", "下部受力筋", "箍筋", "肢数", "拉筋"})
        steel.AddParam(code, code, "", "钢筋属性", ptText, etEditBox, "");
    // The hoop layout's number, written by the editor of "肢数".
    steel.Items(steel.AddParam("B", "B", "1", "钢筋属性", ptText, etReadOnlyItem, ""))->SetIsChecked(false);
    return true;
}

bool TCaRectPileCapParameterizeShape::InitDrawing()
{
    kvld::SketchPileCap(*GetDrawingList(), Sketch(), GetName());
    return true;
}

void TCaRectPileCapParameterizeShape::InitCategories()
{
    TCaParameterizeCategory* category = GetCategoryList()->FindOrAddCategory("基础工程");
    for (std::string_view subClass : SubClasses())
        category->FindOrAddSubClass(subClass);
}

void TCaRectPileCapParameterizeShape::ApplyOffset(double DX, double DY)
{
    if (AccumulateOffset(DX, DY)) {
        const std::string xTail = kvld::OffsetTail(FOffsetX);
        const std::string yTail = kvld::OffsetTail(FOffsetY);
        GetOutlinePointList()->Clear();
        AppendPoints(*GetOutlinePointList(), OffsetOutline(), xTail, yTail, OffsetUnits());
        GetPegPointList()->Clear();
        AppendPoints(*GetPegPointList(), Piles(), xTail, yTail, OffsetUnits());
    }
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

void TCaRectPileCapParameterizeShape::AppendPoints(TCaParameterizePointList& List,
                                                   const std::vector<kvld::TShapePointDef>& Points,
                                                   std::string_view XTail, std::string_view YTail,
                                                   std::string_view Units) const
{
    for (const kvld::TShapePointDef& def : Points) {
        auto point = kvld::MakeObject<TCaParameterizePoint>();
        point->SetOwner(&List);
        point->AddParam("X", "X", def.X + std::string(XTail), "", ptNumber, etCanEditItem, Units);
        point->AddParam("Y", "Y", def.Y + std::string(YTail), "", ptNumber, etCanEditItem, Units);
        List.Add(point.release());
    }
}

// ---- The a x b blocks ---------------------------------------------------------------------

std::vector<kvld::TShapeNumberDef> TCaRectPileCapParameterizeShape::BlockParams()
{
    return {{"a", "mm", "1500"}, {"b", "mm", "1500"}, {"h", "mm", "800"}};
}

std::vector<kvld::TShapeNumberDef> TCaRectPileCapParameterizeShape::BlockResults()
{
    return {{"体积", "mm3", Refs("[pm!a]*[pm!b]*[pm!h]")},
            {"侧面积", "mm2", Refs("2*([pm!a]+[pm!b])*[pm!h]")},
            {"长", "mm", Refs("[pm!a]")},
            {"宽", "mm", Refs("[pm!b]")},
            {"高", "mm", Refs("[pm!h]")}};
}

std::vector<kvld::TShapePointDef> TCaRectPileCapParameterizeShape::BlockOutline(bool Spaced)
{
    const std::string minus = Spaced ? " - " : "-";
    const std::string plus = Spaced ? " + " : "+";
    const std::string x = Refs("[JD!X]");
    const std::string y = Refs("[JD!Y]");
    const std::string a = Refs("[pm!a]/2");
    const std::string b = Refs("[pm!b]/2");
    return {{x + minus + a, y + minus + b},
            {x + minus + a, y + plus + b},
            {x + plus + a, y + plus + b},
            {x + plus + a, y + minus + b}};
}

kvld::TCapSketch TCaRectPileCapParameterizeShape::BlockSketch(std::vector<kvld::TSketchXY> Piles)
{
    return {160,
            std::move(Piles),
            {{kvld::TDimSide::Below, {0, 1}, {"a"}}, {kvld::TDimSide::Left, {0, 1}, {"b"}}},
            "h为桩承台高度"};
}

// ---- The caps with two rows of piles ----------------------------------------------------

std::vector<kvld::TShapeNumberDef> TCaRectPileCapParameterizeShape::RowParams(std::string_view C, std::string_view E)
{
    return {{"b", "mm", "300"},
            {"c", "mm", std::string(C)},
            {"d", "mm", "[b]"},
            {"e", "mm", std::string(E)},
            {"h", "mm", "800"}};
}

std::vector<kvld::TShapeNumberDef> TCaRectPileCapParameterizeShape::RowResults()
{
    return {{"体积", "mm3", Refs("4*([pm!b]+[pm!c])*([pm!d]+[pm!e])*[pm!h]")},
            {"侧面积", "mm2", Refs("4*([pm!b]+[pm!c]+[pm!d]+[pm!e])*[pm!h]")},
            {"长", "mm", Refs("2*([pm!d]+[pm!e])")},
            {"宽", "mm", Refs("2*([pm!b]+[pm!c])")},
            {"高", "mm", Refs("[pm!h]")}};
}

std::vector<kvld::TShapePointDef> TCaRectPileCapParameterizeShape::RowOutline()
{
    return {{Refs("[JD!X]-([pm!d]+[pm!e])"), Refs("[JD!Y]-([pm!b]+[pm!c])")},
            {Refs("[JD!X]-([pm!d]+[pm!e])"), Refs("[JD!Y]+([pm!b]+[pm!c])")},
            {Refs("[JD!X]+([pm!d]+[pm!e])"), Refs("[JD!Y]+([pm!b]+[pm!c])")},
            {Refs("[JD!X]+([pm!d]+[pm!e])"), Refs("[JD!Y]-([pm!b]+[pm!c])")}};
}

std::vector<kvld::TShapePointDef> TCaRectPileCapParameterizeShape::RowPiles(std::initializer_list<TRowPile> Piles)
{
    std::vector<kvld::TShapePointDef> piles;
    for (TRowPile pile : Piles) {
        switch (pile) {
        case TRowPile::Corner1: piles.push_back({Refs("[JD!X]-[pm!e]"), Refs("[JD!Y]-[pm!c]")}); break;
        case TRowPile::Corner2: piles.push_back({Refs("[JD!X]-[pm!e]"), Refs("[JD!Y]+[pm!c]")}); break;
        case TRowPile::PlusRowMiddle: piles.push_back({Refs("[JD!X]"), Refs("[JD!Y]+[pm!c]")}); break;
        case TRowPile::Corner3: piles.push_back({Refs("[JD!X]+[pm!e]"), Refs("[JD!Y]+[pm!c]")}); break;
        case TRowPile::Corner4: piles.push_back({Refs("[JD!X]+[pm!e]"), Refs("[JD!Y]-[pm!c]")}); break;
        case TRowPile::MinusRowMiddle: piles.push_back({Refs("[JD!X]"), Refs("[JD!Y]-[pm!c]")}); break;
        case TRowPile::Centre: piles.push_back({Refs("[JD!X]"), Refs("[JD!Y]")}); break;
        }
    }
    return piles;
}

kvld::TCapSketch TCaRectPileCapParameterizeShape::RowSketch(double Height, double OuterX, double OuterY,
                                                            std::vector<kvld::TSketchXY> Piles)
{
    return {Height,
            std::move(Piles),
            {{kvld::TDimSide::Below, {0, OuterX, 0.5, 1 - OuterX, 1}, {"d", "e", "e", "d"}},
             {kvld::TDimSide::Right, {0, OuterY, 0.5, 1 - OuterY, 1}, {"b", "c", "c", "b"}}},
            "h为桩承台高度"};
}
