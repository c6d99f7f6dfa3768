#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompSteelData.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaConstructPillarCompSteelData, TCaBaseCompSteelData,
                  kvld::NewUnrecorded<TCaConstructPillarCompSteelData>, {})

namespace {

constexpr std::array<std::string_view, 5> kNotationKinds{"全部纵筋", "角筋", "箍筋", "B边一侧中部筋",
                                                         "H边一侧中部筋"};

} // namespace

void TCaConstructPillarCompSteelData::GenerateSteel(TObject* Component)
{
    auto* pillar = dynamic_cast<TCaComponent*>(Component);
    if (!pillar)
        return;
    // The exposed lengths and node heights read what stands below and above,
    // and the bars' node height and the hoops' clear height the beam height
    // at the pillar's top kept on the pillar.
    pillar->RefreshRelations();
    pillar->UpdatePillarHeights();
    const int layout = kvld::PillarLayoutKind(pillar);
    if (layout < 0)
        return;
    if (kvld::IsDrawnPillarSection(pillar)) {
        for (const std::string_view kind : {"全部纵筋", "箍筋"})
            kvld::CreateBarsFromNotation(*this, *pillar, kind, {});
        return;
    }
    if (layout != 0)
        return;
    if (const TCaCompSteelParamList* params = kvld::PillarSteelParams(pillar))
        for (int i = 0; i < params->Count(); ++i) {
            TCaCompSteelParam* param = params->Items(i);
            const std::string code = param ? param->GetCode() : std::string();
            if (std::find(kNotationKinds.begin(), kNotationKinds.end(), code) != kNotationKinds.end())
                kvld::CreateBarsFromNotation(*this, *pillar, code, param->GetParamExpr());
        }
    kvld::RenumberPillarPairs(*GetCompSteelList());
}

void RegisterConstructPillarCompSteelDataClasses()
{
    kvld::TClassRegistry::Instance().Register(TCaConstructPillarCompSteelData::StaticClassInfo());
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    if (factory.FindClass("构造柱") != &TCaConstructPillarCompSteelData::StaticClassInfo())
        factory.RegisterClass(TCaConstructPillarCompSteelData::StaticClassInfo(), "构造柱");
}

void UnregisterConstructPillarCompSteelDataClasses()
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    if (factory.FindClass("构造柱") == &TCaConstructPillarCompSteelData::StaticClassInfo())
        factory.UnregisterClass("构造柱");
}
