#pragma once
// The scene of the lintel and coping calculator tests: the ring-beam, lintel
// and coping classes registered, bar weights and lengths, and components of
// a seismic grade and a cover of 25.
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteelCalc.h"
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include "SteelCalcScene.h"

namespace kvld::test {

class TRingBeamCalcScene : public TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelCalcClasses();
        RegisterRingBeamSteelClasses();
        RegisterRingBeamSteelCalcClasses();
        RegisterLintelSteelCalcClasses();
        FRules.FWeights->AddProportion("20", "2.47", "2.47", "普通钢筋");
        FRules.FColumns = {{"其余钢筋定尺长度", "9000"}};
    }
    TCaComponent& SeismicComponent(const char* Category, const char* SubClass, const char* Seismic)
    {
        TCaComponent& component = NewComponent(Category, SubClass);
        TCaCompParamList* params = component.GetParamList();
        params->AddParam("抗震等级", "抗震等级", etEditBox, pitInput, ptText, "其它", false, Seismic);
        params->AddParam("保护层厚度", "保护层厚度", etEditBox, pitInput, ptNumber, "其它", false, "25");
        return component;
    }
    // A bar of the class, kind and grade in the component's steel.
    template <class TBar> TBar& KindBar(TCaComponent& Component, const char* Kind, const char* Grade)
    {
        auto& bar = AddBar<TBar>(Component, "20");
        bar.SetCompSteelType(Kind);
        bar.SetSteelLevel(Grade);
        return bar;
    }
    TCaSteel& SteelOf(TCaComponent& Component)
    {
        return dynamic_cast<TCaSteel&>(*Component.GetCaSteel()->GetSteelItem());
    }
};

} // namespace kvld::test
