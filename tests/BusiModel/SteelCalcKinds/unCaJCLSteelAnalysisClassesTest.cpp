// The program's notation analysers after start-up: every analyser of the
// foundation beams, ring beams, lintels and copings and of the pillars, walls
// and slabs is registered once, in ordinal order of class names, and the
// program list holds one instance of each; a foundation beam's steel data
// reaches the foundation-beam analysers kind by kind.
#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Steel/unCaJCLCompSteelData.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "JCLNotationScene.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

TEST(ProgramAnalysers, EveryKindsAnalysersAreRegisteredOnceInNameOrder)
{
    // Held in an optional so that start-up and shutdown of the context are both explicit steps of
    // the test, with all questions to the factory asked in between.
    std::optional<kvld::test::TFreshAppContext> context;
    context.emplace();
    const TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    // The names are looked up one by one, so their order in this list does not matter. A class
    // that was never registered gives a null pointer and is reported by name.
    for (const char* name :
         {"TCaJCLAdditionalHoopSteelAnalysis", "TCaJCLAuxiliarySteelAnalysis", "TCaJCLBearingSteelAnalysis",
          "TCaJCLFullSteelAnalysis", "TCaJCLHangingSteelAnalysis", "TCaJCLHoopSteelAnalysis",
          "TCaJCLSideSteelAnalysis", "TCaJCLStretchSteelAnalysis", "TCaJCLUStructSteelAnalysis",
          "TCaQuanGirderSteelAnalysis1", "TCaGirderStretchSteelAnalysis_Guo", "TCaQuanGirderSteelAnalysis2",
          "TCaGirderHoopSteelAnalysis_Guo", "TCaWallCapHoopSteelAnalysis", "TCaQuanGirderLHoopSteelAnalysis",
          "TCaQuanGirderSteelAnalysis3", "TCaRingBeamLInclinedSteel", "TCaQuanGirderSteelAnalysis4",
          "TCaWallCapFullSteelAnalysis", "TCaGirderSteelAnalysis4_Guo", "TCaQuanGirderSideSteelAnalysis",
          "TCaGuoGirderSideSteelAnalysis", "TCaPillarHoopSteelAnalysis_ConstructPillar",
          "TCaPillarHoopSteelInGirderAnalysis_CovertPillar", "TCaBoardTemperatureSteelAnalysis",
          "TCaSpanBoardTopSteelAnalysis", "TCaWallCompStretchSteelAnalysis"})
        EXPECT_NE(factory.FindClass(name), nullptr) << name;
    // The strict comparison of neighbours proves two things at once: the names ascend, and none
    // occurs twice, since an equal pair would fail as well.
    for (int i = 1; i < factory.GetCount(); ++i)
        EXPECT_LT(factory.GetClass(i - 1)->FName, factory.GetClass(i)->FName);
    // Compares the numbers only: as many instances in the program list as there are registered
    // classes.
    EXPECT_EQ(static_cast<int>(kvld::SteelAnalysisList().size()), factory.GetCount());
    context.reset();
}

namespace {

// Adds nothing to the scene and only gives these tests a suite name of their own.
class JCLSteelData : public kvld::test::JCLNotationScene {};

} // namespace

// Goes through the beam's steel data instead of asking one analyser, so a kind that is not handed
// on would be missing from the counts.
TEST_F(JCLSteelData, TheSteelDataBuildsHoopsSideAndErectionBarsFromTheLabels)
{
    SetSpans({6000, 6000});
    TCaGirderLable& all = Collective(2);
    all.SetHoopSteel("A10@100/200(2)");
    all.SetSteelLimbs("2");
    all.SetSideSteel("G2C12");
    all.SetErectionSteel("(2C14)");
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/4";
    auto& steel = dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem());
    // Stops the test if the beam's data is of another class, before it is used to generate bars.
    ASSERT_NE(dynamic_cast<TCaJCLCompSteelData*>(steel.GetCompSteelData()), nullptr);
    steel.GetCompSteelData()->GenerateSteel(FGirder.get());
    std::map<std::string, int> codes;
    for (int i = 0; i < List()->GetCount(); ++i)
        ++codes[List()->Items(i)->GetCode()];
    // Two spans with one two-legged hoop each give 2 hoops. The two side bars pass the support and
    // count once each, whereas cut bars would give 4. The two erection bars are made span by span,
    // hence 4. Comparing the whole map also fails on a bar of any other code.
    EXPECT_EQ(codes, (std::map<std::string, int>{{"箍筋", 2}, {"侧面构造筋", 2}, {"架立筋", 4}}));
}
