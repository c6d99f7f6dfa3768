#include "BusiModel/SteelCalcKinds/kvldGenerateSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"

#include <vector>

namespace kvld {

void GenerateSteelByParamCodes(TCaBaseCompSteelData& Data, TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    TCaCompSteelParamList* params = PillarSteelParams(Component);
    if (!component || !params)
        return;
    std::vector<TCaBaseCompSteelData::TKindNotation> kinds;
    for (int i = 0; i < params->GetCount(); ++i)
        if (TCaCompSteelParam* param = params->Items(i))
            kinds.push_back({param->GetCode(), param->GetParamExpr()});
    Data.OfferKindNotations(*component, kinds);
}

} // namespace kvld
