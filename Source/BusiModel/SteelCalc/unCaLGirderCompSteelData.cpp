#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSectionSteelParamsIntf.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaLGirderCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaLGirderCompSteelData>, {})
KVLD_DEFINE_CLASS(TCaAGirderCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaAGirderCompSteelData>, {})

namespace {

constexpr std::array<std::string_view, 6> kNotationKinds{"全部纵筋", "上部通长筋", "下部通长筋", "箍筋", "侧面纵筋", "拉筋"};

// The steel parameters of the component's section; nullptr without them.
TCaCompSteelParamList* SectionSteelParams(TCaComponent& Component)
{
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Component.GetParameterizeShapeIntf());
    return section ? section->GetSectionSteelParams() : nullptr;
}

} // namespace

void kvld::TNotationSteelData::GenerateSteel(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component)
        return;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    TCaCompSteelParamList* params = SectionSteelParams(*component);
    if (!params || category.empty() || subClass.empty())
        return;
    for (int i = 0; i < params->GetCount(); ++i) {
        TCaCompSteelParam* param = params->Items(i);
        const std::string kind = param ? param->GetCode() : std::string();
        if (std::find(kNotationKinds.begin(), kNotationKinds.end(), kind) == kNotationKinds.end())
            continue;
        const std::unique_ptr<TCaBaseCompSteelFactory> factory =
            GetCompSteelFactoryFactory().CreateFactory(category, subClass);
        const kvld::TClassInfo* barClass = factory ? factory->FindClass(kind) : nullptr;
        if (!barClass)
            continue;
        CreateCompSteelsFromNotation(SteelAnalysisList(), component, category, *barClass, GetCompSteelList(),
                                     param->GetParamExpr(), kind, subClass);
    }
}

namespace {

constexpr std::array<std::string_view, 2> kDataWords{"连梁", "暗梁"};

const kvld::TClassInfo& DataClassOf(std::string_view Word)
{
    return Word == "连梁" ? TCaLGirderCompSteelData::StaticClassInfo() : TCaAGirderCompSteelData::StaticClassInfo();
}

} // namespace

void RegisterLGirderCompSteelDataClasses()
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    for (std::string_view word : kDataWords)
        if (factory.FindClass(word) != &DataClassOf(word))
            factory.RegisterClass(DataClassOf(word), word);
}

void UnregisterLGirderCompSteelDataClasses()
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    for (std::string_view word : kDataWords)
        if (factory.FindClass(word) == &DataClassOf(word))
            factory.UnregisterClass(word);
}
