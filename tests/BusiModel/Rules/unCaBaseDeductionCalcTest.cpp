/*
 * Checks how a deduction calculator walks from a shape over its floors and neighbours and cuts the
 * neighbours' polygons out of what remains of it. TTestCalc replaces the decisions a real rule
 * would take, so a test chooses the cutting mode, and it logs which neighbours were asked about
 * and how much each cut removed. Shapes come from a TDeductionScene and have to be linked by Meet
 * before Execute; the results are read from their floor items. Further tests call the helpers
 * directly: point sorting, shared edges, deduction records, and the difference cut, which is
 * compared with a plain reference.
 */
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"

#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "Platform/Core/kvldProps.h"

#include "support/DeductionScene.h"
#include "support/PolygonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneShape;

// A calculator whose rule is itself, which lets every neighbour cut in the
// mode it is given, and which records what it was asked and what each cut
// removed.
class TTestCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TTestCalc, TCaBaseDeductionCalc)

public:
    enum class TMode { Difference, Split, SplitKeep };

    // With this default both split questions are answered false, which leaves the plain difference
    // cut.
    TMode FMode = TMode::Difference;
    bool FHasRule = true;
    // Nothing clears the log between runs, so it covers each Execute of one calculator; a test
    // that needs a fresh one makes a new calculator.
    std::vector<TObject*> FAsked;
    std::vector<double> FRemovedAreas;

    using TCaBaseDeductionCalc::AddDeductRecord;
    using TCaBaseDeductionCalc::CollectSharedEdges;
    using TCaBaseDeductionCalc::DeductDifference;

protected:
    // A non-null object is enough to count as a rule here; null makes Execute answer 1.
    TObject* GetRule() override { return FHasRule ? this : nullptr; }
    // A neighbour gets into the log only after passing the checks on placement, floor and bounds.
    // An empty log thus shows that it was dropped before the rule was asked, which an unchanged
    // area alone would not.
    bool CanDeduct(TObject*, TObject* Neighbour) override
    {
        FAsked.push_back(Neighbour);
        return true;
    }
    bool UseSplitKeep(TObject*, TObject*) override { return FMode == TMode::SplitKeep; }
    bool UseSplit(TObject*, TObject*) override { return FMode == TMode::Split; }
    // Reads the removed area once per cut, after the base's own step. The figure is that of the
    // current cut, not a running sum: two cutters give 60000 and then 40000.
    void SetDeducted() override
    {
        TCaBaseDeductionCalc::SetDeducted();
        FRemovedAreas.push_back(FRemoved->GetArea());
    }
};

// A parameter as the records read it: its published name and group.
class TTestParam : public TCaBaseItem {
    KVLD_CLASS(TTestParam, TCaBaseItem)

public:
    std::string GetGroup() const { return FGroup; }
    void SetGroup(const std::string& Value) { FGroup = Value; }
    std::string FGroup;
};

// Has to stand before the class definitions below, which refer to this table.
const kvld::TPropInfo kTestParamProps[] = {kvld::Prop<&TTestParam::GetGroup, &TTestParam::SetGroup>("Group")};

} // namespace

// Placed between two unnamed namespace blocks; the classes of the first one stay visible in the
// rest of the file. The calculator gets a factory and no properties, the parameter a property
// table and no factory.
KVLD_DEFINE_CLASS(TTestCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TTestCalc>, {})
KVLD_DEFINE_CLASS(TTestParam, TCaBaseItem, nullptr, kTestParamProps)

namespace {

// A wall 0..1000 x 0..200 on floor "1", 0..3000 high, and a pillar over its
// start 0..300 x 0..200.
struct WallAndPillar : ::testing::Test {
    // Declared first, because the two references below are initialised from shapes this scene
    // creates.
    TDeductionScene FScene;
    TSceneShape& FWall = FScene.AddShape("墙", "砼墙", {0, 0, 1000, 200}, 0, 3000);
    TSceneShape& FPillar = FScene.AddShape("柱", "砼柱", {0, 0, 300, 200}, 0, 3000);

