#pragma once
// A drawn foundation beam ("基础工程", "基础梁") whose foundation-beam steel
// data holds its girder labels, with the foundation-beam bars and notation
// analysers registered.
#include "BusiModel/SteelCalc/GirderNotationScene.h"

#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"

namespace kvld::test {

class JCLNotationScene : public GirderNotationScene {
protected:
    void SetUp() override
    {
        GirderNotationScene::SetUp();
        RegisterJCLCompSteelClasses();
        RegisterJCLSteelAnalysisClasses();
        FGirder = MakeObject<TNotationGirder>();
        FGirder->SetCompCategory("基础工程");
        FGirder->SetCompSubClass("基础梁");
    }
    void TearDown() override
    {
        FGirder.reset();
        UnregisterJCLSteelAnalysisClasses();
        UnregisterJCLCompSteelClasses();
        GirderNotationScene::TearDown();
    }

    std::vector<std::string> BuildJCL(std::string_view Kind, const kvld::TClassInfo& BarClass)
    {
        FBuilt = CreateCompSteelsFromNotation(SteelAnalysisList(), FGirder.get(), "基础工程", BarClass, List(), {},
                                              Kind, "基础梁");
        return Bars();
    }
};

} // namespace kvld::test
