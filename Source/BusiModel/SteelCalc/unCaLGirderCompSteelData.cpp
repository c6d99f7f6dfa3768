/*
 * Turns the notations held in a beam section's parameters into bars. GenerateSteel hands the
 * component to CreateBarsFromSteelParams, which calls CreateBarsFromNotation for each parameter of
 * a known kind; that finds the bar class and leaves reading the notation to the analysers, which
 * fill the data's own list. Both data classes share this path, and the component's category and
 * sub-class decide which factory and analysers are used.
 */
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaLGirderCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaLGirderCompSteelData>, {})
KVLD_DEFINE_CLASS(TCaAGirderCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaAGirderCompSteelData>, {})

namespace {

// Parameters with other codes, such as the "B" and "肢数" the hoop analyser reads, make no bars of
// their own.
constexpr std::array<std::string_view, 6> kNotationKinds{"全部纵筋", "上部通长筋", "下部通长筋", "箍筋", "侧面纵筋", "拉筋"};

} // namespace

TCaCompSteelParamList* kvld::ComponentSteelParams(TCaComponent& Component)
{
    // A component without a shape interface and a shape that carries no steel parameters both end
    // in nullptr here.
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Component.GetParameterizeShapeIntf());
    return section ? section->GetSectionSteelParams() : nullptr;
}

std::string kvld::SectionSteelParamText(TCaComponent& Component, std::string_view Code)
{
    std::string text;
    if (const TCaCompSteelParamList* params = ComponentSteelParams(Component))
        params->GetParamExprByCode(Code, text);
    return text;
}

bool kvld::CreateBarsFromNotation(TCaBaseCompSteelData& Data, TCaComponent& Component, std::string_view Kind,
                                  std::string_view Notation)
{
    const std::string category = Component.GetCompCategory();
    const std::string subClass = Component.GetCompSubClass();
    if (Kind.empty() || category.empty() || subClass.empty())
        return false;
    // The factory object lives only for this call. A missing factory and a kind it does not know
    // both leave barClass null, which gives false.
    const std::unique_ptr<TCaBaseCompSteelFactory> factory =
        GetCompSteelFactoryFactory().CreateFactory(category, subClass);
    const kvld::TClassInfo* barClass = factory ? factory->FindClass(Kind) : nullptr;
    return barClass
        && CreateCompSteelsFromNotation(SteelAnalysisList(), &Component, category, *barClass, Data.GetCompSteelList(),
                                        Notation, Kind, subClass);
}

void kvld::CreateBarsFromSteelParams(TCaBaseCompSteelData& Data, TCaComponent& Component,
                                     std::span<const std::string_view> Kinds)
{
    TCaCompSteelParamList* params = ComponentSteelParams(Component);
    if (!params)
        return;
    for (int i = 0; i < params->GetCount(); ++i) {
        TCaCompSteelParam* param = params->Items(i);
        // A null entry gets an empty kind and is passed over. Two parameters with the same code
        // are both used, and the ignored result means a notation that no analyser accepts does not
        // stop the ones after it.
        const std::string kind = param ? param->GetCode() : std::string();
        if (!kind.empty() && std::find(Kinds.begin(), Kinds.end(), kind) != Kinds.end())
            CreateBarsFromNotation(Data, Component, kind, param->GetParamExpr());
    }
}

void kvld::TNotationSteelData::GenerateSteel(TObject* Component)
{
    // An object that is not a component, or a null one, makes no bars.
    if (auto* component = dynamic_cast<TCaComponent*>(Component))
        CreateBarsFromSteelParams(*this, *component, kNotationKinds);
}

namespace {

constexpr std::array<std::string_view, 2> kDataWords{"连梁", "暗梁"};

const kvld::TClassInfo& DataClassOf(std::string_view Word)
{
    // Every word but "连梁" gives the hidden-beam class, so a word added to kDataWords needs its own
    // case here.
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
