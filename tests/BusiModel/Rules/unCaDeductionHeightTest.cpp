/*
 * Runs the whole vertical deduction over a project with one sheet and checks the counts it
 * reports, the beam and slab relations it writes and the foundation values it recomputes.
 * TVerticalProject answers both as the project and as its sheet and hands out the scene's shapes.
 * The chosen range and each component's FVerticalDeducted flag decide what is taken in; the tests
 * set that flag themselves. The last test goes through the command, whose message is caught by a
 * recording notifier.
 */
#include "BusiModel/Rules/unCaDeductionHeight.h"

#include "BusiModel/Rules/kvldVerticalModelIntf.h"
#include "Platform/Core/kvldNotifier.h"

#include "support/DeductionScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneShape;

// One sheet holding every shape of the scene, in the order they were added.
class TVerticalProject : public TObject,
                         public kvld::IVerticalDeductionProject,
                         public kvld::IVerticalDeductionSheet {
public:
    explicit TVerticalProject(TDeductionScene& Scene) : FScene(Scene) {}
    int GetBluePrintCount() override { return 1; }
    // The project is its own single sheet, so it returns itself for whatever index.
    TObject* GetBluePrint(int) override { return this; }
    void SetAllComponentsCalculated() override { ++FCalculated; }
    int GetShapeCount() override { return static_cast<int>(FScene.FShapes.size()); }
    TObject* GetShape(int Index) override { return FScene.FShapes.at(static_cast<std::size_t>(Index)).get(); }

    TDeductionScene& FScene;
    int FCalculated = 0;
};

struct VerticalDeduction : ::testing::Test {
    // Must stay ahead of FProject, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    TDeductionScene FScene;
    TVerticalProject FProject{FScene};

    TSceneShape& Add(std::string_view Category, std::string_view SubClass, bool Deducted = false)
    {
        // Puts the shapes 10000 apart, the third at 20000 to 23000 for instance, so that none of
        // them touch.
        const double x = 1000.0 * static_cast<double>(FScene.FShapes.size() * 10);
        TSceneShape& shape = FScene.AddShape(Category, SubClass, {x, 0, x + 3000, 200}, 0, 3000);
        shape.FComponent.FVerticalDeducted = Deducted;
        // Starts from 非单梁, so a beam that reads 单梁 afterwards was changed by a run.
        shape.Floor1().FParams["梁板关系"] = {"非单梁", "非单梁", ""};
        return shape;
    }
    static std::string Relation(TSceneShape& Shape) { return Shape.Floor1().FParams["梁板关系"].FExpr; }
};

// Over all components the three beams are 框架梁, 连梁 and 基础梁, and the two walls 砼墙 and 填充墙; 过梁, 砖墙
// and 独立基础 do not count. Over the changed ones the flagged 连梁, slab and 填充墙 drop out, while the
// flagged 基础梁 stays, which leaves 2, 1 and 1.
TEST_F(VerticalDeduction, TheRangeDecidesWhichBeamsSlabsAndWallsAreTakenIn)
{
    TSceneShape& beam = Add("梁", "框架梁");
    TSceneShape& doneBeam = Add("梁", "连梁", true);
    Add("梁", "过梁");
    Add("基础工程", "基础梁", true);
    Add("板", "现浇板");
    Add("板", "现浇板", true);
    Add("墙", "砼墙");
    Add("墙", "填充墙", true);
    Add("墙", "砖墙");
    Add("基础工程", "独立基础");
    struct TCase {
        int FRange;
        const char* FSummary;
    };
    const TCase cases[] = {
        {TCaDeductionHeight::kAllComponents, "本次计算包含：梁3根; 板2块; 墙2堵。"},
        // A foundation beam counts whatever the range.
        {TCaDeductionHeight::kChangedComponents, "本次计算包含：梁2根; 板1块; 墙1堵。"},
    };
    for (const TCase& c : cases) {
        TCaDeductionHeight run;
        std::string summary;
        EXPECT_EQ(run.Run(&FProject, c.FRange, summary), 0);
        EXPECT_EQ(summary, c.FSummary) << c.FRange;
    }
    // One call for each of the two runs, whichever the range.
    EXPECT_EQ(FProject.FCalculated, 2);
    EXPECT_EQ(Relation(beam), "单梁");
    EXPECT_EQ(Relation(doneBeam), "单梁"); // reset by the run over all components
}

