#pragma once
// A pile cap of 2000 by 1500 whose section carries "配筋形式" (beam style to
// begin with) and "B", with every pile-cap steel class registered and the
// notation helpers of the pillar scene.
#include "PillarNotationScene.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"

#include <memory>
#include <string>
#include <string_view>

namespace kvld::test {

class PileCapScene : public PillarNotationScene {
protected:
    void SetUp() override
    {
        PillarNotationScene::SetUp();
        RegisterZCTSteelClasses();
        FCap = NewPillar("CT1", "桩承台", 2000, 1500);
        FCap->SetCompCategory("基础工程");
        TCaCompSteelParamList* params = PillarSteelParams(FCap.get());
        params->AddParam("配筋形式", "配筋形式", "梁式配筋", "钢筋属性", ptText, etEditBox, "");
        if (!params->FindParamByCode("B"))
            params->AddParam("B", "B", "1", "钢筋属性", ptText, etEditBox, "");
        params->SetParamExprByCode("B", "1");
        FDrawn = FCap.get();
    }

    void SetForm(std::string_view Form) { PillarSteelParams(FCap.get())->SetParamExprByCode("配筋形式", Form); }
    bool CheckCap(std::string_view Kind, std::string Text, std::string& Message)
    {
        return CheckSteelNotation(SteelAnalysisList(), "基础工程", "桩承台", Message, Text, Kind);
    }

    std::unique_ptr<TCaComponent> FCap;
};

} // namespace kvld::test
