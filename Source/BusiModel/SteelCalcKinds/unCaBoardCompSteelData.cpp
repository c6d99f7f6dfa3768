#include "BusiModel/SteelCalcKinds/unCaBoardCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <memory>
#include <string>

KVLD_DEFINE_CLASS(TCaBoardCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaBoardCompSteelData>, {})

namespace {

constexpr std::string_view kNotationCode = "钢筋信息";

TCaCompSteelParamList* SteelParamsOf(TCaComponent& Component)
{
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Component.GetParameterizeShapeIntf());
    return section ? section->GetSectionSteelParams() : nullptr;
}

} // namespace

void TCaBoardCompSteelData::SetCalculated(bool Value)
{
    if (Value && !FBarsCalculated)
        FBarsCalculated = true;
}

int TCaBoardCompSteelData::ClearCalculated()
{
    FBarsCalculated = false;
    return TCaBaseCompSteelData::ClearCalculated();
}

void TCaBoardCompSteelData::GenerateSteel(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component)
        return;
    const std::string subClass = component->GetCompSubClass();
    if (subClass == "板受力筋" || subClass == "筏板主筋")
        GenerateBearingBars(*component);
    else if (subClass == "板负筋" || subClass == "筏板负筋")
        GenerateNegativeBars(*component);
    else if (subClass == "跨板受力筋" || subClass == "跨筏板主筋")
        GenerateSpanBars(*component);
}

void TCaBoardCompSteelData::GenerateBearingBars(TCaComponent& Component)
{
    TCaCompSteelParamList* params = SteelParamsOf(Component);
    TCaCompSteelParam* kind = params ? params->FindParamByCode("类别") : nullptr;
    if (kind)
        GenerateBars(Component, kind->GetParamExpr());
}

void TCaBoardCompSteelData::GenerateNegativeBars(TCaComponent& Component) { GenerateBars(Component, "负筋"); }

void TCaBoardCompSteelData::GenerateSpanBars(TCaComponent& Component)
{
    GenerateBars(Component, Component.GetCompSubClass());
}

void TCaBoardCompSteelData::GenerateBars(TCaComponent& Component, std::string_view SteelKind)
{
    TCaCompSteelParamList* params = SteelParamsOf(Component);
    if (!params)
        return;
    const std::string category = Component.GetCompCategory();
    const std::string subClass = Component.GetCompSubClass();
    const kvld::TClassInfo* bar = nullptr;
    if (const std::unique_ptr<TCaBaseCompSteelFactory> factory =
            GetCompSteelFactoryFactory().CreateFactory(category, subClass))
        bar = factory->FindClass(SteelKind);
    if (!bar)
        return;
    TCaCompSteelParam* notation = params->FindParamByCode(kNotationCode);
    if (!notation)
        return;
    CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), &Component, category, *bar, GetCompSteelList(),
                                 notation->GetParamExpr(), kNotationCode, subClass);
}
