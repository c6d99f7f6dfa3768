// The program's notation analysers after start-up: every analyser of the
// foundation beams, ring beams, lintels and copings and of the pillars, walls
// and slabs is registered once, in ordinal order of class names, and the
// program list holds one instance of each.
#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ProgramAnalysers, EveryKindsAnalysersAreRegisteredOnceInNameOrder)
{
    std::optional<kvld::test::TFreshAppContext> context;
    context.emplace();
    const TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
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
    for (int i = 1; i < factory.GetCount(); ++i)
        EXPECT_LT(factory.GetClass(i - 1)->FName, factory.GetClass(i)->FName);
    EXPECT_EQ(static_cast<int>(kvld::SteelAnalysisList().size()), factory.GetCount());
    context.reset();
}
