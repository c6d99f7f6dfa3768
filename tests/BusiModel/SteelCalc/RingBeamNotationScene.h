#pragma once
// A ring beam (or lintel, coping) whose section holds the steel parameters of
// the test, with the ring-beam notation analysers registered; the bars made of
// its notations come out as short texts.
#include "BusiModel/Steel/SectionSteelParams.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysisClasses.h"
#include "GirderNotationScene.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

class RingBeamNotationScene : public GirderNotationScene {
protected:
    void SetUp() override
    {
        GirderNotationScene::SetUp();
        RegisterQuanGirderSteelAnalysisClasses();
        SetKind("梁", "圈梁");
    }
    void TearDown() override
    {
        UnregisterQuanGirderSteelAnalysisClasses();
        GirderNotationScene::TearDown();
    }
    void SetKind(std::string_view Category, std::string_view SubClass)
    {
        FGirder->SetCompCategory(Category);
        FGirder->SetCompSubClass(SubClass);
    }
    void SetSteelParams(TSteelParamTexts Params) { SetSectionSteelParams(*FGirder, Params); }

    // Asks the analysers of the component's kind for bars of Kind.
    bool Make(std::string_view Kind, const kvld::TClassInfo& BarClass)
    {
        return CreateCompSteelsFromNotation(SteelAnalysisList(), FGirder.get(), FGirder->GetCompCategory(), BarClass,
                                            List(), {}, Kind, FGirder->GetCompSubClass());
    }
    // "class code position count gradeDiameter" of every long bar.
    std::vector<std::string> LongBars()
    {
        std::vector<std::string> texts;
        TCaCompSingleSteelList& list = *List();
        for (int i = 0; i < list.GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaBaseRingBeamCompSteel*>(list.Items(i)))
                texts.push_back(std::string(bar->ClassInfo().FName) + " " + bar->GetCode() + " "
                                + std::to_string(bar->GetBarPosition()) + " " + bar->GetSteelRadical() + " "
                                + bar->GetSteelLevel() + bar->GetSteelDiameter());
        return texts;
    }
};

} // namespace kvld::test
