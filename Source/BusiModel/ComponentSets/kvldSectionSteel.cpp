/*
 * Reads steel, outline and area data from a section shape by casting it to the class or interface
 * that holds them. A null pointer or a shape of another class ends as nullptr, false or no action,
 * so callers need no type check first. The bar and hoop texts go through SteelParamOf and
 * SectionSteelParams, while hoop limbs and the outline go through CatalogueSection, which leaves
 * custom shapes out.
 */
#include "BusiModel/ComponentSets/kvldSectionSteel.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"

namespace kvld {

namespace {

constexpr std::string_view kAllLongBars = "全部纵筋";
constexpr std::string_view kHoops = "箍筋";

// A shape without a steel list and a list without the code both end as nullptr, so callers test
// once.
TCaCompSteelParam* SteelParamOf(TCaBaseParameterizeShape* Shape, std::string_view Code)
{
    TCaCompSteelParamList* list = SectionSteelParams(Shape);
    return list ? list->FindParamByCode(Code) : nullptr;
}

} // namespace

std::string CoverTextOf(TCaCompParamList* Params, std::string_view Default)
{
    TCaCompParam* cover = Params ? Params->FindParamByCode("保护层厚度") : nullptr;
    if (!cover)
        return std::string(Default);
    if (!cover->GetIsCalculated())
        cover->Calculate();
    // Default stands in only for a missing parameter; an empty result is returned as it is.
    return cover->GetParamResult();
}

TCaCompSteelParamList* SectionSteelParams(TCaBaseParameterizeShape* Shape)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Shape);
    return shape ? shape->GetSteelParamList() : nullptr;
}

bool SectionLongBars(TCaBaseParameterizeShape* Shape, std::string& Text)
{
    TCaCompSteelParam* param = SteelParamOf(Shape, kAllLongBars);
    // False means the parameter is missing and leaves Text untouched; an empty expression still
    // returns true.
    if (!param)
        return false;
    Text = param->GetParamExpr();
    return true;
}

bool SectionHoopText(TCaBaseParameterizeShape* Shape, std::string& Text)
{
    TCaCompSteelParam* param = SteelParamOf(Shape, kHoops);
    if (!param) {
        // Unlike SectionLongBars, Text is filled here even when the answer is false.
        Text = "A10@100";
        return false;
    }
    Text = param->GetParamExpr();
    if (Text.empty())
        Text = param->GetDefExpr();
    return true;
}

bool IsSectionLongBarsEmpty(TCaBaseParameterizeShape* Shape)
{
    TCaCompSteelParam* param = SteelParamOf(Shape, kAllLongBars);
    // A missing parameter also gives false, so false does not prove that bars are entered.
    return param && param->GetParamExpr().empty();
}

TCaCustomParamPointList* SectionCustomPoints(TCaBaseParameterizeShape* Shape)
{
    auto* owner = dynamic_cast<ICaCustomParamPointsOwner*>(Shape);
    return owner ? owner->GetCustomPointList() : nullptr;
}

TCaListParameterizeShape* CatalogueSection(TCaBaseParameterizeShape* Shape)
{
    // This test comes first: a custom shape that is also a list shape would pass the cast below.
    if (dynamic_cast<TCaCustomParameterizeShape*>(Shape))
        return nullptr;
    return dynamic_cast<TCaListParameterizeShape*>(Shape);
}

bool IsRectangleSection(TCaBaseParameterizeShape* Shape)
{
    return dynamic_cast<TCaRectangleParameterizeShape*>(Shape) != nullptr;
}

TObject* SectionHoopParams(TCaBaseParameterizeShape* Shape)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Shape);
    return shape ? shape->GetHoopSteelParamList() : nullptr;
}

bool SectionHoopLimbTexts(TCaBaseParameterizeShape* Shape, TCaLongSteelList& Bars, std::vector<std::string>& Texts)
{
    TCaListParameterizeShape* shape = CatalogueSection(Shape);
    if (!shape)
        return false;
    // Cleared only once the shape is accepted; on false the caller's texts stay as they were.
    Texts.clear();
    shape->DeriveLongSteelTexts(&Bars, Texts);
    return true;
}

void RebuildSectionOutline(TCaBaseParameterizeShape* Shape)
{
    if (TCaListParameterizeShape* shape = CatalogueSection(Shape))
        shape->BuildOutlinePoints();
}

bool SectionExtendAreas(TCaBaseParameterizeShape* Shape, std::vector<std::vector<GPointF>>& Areas)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Shape);
    if (!shape)
        return false;
    Areas.clear();
    TCaParamExtendAreaList* list = shape->GetExtendAreaList();
    // A list shape without an area list gives no areas but still returns true.
    for (int i = 0; list && i < list->GetCount(); ++i) {
        TCaParamExtendArea* area = list->GetArea(i);
        TCaPointList* points = area ? area->GetOutline() : nullptr;
        // Stopping instead of skipping keeps Areas[i] the outline of area i: if areas 0, 1 and 3
        // have points and 2 has none, the result holds only 0 and 1.
        if (!points)
            break;
        std::vector<GPointF>& outline = Areas.emplace_back();
        for (int k = 0; k < points->GetCount(); ++k)
            outline.push_back({points->GetPoint(k)->GetX(), points->GetPoint(k)->GetY()});
    }
    return true;
}

void RebuildSectionExtendAreas(TCaBaseParameterizeShape* Shape)
{
    // Casts directly instead of using CatalogueSection, so a custom shape that is a list shape is
    // rebuilt too.
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Shape);
    if (TCaParamExtendAreaList* list = shape ? shape->GetExtendAreaList() : nullptr)
        list->RebuildAreas();
}

} // namespace kvld
