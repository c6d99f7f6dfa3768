// Strip-footing notations: the checks of both analysers with their messages,
// the main bars of every item in both directions, distribution bars by count,
// and the joints along a footing with their summary.
#include "BusiModel/SteelCalcKinds/unCaTTJSteelAnalysis.h"

#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/SteelCalcKinds/kvldTTJJoints.h"
#include "BusiModel/SteelCalcKinds/unCaTTJCompSteelData.h"
#include "PillarNotationScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TTJSteelAnalysis : public kvld::test::PillarNotationScene {
protected:
    void SetUp() override
    {
        PillarNotationScene::SetUp();
        RegisterTTJSteelCalcClasses();
        FFooting = kvld::test::NewComponent("TJ1");
        FFooting->SetCompCategory("基础工程");
        FFooting->SetCompSubClass("砼条基");
    }
    void TearDown() override
    {
        FFooting.reset();
        PillarNotationScene::TearDown();
    }
    void Build(TCaBaseSteelAnalysis& Analysis, std::string_view Kind, const kvld::TClassInfo& BarClass,
               std::string_view Text)
    {
        EXPECT_FALSE(Analysis.CreateCompSteels(FFooting.get(), Kind, BarClass, FList.get(), Text));
    }

    std::unique_ptr<TCaComponent> FFooting;
};

kvld::TStripAxis Strip(double X0, double Y0, double X1, double Y1, double Width, const char* Category = "主条基")
{
    return {nullptr, {X0, Y0}, {X1, Y1}, Width, Category};
}

} // namespace

