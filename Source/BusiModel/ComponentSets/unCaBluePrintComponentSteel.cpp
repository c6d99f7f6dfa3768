// The main bars and hoops of a sheet component's section, as the steel
// editors read and set them.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldCurrentProjectStateIntf.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

namespace {

constexpr std::string_view kAllLongBars = "全部纵筋";
constexpr std::string_view kHoops = "箍筋";

TCaCompSteelParamList* SteelListOf(TCaBasePrjComp& Component)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetParameterizeShape());
    return shape ? shape->GetSteelParamList() : nullptr;
}

TCaCompSteelParam* SteelParamOf(TCaBasePrjComp& Component, std::string_view Code)
{
    TCaCompSteelParamList* list = SteelListOf(Component);
    return list ? list->FindParamByCode(Code) : nullptr;
}

} // namespace

std::string TCaBluePrintComponent::GetCoverText(std::string_view Default)
{
    auto* project = dynamic_cast<kvld::ICurrentProjectState*>(GetRoot());
    const std::string floorNo = project ? project->GetCurFloorNo() : std::string();
    TCaComponent* instance = floorNo.empty() ? nullptr : FindFloorComponentByNo(floorNo);
    TCaCompParamList* params = instance ? instance->GetParamList() : nullptr;
    TCaCompParam* cover = params ? params->FindParamByCode("保护层厚度") : nullptr;
    if (!cover)
        return std::string(Default);
    if (!cover->GetIsCalculated())
        cover->Calculate();
    return cover->GetParamResult();
}

TCaCustomParamPointList* TCaBluePrintComponent::GetCustomPointList()
{
    auto* owner = dynamic_cast<ICaCustomParamPointsOwner*>(GetParameterizeShape());
    return owner ? owner->GetCustomPointList() : nullptr;
}

bool TCaBluePrintComponent::GetAllLongBars(std::string& Text)
{
    TCaCompSteelParam* param = SteelParamOf(*this, kAllLongBars);
    if (!param)
        return false;
    Text = param->GetParamExpr();
    return true;
}

bool TCaBluePrintComponent::GetHoopText(std::string& Text)
{
    TCaCompSteelParam* param = SteelParamOf(*this, kHoops);
    if (!param) {
        Text = "A10@100";
        return false;
    }
    Text = param->GetParamExpr();
    if (Text.empty())
        Text = param->GetDefExpr();
    return true;
}

bool TCaBluePrintComponent::IsAllLongBarsEmpty()
{
    TCaCompSteelParam* param = SteelParamOf(*this, kAllLongBars);
    return param && param->GetParamExpr().empty();
}

void TCaBluePrintComponent::SetAllLongBars(std::string_view Text)
{
    TCaCompSteelParamList* list = SteelListOf(*this);
    if (!list)
        return;
    list->SetParamExprByCode(kAllLongBars, Text);
    for (TCaComponent* instance : GetFloorComponents())
        if (TCaCompSteelParam* own = SteelParamOf(*instance, kAllLongBars); own && own->GetIsCompParamChanged())
            instance->SetIsChanged(true);
    if (FSteelShapeManager.GetClearHoopParams()) {
        list->SetParamExprByCode(kHoops, "");
        list->SetParamExprByCode("肢数", "");
    }
}