    WallAndPillar() { TDeductionScene::Meet(FWall, FPillar); }
};

TEST_F(WallAndPillar, ANeighbourIsCutOutOfEveryFloorOfTheShape)
{
    TTestCalc calc;
    EXPECT_EQ(calc.Execute(&FWall), 0);
    // The pillar takes X 0 to 300 of the wall's 1000 over its full width, so 700 x 200 is left.
    EXPECT_DOUBLE_EQ(FWall.RemainingArea("1"), 700 * 200);
    EXPECT_DOUBLE_EQ(FWall.FloorItem("1")->FInMPList.GetArea(), 1000 * 200); // as built stays
    EXPECT_EQ(calc.FAsked, std::vector<TObject*>{&FPillar});
}

TEST_F(WallAndPillar, ShapesThatCannotBeCalculatedAnswerOne)
{
    TTestCalc calc;
    EXPECT_EQ(calc.Execute(nullptr), 1);
    EXPECT_EQ(calc.Execute(&FScene.FSheet), 1); // no placed shape
    TTestCalc noRule;
    noRule.FHasRule = false;
    EXPECT_EQ(noRule.Execute(&FWall), 1);
    TCaBaseDeductionCalc base; // the base has no rule
    EXPECT_EQ(base.Execute(&FWall), 1);

    // The rule and the shape are valid again here, so the 1 comes from the missing axis net alone.
    // The empty log afterwards covers all three refused runs of this calculator.
    FScene.FSheet.FHasAxisNet = false;
    EXPECT_EQ(calc.Execute(&FWall), 1);
    EXPECT_DOUBLE_EQ(FWall.RemainingArea("1"), 1000 * 200);
    EXPECT_TRUE(calc.FAsked.empty());
}

TEST_F(WallAndPillar, AnEmptyElevationRangeAnswersOneOnlyWhileItIsStale)
{
    auto* own = FWall.FComponent.Instance("1");
    // Top equal to bottom leaves no height. With current data that is a valid result and answers
    // 0; with stale data the range cannot be relied on and the answer is 1.
    own->FTop = own->FBottom;
    TTestCalc calc;
    EXPECT_EQ(calc.Execute(&FWall), 0);
    own->FStale = true;
    EXPECT_EQ(calc.Execute(&FWall), 1);
    // The wall gets its proper range back, so that the next refusal can only come from the pillar,
    // whose top of -1 lies below its bottom of 0.
    own->FTop = 3000;
    own->FStale = false;
    auto* pillar = FPillar.FComponent.Instance("1");
    pillar->FTop = -1;
    pillar->FStale = true;
    EXPECT_EQ(calc.Execute(&FWall), 1); // the neighbour's range, too
    EXPECT_DOUBLE_EQ(FWall.RemainingArea("1"), 1000 * 200);
}

TEST_F(WallAndPillar, ANeighbourOnlyAboveOrBelowIsNotCut)
{
    struct Case {
        double FBottom, FTop;
        bool FCut;
    };
    // The common height is the lower top less the higher bottom. With the wall at 0 to 3000, a
    // pillar from 2999.999 shares 0.001 and cuts, while one from 3000 - 1e-11 shares too little.
    const Case cases[] = {
        {3000, 6000, false},       // touches the top
        {-500, 0, false},          // touches the bottom
        {3000 - 1e-11, 6000, false}, // common height not above 1e-10
        {2999.999, 6000, true},
        {-100, 5000, true},
    };
    for (const Case& c : cases) {
        auto* pillar = FPillar.FComponent.Instance("1");
        pillar->FBottom = c.FBottom;
        pillar->FTop = c.FTop;
        TTestCalc calc;
        // The scene is shared by the cases, so the remaining polygons are first set back to the
        // built ones; otherwise the cut of the fourth case would still show in the fifth.
        FWall.Remaining("1").Assign(&FWall.FloorItem("1")->FInMPList);
        EXPECT_EQ(calc.Execute(&FWall), 0);
        EXPECT_EQ(FWall.RemainingArea("1") < 1000 * 200, c.FCut) << c.FBottom;
    }
}

TEST_F(WallAndPillar, NeighboursNotPlacedOrMissingOnTheFloorAreSkipped)
{
    FPillar.FIsAdded = false;
    TTestCalc calc;
    calc.Execute(&FWall);
    FPillar.FIsAdded = true;
    // Placed again, but its component now belongs to another floor, so the wall's floor "1" finds
    // no partner in it.
    FPillar.FComponent.Instance("1")->FFloorNo = "2";
    calc.Execute(&FWall);
    TDeductionScene::Meet(FWall, FWall); // the shape itself
    FWall.FIntersecting.push_back(nullptr); // an entry that does not resolve
    calc.Execute(&FWall);
    // One check for all the runs above, as the log adds up over them.
    EXPECT_TRUE(calc.FAsked.empty());
    EXPECT_DOUBLE_EQ(FWall.RemainingArea("1"), 1000 * 200);
}

TEST(DeductionCalc, BoundsOfTwoCastSlabsAreWidenedBy800OthersBy1)
{
    struct Case {
        const char* FOwn;
        const char* FOther;
        double FGap;
        bool FAsked;
    };
    // The margins of both rectangles add up: 800 + 800 bridges a gap of 1600 but not 1601, and 1 +
    // 1 bridges 2 but not 3. The wide margin needs a cast slab on both sides; next to a pillar the
    // slab has the narrow one.
    const Case cases[] = {
        {"现浇板", "现浇板", 1600, true}, // each rectangle widened by 800
        {"现浇板", "现浇板", 1601, false},
        {"现浇板", "砼柱", 3, false},
        {"砼墙", "砼柱", 2, true}, // each widened by 1
        {"砼墙", "砼柱", 3, false},
    };
    for (const Case& c : cases) {
        TDeductionScene scene;
        // Both shapes have the category "板" in each case, so only the sub-class can make the
        // difference.
        TSceneShape& own = scene.AddShape("板", c.FOwn, {0, 0, 1000, 1000}, 0, 100);
        TSceneShape& other = scene.AddShape("板", c.FOther, {1000 + c.FGap, 0, 2000 + c.FGap, 1000}, 0, 100);
        TDeductionScene::Meet(own, other);
        TTestCalc calc;
        // Only the question matters here; across a gap there would be nothing to cut.
        calc.Execute(&own);
        EXPECT_EQ(calc.FAsked.size() == 1, c.FAsked) << c.FOther << " " << c.FGap;
    }
}

TEST(DeductionCalc, ASecondCutterCutsWhatTheFirstLeft)
{
    // Cutters 0..300 and 200..500 overlap each other by 100.
    for (const auto mode : {TTestCalc::TMode::Difference, TTestCalc::TMode::Split, TTestCalc::TMode::SplitKeep}) {
        TDeductionScene scene;
        TSceneShape& wall = scene.AddShape("墙", "砼墙", {0, 0, 1000, 200}, 0, 3000);
        TSceneShape& first = scene.AddShape("柱", "砼柱", {0, 0, 300, 200}, 0, 3000);
        TSceneShape& second = scene.AddShape("柱", "砼柱", {200, 0, 500, 200}, 0, 3000);
        TDeductionScene::Meet(wall, first);
        TDeductionScene::Meet(wall, second);
        TTestCalc calc;
        calc.FMode = mode;
        EXPECT_EQ(calc.Execute(&wall), 0);
        // The cutters together cover 0 to 500, and each mode has to leave the other half.
        EXPECT_DOUBLE_EQ(wall.RemainingArea("1"), 500 * 200);
        if (mode == TTestCalc::TMode::Difference) {
            EXPECT_EQ(calc.FRemovedAreas, (std::vector<double>{0, 0})); // removed parts are kept by splits only
            continue;
        }
        // The second cutter is 300 long, but its part from 200 to 300 went with the first, so it
        // removes only 300 to 500, that is 200 x 200.
        EXPECT_EQ(calc.FRemovedAreas, (std::vector<double>{300 * 200, 200 * 200}));
        const double kept = wall.FloorItem("1")->FCutList.GetArea();
        // Only SplitKeep moves the removed pieces to the cut list, where both cuts add up to 300 +
        // 200 = 500 in length; a plain split leaves that list empty.
        EXPECT_DOUBLE_EQ(kept, mode == TTestCalc::TMode::SplitKeep ? 500 * 200 : 0);
    }
}

TEST(DeductionCalc, SplitKeepMovesTheInsidePartToTheCutList)
{
    TDeductionScene scene;
    TSceneShape& slab = scene.AddShape("板", "现浇板", {0, 0, 1000, 1000}, 0, 100);
    // Lies wholly inside the slab and reaches through its height, so the slab keeps a hole and
    // 1000000 - 40000 = 960000 remains.
    TSceneShape& pillar = scene.AddShape("柱", "砼柱", {400, 400, 600, 600}, -3000, 100);
    TDeductionScene::Meet(slab, pillar);
    TTestCalc calc;
    calc.FMode = TTestCalc::TMode::SplitKeep;
    EXPECT_EQ(calc.Execute(&slab), 0);
    const auto& item = *slab.FloorItem("1");
    EXPECT_DOUBLE_EQ(item.FMPList.GetArea(), 1000 * 1000 - 200 * 200);
    // Asserted first: the pillar's part has to arrive as a single polygon.
    ASSERT_EQ(item.FCutList.GetCount(), 1);
    EXPECT_DOUBLE_EQ(item.FCutList.GetArea(), 200 * 200);
    EXPECT_EQ(calc.FRemovedAreas, std::vector<double>{200 * 200}); // and a copy in Removed
}

TEST(DeductionCalc, TheFoundationFloorAndTheFirstStoreySeeEachOthersPillarsAndWalls)
{
    struct Case {
        const char* FOwnCategory;
        const char* FOwnSubClass;
        const char* FOwnFloor;
        const char* FNbCategory;
        const char* FNbSubClass;
        const char* FNbFloor;
        bool FCut;
    };
    // Floor "0" is the foundation floor and "1" the first storey. Whether a neighbour is seen
    // across them depends on both kinds and on the direction: a foundation beam sees pillars above
    // but no walls, a brick wall sees walls below but no slabs. The last case repeats the pillar
    // and slab of the one before from floor "2", where nothing below is seen.
    const Case cases[] = {
        {"基础工程", "基础梁", "0", "柱", "砼柱", "1", true},  // a first-storey pillar cuts below
        {"基础工程", "基础梁", "0", "柱", "构造柱", "1", true},
        {"基础工程", "基础梁", "0", "柱", "异形柱", "1", false}, // not a pillar kind
        {"基础工程", "基础梁", "0", "墙", "砼墙", "1", false},
        {"墙", "砖墙", "1", "墙", "砼墙", "0", true},          // a brick wall sees walls below
        {"墙", "砖墙", "1", "板", "现浇板", "0", false},
        {"墙", "砼墙", "1", "墙", "砼墙", "0", false},
        {"柱", "砼柱", "1", "板", "现浇板", "0", true},        // a pillar sees anything below
        {"柱", "砼柱", "2", "板", "现浇板", "0", false},
    };
    for (const Case& c : cases) {
        TDeductionScene scene;
        // Plan and height overlap in the same way in each case, so only kinds and floors decide.
        TSceneShape& own = scene.AddShape(c.FOwnCategory, c.FOwnSubClass, {0, 0, 1000, 200}, 0, 3000, {c.FOwnFloor});
        TSceneShape& nb = scene.AddShape(c.FNbCategory, c.FNbSubClass, {0, 0, 300, 200}, 0, 3000, {c.FNbFloor});
        TDeductionScene::Meet(own, nb);
        TTestCalc calc;
        calc.Execute(&own);
        EXPECT_EQ(own.RemainingArea(c.FOwnFloor) < 1000 * 200, c.FCut) << c.FOwnSubClass << " / " << c.FNbSubClass;
    }
    // Without a second storey nothing is seen across floors.
    TDeductionScene scene;
    scene.FSheet.FSecondStoreyNo.clear();
    // The same kinds as the pillar and slab that do cut above; here the neighbour is not even
    // asked about.
    TSceneShape& own = scene.AddShape("柱", "砼柱", {0, 0, 1000, 200}, 0, 3000, {""});
    TSceneShape& nb = scene.AddShape("板", "现浇板", {0, 0, 300, 200}, 0, 3000, {"0"});
    TDeductionScene::Meet(own, nb);
    TTestCalc calc;
    calc.Execute(&own);
    EXPECT_TRUE(calc.FAsked.empty());
}

TEST_F(WallAndPillar, QueryCanDeductAsksTheCalculatorAboutOneNeighbour)
{
    TTestCalc calc;
    // Runs without a preceding Execute and puts the question to CanDeduct, which is why the
    // neighbour shows up in the log.
    EXPECT_TRUE(calc.QueryCanDeduct(&FWall, &FPillar));
    EXPECT_EQ(calc.FAsked, std::vector<TObject*>{&FPillar});
    EXPECT_DOUBLE_EQ(FWall.RemainingArea("1"), 1000 * 200); // nothing is cut
}

TEST(DeductionCalc, PillarKindsAreTheFourPillarSubClasses)
{
    // Category and sub-class both count: "暗柱" is no pillar kind although its category is "柱", and
    // "砼柱" is none under "墙".
    TCaBaseDeductionCalc calc;
    EXPECT_TRUE(calc.IsPillarKind("柱", "砼柱"));
    EXPECT_TRUE(calc.IsPillarKind("柱", "石柱"));
    EXPECT_TRUE(calc.IsPillarKind("柱", "砖柱"));
    EXPECT_FALSE(calc.IsPillarKind("柱", "暗柱"));
    EXPECT_FALSE(calc.IsPillarKind("墙", "砼柱"));
}

TEST(DeductionCalc, SortPointsByXYComparesRoundedCoordinatesAndKeepsEqualPointsInOrder)
{
    GPointF points[] = {{1, 0.00004}, {1, 0.00001}, {0, 5}, {1, -2}};
    // The number is the index of the last point, not a count: 3 sorts all four points, and the 0
    // further down leaves a pair as it is.
    TCaBaseDeductionCalc::SortPointsByXY(points, 3);
    EXPECT_EQ(points[0], (GPointF{0, 5}));
    EXPECT_EQ(points[1], (GPointF{1, -2}));
    // Compared exactly, 0.00001 would come before 0.00004; the kept order shows that the rounded
    // values are compared and that the sort is stable.
    EXPECT_EQ(points[2], (GPointF{1, 0.00004})); // both Y round to 0.0000
    EXPECT_EQ(points[3], (GPointF{1, 0.00001}));
    GPointF pair[] = {{2, 0}, {1, 0}};
    TCaBaseDeductionCalc::SortPointsByXY(pair, 0); // only point 0 takes part
    EXPECT_EQ(pair[0], (GPointF{2, 0}));
}

TEST(DeductionCalc, SharedEdgesAreCollectedWithTheirLength)
{
    TCaMultiPolygonList own;
    kvld::test::AddRectPolygon(own, {0, 0, 10, 10});
    TCaMultiPolygonList others;
    // Touches the own square along X 10 from Y 0 to 5, so half of that edge is shared.
    kvld::test::AddRectPolygon(others, {10, 0, 20, 5});  // along the right edge, 5 long
    kvld::test::AddRectPolygon(others, {30, 30, 40, 40}); // far away
    kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
    double length = -1;
    ASSERT_TRUE(TTestCalc::CollectSharedEdges(own.GetPolygon(0), &others, segments, length));
    EXPECT_DOUBLE_EQ(length, 5);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].FStartX, 10);
    EXPECT_EQ(segments[0].FStartY, 0);
    EXPECT_EQ(segments[0].FEndX, 10);
    EXPECT_EQ(segments[0].FEndY, 5);
    const auto& loop = own.GetPolygon(0)->GetOuterLoop();
    // The flag sits on the point where an edge starts. The call marks the own polygon itself, and
    // does so even though only 5 of the edge's 10 are shared.
    EXPECT_TRUE(loop[1].IsEdgeShared); // the edge (10, 0) -> (10, 10)
    EXPECT_FALSE(loop[0].IsEdgeShared);

    TCaMultiPolygonList none;
    // Gets the segment and the length of 5 from the call before, which shows that both are reset
    // when nothing is shared.
    EXPECT_FALSE(TTestCalc::CollectSharedEdges(own.GetPolygon(0), &none, segments, length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(segments.empty());
}

TEST_F(WallAndPillar, DeductRecordsGoToTheFloorComponentsScratchpad)
{
    // A calculator that records one deduction per neighbour it cut.
    struct TRecordingCalc : TTestCalc {
        // Not owned; the test's param is created before the calculator and outlives it.
        TTestParam* FParam = nullptr;
        void FinishFloorItem() override
        {
            // Of the three attempts only this one has both a neighbour and a parameter. The other
            // two lack one of them and must leave no record, hence the count of 1 below.
            AddDeductRecord(FNeighbourComponent, FParam, -1, 200 * 300, 0);
            AddDeductRecord(nullptr, FParam, -1, 1, 0);
            AddDeductRecord(FNeighbourComponent, nullptr, -1, 1, 0);
        }
    };
    auto param = kvld::MakeObject<TTestParam>();
    param->SetName("清单模板面积");
    param->FGroup = "清单工程量";
    TRecordingCalc calc;
    calc.FParam = param.get();
    // The records arise during this run, through FinishFloorItem, and land with the wall's
    // component on floor "1", not with the pillar's.
    calc.Execute(&FWall);
    TCaDeductItemScratchpad& pad = *FWall.FComponent.Instance("1")->GetDeductScratchpad();
    ASSERT_EQ(pad.GetCount(), 1);
    const TCaDeductItemScratchpadItem* record = pad.EntryAt(0);
    EXPECT_EQ(record->GetNeighbourIDPath(), FPillar.FComponent.Instance("1")->GetIDPath());
    EXPECT_EQ(record->GetValue1(), -1);
    EXPECT_EQ(record->GetValue2(), 200 * 300);
    EXPECT_EQ(record->GetSign(), 0);
    EXPECT_EQ(record->GetParamName(), "清单模板面积");
    EXPECT_EQ(record->GetParamGroup(), "清单工程量");
}

// The difference cuts, against each cutter in turn doing what they always did:
// every polygon less the cutter through the shared manager, the pieces in
// place of the polygons. A list cut from another (not copied first) ends the
// same, and so does one calculator's second cut (its pieces reused).
TEST(DeductionCalc, DifferenceCutsLeaveWhatCuttingEachPolygonByEachCutterLeaves)
{
    using kvld::test::ListText;
    // Adds the corners in ring order, starting at (X0, Y0) and going along X first.
    const auto fillRect = [](unCaMultiPolygon::TBoLoop& Loop, double X0, double Y0, double X1, double Y1) {
        for (const auto& [x, y] : {std::pair{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}})
            Loop.AddPoint(x, y);
    };
    // Builds the expected result. The cutters form the outer loop, so each one works on what the
    // one before it has left.
    const auto cutByEach = [](TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters) {
        for (int c = 0; c < Cutters.GetCount(); ++c) {
            // Fewer than three points enclose no area, so such a cutter is passed over.
            if (Cutters.GetPolygon(c)->GetOuterLoop().Count() <= 2)
                continue;
            TCaMultiPolygonList pieces;
            for (int i = 0; i < Polygons.GetCount(); ++i) {
                Get2DBoolOperManage().Execute(TCa2DBoolOperManage::opDifference, Polygons.GetPolygon(i),
                                              Cutters.GetPolygon(c));
                // The manager is shared, so its result is taken over before the next Execute uses
                // it again.
                pieces.MoveFrom(*Get2DBoolOperManage().GetResult());
            }
            // Done only after the inner loop, which still walks the old polygons by index.
            Polygons.ClearAndMoveFrom(pieces);
        }
    };
    struct TCase {
        const char* FName;
        std::vector<std::vector<double>> FCutters; // rectangles; two numbers: a two-point cutter
    };
    const TCase cases[] = {
        {"no cutter", {}},
        {"only cutters too short to count", {{0, 0, 500, 0}}},
        {"one cutter across both pieces", {{900, -50, 1300, 2000}}},
        {"two overlapping cutters and a short one", {{0, 0, 300, 200}, {1, 1}, {200, 100, 500, 1500}}},
        {"a cutter into the hole", {{450, 450, 700, 700}}},
        {"cutters that take everything", {{-10, -10, 3000, 3000}, {0, 0, 10, 10}}},
    };
    // The source mixes a hole, fractional sizes, an ID and a mid line. Its two polygons lie apart,
    // with X 1000.5 to 1200 free between them, so the cutter from 900 to 1300 reaches both.
    TCaMultiPolygonList from;
    TCaMultiPolygon& first = from.AddNew();
    fillRect(first.GetOuterLoop(), 0, 0, 1000.5, 1000);
    fillRect(first.AddInnerLoop(), 400, 400, 600, 600);
    first.SetID(4);
    first.SetCompID("板");
    first.GetMidLoop().AddPoint(0, 500);
    TCaMultiPolygon& second = from.AddNew();
    fillRect(second.GetOuterLoop(), 1200, 0, 1600, 1800.25);
    // Goes between (1200, 0) and (1600, 0), on the straight lower edge, so both ways of cutting
    // have to treat such a point alike.
    second.GetOuterLoop().InsertPoint(1, 1400, 0); // collinear
    // One calculator serves all cases, so whatever it keeps between cuts must not show up in a
    // later result.
    TTestCalc calc;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        TCaMultiPolygonList cutters;
        for (const auto& r : c.FCutters) {
            TCaMultiPolygon& cutter = cutters.AddNew();
            // Four numbers make a rectangle; a shorter entry gives a loop too short to cut.
            if (r.size() == 4)
                fillRect(cutter.GetOuterLoop(), r[0], r[1], r[2], r[3]);
            else
                cutter.GetOuterLoop().AddPoint(r[0], r[1]);
        }
        TCaMultiPolygonList expected;
        // Works on copies, as the source is needed unchanged for the cuts below and for the cases
        // to come.
        expected.AddCopies(&from);
        cutByEach(expected, cutters);
        for (int round = 0; round < 2; ++round) {
            TCaMultiPolygonList inPlace;
            inPlace.AddCopies(&from);
            calc.DeductDifference(inPlace, cutters);
            EXPECT_EQ(ListText(inPlace), ListText(expected));
            TCaMultiPolygonList into;
            // This form reads one list and fills another. The next round and the next case start
            // from the same source, so a change made to it here would spoil their comparison.
            calc.DeductDifference(from, into, cutters);
            EXPECT_EQ(ListText(into), ListText(expected));
        }
    }
}

} // namespace
