/*
 * Trims a girder's parameter and result lists to the component it is used for. AdaptToCategory
 * deletes entries by code and strips the slab term from the 侧边 expression, so the lists must be
 * filled first; nothing here puts a deleted entry back.
 */
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <array>
#include <algorithm>

KVLD_DEFINE_CLASS(TCaGirderParameterizeShape, TCaListParameterizeShape, nullptr, {})

namespace {

// Every occurrence of Part in Text deleted, ASCII case ignored.
std::string DeleteAllText(std::string Text, std::string_view Part)
{
    // An empty Part would be found at 0 again and again, and the loop would not end.
    if (Part.empty())
        return Text;
    const std::string upperPart = kvld::UpperCase(Part);
    for (;;) {
        // The position found in the upper-cased copy fits Text only because changing ASCII case
        // keeps the length.
        const std::size_t at = kvld::UpperCase(Text).find(upperPart);
        if (at == std::string::npos)
            return Text;
        Text.erase(at, Part.size());
    }
}

void RemoveByCode(TCaParameterizeShapeParamList& List, std::string_view Code)
{
    const int at = List.IndexOfCode(Code);
    if (at >= 0)
        List.Delete(at);
}

} // namespace

void TCaGirderParameterizeShape::AdaptToCategory(std::string_view Category, std::string_view SubClass,
                                                 std::string_view)
{
    static constexpr std::array<std::string_view, 4> kSlabBeams = {"框架梁", "非框架梁", "屋面框架梁", "连梁"};
    TCaParameterizeShapeParamList& results = *GetShapeResultList();
    if ((Category == "梁" || Category == "墙")
        && std::find(kSlabBeams.begin(), kSlabBeams.end(), SubClass) == kSlabBeams.end()) {
        // Results that refer to 板厚 must go or be rewritten along with the input. A 圈梁 passes here
        // and then loses 侧边 altogether below.
        RemoveByCode(*GetShapeParamList(), "板厚");
        RemoveByCode(results, "断面面积(扣板)");
        if (TCaParameterizeShapeParam* side = results.FindParamByCode("侧边"))
            side->SetParamExpr(DeleteAllText(side->GetParamExpr(), "-" + kvld::ParamRef("板厚")));
    }
    if (Category == "梁" && (SubClass == "圈梁" || SubClass == "过梁"))
        RemoveByCode(results, "侧边");
    if (Category == "梁" && SubClass != "基础梁") {
        const int at = GetDigShapeParamList()->IndexOfCode("垫层外扩值");
        if (at >= 0)
            GetDigShapeParamList()->Delete(at);
    }
}

TCaParameterizeShapeParam* TCaGirderParameterizeShape::HideBoardThicknessInExpr()
{
    TCaParameterizeShapeParam* board = FindInput("板厚");
    // Nothing is found once AdaptToCategory has deleted 板厚.
    if (board)
        board->SetDispExprType(deNotDisp);
    return board;
}
