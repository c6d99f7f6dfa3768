// The beam analysers as the program list holds them: a beam's steel data walks
// its bar kinds through the list, and each kind finds its analyser.
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysisClasses.h"

#include "BusiModel/SteelCalc/unCaGirderDefinitionAnalysisClasses.h"

#include "BusiModel/Steel/unCaGirderCompSteelData.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvld::test::GirderNotationScene;

namespace {

class GirderAnalysisList : public GirderNotationScene {};

} // namespace

TEST_F(GirderAnalysisList, TheSteelDataBuildsEveryNotedKindOfADrawnBeam)
{
    SetSpans({6000, 6000});
    TCaGirderLable& collective = Collective(2);
    collective.SetTopSteel("2C25");
    collective.SetDownSteel("2C22");
    collective.SetSideSteel("N2A12");
    collective.SetErectionSteel("(2A12)");
    Span(1).SetRightBearingSteel("4C25");
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/3";
    auto& steel = dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem());
    steel.GetCompSteelData()->GenerateSteel(FGirder.get());

    const std::vector<std::string> bars = Bars();
    const auto count = [&](const char* Text) { return std::count(bars.begin(), bars.end(), Text); };
    EXPECT_EQ(count("面筋 C25 1-2"), 2);
    EXPECT_EQ(count("底筋 C22 1-2"), 2);
    EXPECT_EQ(count("右支座筋 C25 1-2"), 2);
    EXPECT_EQ(count("架立筋 A12 1-1") + count("架立筋 A12 2-2"), 4) << "the erection bars do not stop the walk";
    EXPECT_EQ(count("侧面受扭筋 A12 1-2"), 2);
    EXPECT_EQ(bars.size(), 12U);
}

TEST_F(GirderAnalysisList, UnregisteringTakesTheBeamClassesOutOfTheList)
{
    const auto beamAnalysers = [] {
        const TCaSteelAnalysisList& list = kvld::SteelAnalysisList();
        return std::count_if(list.begin(), list.end(),
                             [](const auto& Analysis) {
                                 // Hanging bars, additional hoops, coupling beams, ring
                                 // beams and lintels are "梁" too, but register on their own.
                                 const std::string& kind = Analysis->GetSteelKind();
                                 const std::string& subClass = Analysis->GetCompSubClass();
                                 return Analysis->GetCompCategory() == "梁" && kind != "吊筋" && kind != "附加箍筋" &&
                                        subClass != "连梁" && subClass != "圈梁" && subClass != "过梁";
                             });
    };
    // The definition-only beam analysers are counted apart: out first, back at the end.
    UnregisterGirderDefinitionAnalysisClasses();
    UnregisterGirderSteelAnalysisClasses();
    EXPECT_EQ(beamAnalysers(), 0);
    RegisterGirderSteelAnalysisClasses();
    RegisterGirderSteelAnalysisClasses();
    EXPECT_EQ(beamAnalysers(), 25) << "six kinds with four beam types, and the torsion item, once";
    RegisterGirderDefinitionAnalysisClasses();
}
