#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

KVLD_DEFINE_CLASS(TCaRectangleParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleParameterizeShape>, {})

TCaRectangleParameterizeShape::TCaRectangleParameterizeShape()
{
    FName = "矩形";
    FStretchSteelExpr = "A10@100";
}

bool TCaRectangleParameterizeShape::InitParams()
{
    DeclareRectangle("b", "h", "400");
    return true;
}

bool TCaRectangleParameterizeShape::InitSteelParams()
{
    AddSteelParam("截面编辑", 0, "否");
    for (const char* code : {"全部纵筋", "角筋", "B边一侧中部筋", "H边一侧中部筋", "箍筋"})
        AddSteelParam(code, 3);
    // A pillar lays its hoops out from its legs only: a section shipped
    // without them would calculate a typed "箍筋" to no hoops at all. New
    // pillars take the legs the pillar table gives a new pillar.
    AddSteelParam("肢数", 0, "4*4");
    AddSteelParam("柱类型", 0, "中柱");
    AddSteelParam("其它箍筋", 0);
    AddSteelParam("核芯区箍筋", 0);
    AddSteelParam("B", 2, "1");
    AddSteelParam("H", 2, "1");
    return true;
}

bool TCaRectangleParameterizeShape::InitDrawing()
{
    SketchRectangle("b", "h");
    return true;
}

void TCaRectangleParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaRectangleParameterizeShape::GetStorageFileName() const
{
    return "矩形柱" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectangleParameterizeShape::GetSizeText() const
{
    return RectangleSizeText("b", "h");
}

std::string TCaRectangleParameterizeShape::GetSectionKeyText() const
{
    return RectangleSectionKeyText("b", "h");
}

void TCaRectangleParameterizeShape::ApplyOffset(double DX, double DY)
{
    if (AccumulateOffset(DX, DY))
        BuildCentredRectangle("b", "h", kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

void TCaRectangleParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    using kvld::TBarPick;
    // The first and the last side bar of each side, the sides in outline order.
    static constexpr std::array<kvld::TBarEdge, 8> kEdges = {{{1, 2, TBarPick::First},
                                                             {1, 2, TBarPick::Last},
                                                             {2, 3, TBarPick::First},
                                                             {2, 3, TBarPick::Last},
                                                             {3, 4, TBarPick::First},
                                                             {3, 4, TBarPick::Last},
                                                             {4, 1, TBarPick::First},
                                                             {4, 1, TBarPick::Last}}};
    // Each line joins the end bars of two opposite sides.
    kvld::DeriveTieLines(Steel, kEdges, {{0, 1, 4, 5}, {2, 3, 6, 7}}, Texts);
}