TEST_F(VerticalDeduction, AChangedOnlyRunLeavesDeductedBeamsAsTheyWereButRecomputesFoundations)
{
    TSceneShape& doneBeam = Add("梁", "框架梁", true);
    // A deducted pad standing 0.5 m deep in a raft, with a cushion spread of 100.
    TSceneShape& pad = FScene.AddShape("基础工程", "独立基础", {0, 0, 1000, 1000}, -1500, -1000);
    pad.FComponent.FVerticalDeducted = true;
    TSceneShape& raft = FScene.AddShape("基础工程", "筏板", {-500, -500, 1500, 1500}, -2000, -1000);
    pad.SetParam("底标高", -1.5, "m");
    raft.SetParam("底标高", -2, "m");
    raft.SetParam("顶标高", -1, "m");
    pad.SetParam("垫层外扩值", 100);
    pad.SetParam("相交扣减体积", 0, "m3");
    pad.SetParam("垫层底面积", 0, "m2");
    TDeductionScene::Meet(pad, raft);
    TCaDeductionHeight run;
    std::string summary;
    run.Run(&FProject, TCaDeductionHeight::kChangedComponents, summary);
    // Pads and rafts have no place in the counts, so the summary shows zeros although the pad is
    // recomputed below.
    EXPECT_EQ(summary, "本次计算包含：梁0根; 板0块; 墙0堵。");
    EXPECT_EQ(Relation(doneBeam), "非单梁");
    // From the pad bottom at -1.5 to the raft top at -1 over 1 m² gives 0.5; the 100 spread makes
    // the cushion 1.2 × 1.2 m.
    EXPECT_DOUBLE_EQ(pad.Floor1().FParams["相交扣减体积"].FValue, 0.5);
    EXPECT_DOUBLE_EQ(pad.Floor1().FParams["垫层底面积"].FValue, 1.44);
}

TEST_F(VerticalDeduction, ASecondRunOverAllComponentsGivesTheResultOfTheFirst)
{
    // A frame beam with a 120 slab along its first face.
    TSceneShape& beam = FScene.AddShape("梁", "框架梁", {0, 0, 6000, 200}, 2500, 3000);
    // A leftover that the run has to replace with the slab's 120; were it kept, the first field of
    // the results would read 7.
    beam.SetParam("板厚1", 7);
    beam.SetParam("板厚2", 7);
    beam.Floor1().FParams["梁板关系"] = {"单梁", "单梁"};
    beam.SetParam("顶标高", 3, "m");
    beam.SetParam("底标高", 2.5, "m");
    TSceneShape& slab = FScene.AddShape("板", "现浇板", {0, 200, 6000, 3000}, 2880, 3000);
    slab.Floor1().FParams["梁板关系"] = {"无梁板", "无梁板"};
    slab.SetParam("板厚度", 120);
    slab.SetParam("顶标高", 3, "m");
    slab.SetParam("底标高", 2.88, "m");
    slab.SetParam("与框架梁重合部分面积", 0, "m2");
    TDeductionScene::Meet(beam, slab);
    // Entered from both sides, because the beam takes values from the slab and the slab from the
    // beam.
    TDeductionScene::Meet(slab, beam);
    // Reads the parameters afresh at each call and joins them into one text, so that a single
    // comparison covers both shapes.
    const auto results = [&] {
        auto& beamParams = beam.Floor1().FParams;
        auto& slabParams = slab.Floor1().FParams;
        return beamParams["板厚1"].FExpr + ";" + beamParams["板厚2"].FExpr + ";" + beamParams["梁板关系"].FExpr + ";"
               + slabParams["梁板关系"].FExpr + ";" + slabParams["与框架梁重合部分面积"].FExpr;
    };
    std::string summary;
    TCaDeductionHeight().Run(&FProject, TCaDeductionHeight::kAllComponents, summary);
    const std::string first = results();
    EXPECT_EQ(first.substr(0, first.find(";")), "120");
    // The run flags what it deducted; a second run over all recomputes it.
    beam.FComponent.FVerticalDeducted = true;
    slab.FComponent.FVerticalDeducted = true;
    // Each run uses a new object, so equal results cannot come from state kept in an earlier one.
    TCaDeductionHeight().Run(&FProject, TCaDeductionHeight::kAllComponents, summary);
    EXPECT_EQ(results(), first);
    // A run over the changed ones leaves them as they are.
    TCaDeductionHeight().Run(&FProject, TCaDeductionHeight::kChangedComponents, summary);
    EXPECT_EQ(results(), first);
}

TEST_F(VerticalDeduction, WithoutAProjectNothingChangesAndTheCommandTellsTheCounts)
{
    TCaDeductionHeight run;
    std::string summary = "unchanged";
    TObject other;
    // A plain TObject does not offer the project interface: Run returns 0 and leaves the caller's
    // text alone.
    EXPECT_EQ(run.Run(&other, TCaDeductionHeight::kAllComponents, summary), 0);
    EXPECT_EQ(summary, "unchanged");

    Add("梁", "框架梁");
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::RunVerticalDeduction(&FProject, TCaDeductionHeight::kAllComponents);
    // Put back before the first ASSERT, which would leave the test at once and keep the global
    // pointer on a destroyed local.
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Information);
    EXPECT_EQ(notifier.FMessages[0].FText, "垂直方向扣减已全部重新计算！\r\n本次计算包含：梁1根; 板0块; 墙0堵。");
}

} // namespace