TEST_F(TTJSteelAnalysis, ChecksAndMessages)
{
    TCaTTJStressSteelAnalysis stress;
    TCaTTJDistributeSteelAnalysis distribution;
    const std::string spacing = "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！";
    const std::string count = "钢筋数量输入有误，正确的钢筋数量范围为[1,30000]之间的整数！";
    struct TCase {
        TCaBaseSteelAnalysis* Analysis;
        const char* Text;
        std::string Message; // empty: accepted
    };
    for (const TCase& c : {
             TCase{&stress, "b12@200+c10@200/B10@200", ""},
             TCase{&stress, "B12@200+B12@200+B12@200",
                   "受力筋信息格式有误，正确格式如B12@200，有两种钢筋信息用\"+\"连接，下上部用\"/\"隔开"},
             TCase{&stress, "12B14", "受力筋信息格式有误，正确格式如B12@200，有两种钢筋信息用\"+\"连接，下上部用\"/\"隔开"},
             TCase{&stress, "B12@40", spacing},
             TCase{&stress, "B13@200", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
             TCase{&distribution, "12B14/B12@100", ""},
             TCase{&distribution, "30001B12", count},
             TCase{&distribution, "B12@100/B12@100/B12@100", "分布筋信息格式有误，正确格式如B12@100或12B14，下上部用\"/\"隔开"},
         }) {
        std::string text = c.Text;
        std::string message;
        EXPECT_EQ(c.Analysis->Check(text, message), c.Message.empty()) << c.Text << " " << message;
        EXPECT_EQ(message, c.Message) << c.Text;
    }
}

TEST_F(TTJSteelAnalysis, MainBarsOfEveryItemInBothDirections)
{
    TCaTTJStressSteelAnalysis stress;
    Build(stress, "分布筋", TCaTTJCompStressSteel::StaticClassInfo(), "B12@200");
    EXPECT_EQ(Count(), 0);
    Build(stress, "受力筋", TCaTTJCompStressSteel::StaticClassInfo(), "B12@200/C10@150");
    ASSERT_EQ(Count(), 4);
    const std::vector<std::string> expected{"底部受力筋 1", "底部受力筋 2", "顶部受力筋 3", "顶部受力筋 4"};
    EXPECT_EQ(Codes(), expected);
    auto& across = Bar<TCaTTJCompStressSteel>(1);
    EXPECT_EQ(across.GetDirection(), "横向受力筋");
    auto& top = Bar<TCaTTJCompTopStressSteel>(2);
    EXPECT_EQ(top.GetDirection(), "纵向受力筋");
    EXPECT_EQ(top.GetSteelLevel(), "C");
    EXPECT_EQ(top.GetSpacing(), "150");
    EXPECT_EQ(top.GetSteelJoinType(), "绑扎");
    // A footing without a drawn axis has no free ends to count.
    EXPECT_EQ(across.GetFreeEndCount(), 0);
    EXPECT_FALSE(top.GetStartBreak());
}

TEST_F(TTJSteelAnalysis, DistributionBarsByCount)
{
    TCaTTJDistributeSteelAnalysis distribution;
    Build(distribution, "分布筋", TCaTTJCompDistributeSteel::StaticClassInfo(), "12B14/2A10");
    ASSERT_EQ(Count(), 14);
    auto& bottom = Bar<TCaTTJCompDistributeSteel>(0);
    EXPECT_EQ(bottom.GetCode(), "底部分布筋");
    EXPECT_EQ(bottom.GetSteelRadical(), "1");
    EXPECT_EQ(bottom.GetSteelDiameter(), "14");
    EXPECT_EQ(bottom.GetJunction(true), "无");
    EXPECT_FALSE(bottom.GetHasEndPoints());
    EXPECT_EQ(Bar<TCaTTJCompDistributeSteel>(13).GetCode(), "顶部分布筋");
    EXPECT_EQ(Bar<TCaTTJCompDistributeSteel>(13).GetSteelLevel(), "A");
}

TEST(TTJJoints, AFreeFootingHasTwoFreeEnds)
{
    std::vector<TInterRecord> records = kvld::CollectStressJoints(Strip(0, 0, 6000, 0, 1000), {}, "");
    const kvld::TStressJointSummary summary = kvld::SummarizeJoints(records, "");
    EXPECT_EQ(summary.FreeEndCount, 2);
    EXPECT_EQ(summary.CrossCount, 0);
    EXPECT_FALSE(summary.StartBreak || summary.EndBreak);
    EXPECT_EQ(summary.EndPoint, (GPointF{6000, 0}));
}

TEST(TTJJoints, CornersTeesAndCrossings)
{
    // An L corner at the start: one free end left, no break.
    std::vector<TInterRecord> corner =
        kvld::CollectStressJoints(Strip(0, 0, 6000, 0, 1000), {Strip(0, 0, 0, 5000, 800)}, "");
    kvld::TStressJointSummary summary = kvld::SummarizeJoints(corner, "");
    EXPECT_EQ(summary.FreeEndCount, 1);
    EXPECT_EQ(corner.front().JointKind, "L型");
    EXPECT_DOUBLE_EQ(summary.StartWidth, 800);
    EXPECT_FALSE(summary.StartBreak);

    // Ending on the middle of another strip: a T joint that breaks the bars,
    // unless every joint runs through.
    const kvld::TStripAxis tee = Strip(-3000, 0, 3000, 0, 1200);
    std::vector<TInterRecord> joints = kvld::CollectStressJoints(Strip(0, 0, 0, 5000, 1000), {tee}, "");
    EXPECT_TRUE(kvld::SummarizeJoints(joints, "").StartBreak || kvld::SummarizeJoints(joints, "").EndBreak);
    EXPECT_FALSE(kvld::SummarizeJoints(joints, kvld::kAllThrough).StartBreak);
    EXPECT_FALSE(kvld::SummarizeJoints(joints, kvld::kAllThrough).EndBreak);

    // A secondary strip crossing a main one counts the crossing; the main one
    // is not interrupted.
    const kvld::TStripAxis main = Strip(-3000, 0, 3000, 0, 1200);
    const kvld::TStripAxis secondary = Strip(0, -3000, 0, 3000, 800, "次条基");
    std::vector<TInterRecord> crossed = kvld::CollectStressJoints(secondary, {main}, "");
    summary = kvld::SummarizeJoints(crossed, "");
    EXPECT_EQ(summary.CrossCount, 1);
    EXPECT_DOUBLE_EQ(summary.CrossWidthSum, 1200);
    EXPECT_EQ(summary.FreeEndCount, 2);
    std::vector<TInterRecord> through = kvld::CollectStressJoints(main, {secondary}, "");
    EXPECT_EQ(kvld::SummarizeJoints(through, "").CrossCount, 0);

    // Same category: only the setting's interrupted direction counts it.
    const kvld::TStripAxis other = Strip(0, -3000, 0, 3000, 800);
    std::vector<TInterRecord> same = kvld::CollectStressJoints(main, {other}, kvld::kAllThrough);
    EXPECT_EQ(kvld::SummarizeJoints(same, kvld::kAllThrough).CrossCount, 0);
}

TEST(TTJJoints, RecordsSortBySmallerXThenLargerY)
{
    std::vector<TInterRecord> records{{nullptr, "a", 0, false, {5, 0}},
                                      {nullptr, "b", 0, false, {1, 0}},
                                      {nullptr, "c", 0, false, {1.05, 9}}};
    kvld::SortJointRecords(records);
    EXPECT_EQ(records[0].JointKind, "c");
    EXPECT_EQ(records[1].JointKind, "b");
    EXPECT_EQ(records[2].JointKind, "a");
}

namespace {

std::vector<GPointF> Box(double X0, double Y0, double X1, double Y1)
{
    return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
}

kvld::TDistNeighbour StripNeighbour(GPointF C, GPointF G, std::vector<GPointF> Outer, double Width,
                                    const char* Category = "主条基")
{
    kvld::TDistNeighbour other;
    other.HasAxis = true;
    other.C = C;
    other.G = G;
    other.Outer = std::move(Outer);
    other.Width = Width;
    other.Category = Category;
    return other;
}

std::vector<std::string> Kinds(const std::vector<TInterRecord>& Records)
{
    std::vector<std::string> kinds;
    for (const TInterRecord& record : Records)
        kinds.push_back(record.JointKind + (record.Through ? "+" : ""));
    return kinds;
}

} // namespace

TEST(TTJJoints, DistributionBarsStartAtACornerAndRunThroughTees)
{
    const kvld::TDistFooting footing{{0, 0}, {6000, 0}, 1000, Box(-500, -500, 6000, 500), "主条基"};
    // A corner at the start replaces that end.
    const kvld::TDistNeighbour corner = StripNeighbour({0, 0}, {0, 5000}, Box(-500, -500, 500, 5000), 1000);
    std::vector<TInterRecord> segments = kvld::DistSegmentRecords(kvld::CollectDistJoints(footing, {corner}, "", ""));
    EXPECT_EQ(Kinds(segments), (std::vector<std::string>{"L形+", "无"}));
    EXPECT_DOUBLE_EQ(segments.front().Width, 500);
    segments = kvld::DistSegmentRecords(kvld::CollectDistJoints(footing, {corner}, "", "是"));
    EXPECT_EQ(Kinds(segments), (std::vector<std::string>{"L形", "无"}));

    // Ending on the middle of another strip makes a T joint: through only
    // when every joint runs through. A strip that ends on this one's middle
    // is no joint of its bars.
    const kvld::TDistNeighbour tee = StripNeighbour({6000, -3000}, {6000, 3000}, Box(5500, -3000, 6500, 3000), 1000);
    segments = kvld::DistSegmentRecords(kvld::CollectDistJoints(footing, {tee}, "", ""));
    EXPECT_EQ(Kinds(segments), (std::vector<std::string>{"无", "T形"}));
    segments = kvld::DistSegmentRecords(kvld::CollectDistJoints(footing, {tee}, kvld::kAllThrough, ""));
    EXPECT_EQ(Kinds(segments), (std::vector<std::string>{"无", "T形+"}));
    const kvld::TDistNeighbour stem = StripNeighbour({3000, 400}, {3000, 5000}, Box(2500, 400, 3500, 5000), 1000);
    EXPECT_EQ(Kinds(kvld::CollectDistJoints(footing, {stem}, "", "")), (std::vector<std::string>{"无", "无"}));

    // An isolated footing wholly inside the strip (its cut leaves a hole) is
    // no joint.
    kvld::TDistNeighbour inside;
    inside.IsStrip = false;
    inside.Outer = Box(2800, -200, 3200, 200);
    inside.CutIsJoint = false;
    EXPECT_EQ(Kinds(kvld::CollectDistJoints(footing, {inside}, "", "")), (std::vector<std::string>{"无", "无"}));
}

// A foundation beam the footing ends on breaks its main bars and stops its
// distribution bars whatever the setting; one it crosses, or one drawn over
// a strip the footing meets there, is no joint of its own.
TEST(TTJJoints, AFoundationBeamTheFootingEndsOnStopsItsBars)
{
    kvld::TStripAxis beam = Strip(6000, -3000, 6000, 3000, 300);
    beam.IsBeam = true;
    std::vector<TInterRecord> joints = kvld::CollectStressJoints(Strip(0, 0, 6000, 0, 800), {beam}, kvld::kAllThrough);
    const kvld::TStressJointSummary summary = kvld::SummarizeJoints(joints, kvld::kAllThrough);
    EXPECT_TRUE(summary.EndBreak);
    EXPECT_DOUBLE_EQ(summary.EndWidth, 300);
    EXPECT_EQ(summary.FreeEndCount, 1);
    kvld::TStripAxis crossing = Strip(3000, -3000, 3000, 3000, 300);
    crossing.IsBeam = true;
    joints = kvld::CollectStressJoints(Strip(0, 0, 6000, 0, 800), {crossing}, "");
    EXPECT_EQ(kvld::SummarizeJoints(joints, "").FreeEndCount, 2);
    kvld::TStripAxis over = Strip(-3000, 0, 3000, 0, 300);
    over.IsBeam = true;
    joints = kvld::CollectStressJoints(Strip(0, 0, 0, 5000, 800), {Strip(-3000, 0, 3000, 0, 1200), over},
                                       kvld::kAllThrough);
    EXPECT_EQ(joints.size(), 2u); // the strip's T and the free end
    EXPECT_FALSE(kvld::SummarizeJoints(joints, kvld::kAllThrough).StartBreak);

    const kvld::TDistFooting footing{{0, 0}, {6000, 0}, 800, Box(-400, -400, 6000, 400), "主条基"};
    kvld::TDistNeighbour tee = StripNeighbour({6000, -3000}, {6000, 3000}, Box(5850, -3000, 6150, 3000), 300);
    tee.IsBeam = true;
    const std::vector<TInterRecord> segments =
        kvld::DistSegmentRecords(kvld::CollectDistJoints(footing, {tee}, kvld::kAllThrough, ""));
    EXPECT_EQ(Kinds(segments), (std::vector<std::string>{"无", "T形"}));
    EXPECT_DOUBLE_EQ(segments.back().Width, 150);
    kvld::TDistNeighbour across = StripNeighbour({3000, -3000}, {3000, 3000}, Box(2850, -3000, 3150, 3000), 300);
    across.IsBeam = true;
    EXPECT_EQ(Kinds(kvld::CollectDistJoints(footing, {across}, "", "")), (std::vector<std::string>{"无", "无"}));
}
