/*
 * These tests check how a beam is broken by pillars and walls, what it records for the parts it
 * loses, and how its supports and spans are built. Plain scene shapes serve for the records. For
 * supports and spans, TGirderSceneShape and TGirderFloorItem stand in for a real beam: the
 * calculator asks the shape for a support point, hands back the support with the covered area on
 * either side, and then has the floor item rebuild its spans from those supports. The spans are
 * finally tied to sub-components and polygons by name and number. The test beams run along X, and
 * the span helpers rely on that.
 */
#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"

#include "BusiModel/Shapes/kvldGirderShapeIntf.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"

#include "support/DeductionRun.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kvld::test::RecordsOf;
using kvld::test::TDeductionScene;
using kvld::test::TSceneShape;

// A scene shape that answers the girder's questions as a straight beam along
// its first-to-last line would: a neighbour carries it at the foot of the
// neighbour's centre, and the supports it is given are kept in order.
class TGirderSceneShape : public TSceneShape, public kvld::IGirderShape {
    KVLD_CLASS(TGirderSceneShape, TSceneShape)

public:
    // FLeft and FRight are the covered areas before and after FPoint, seen from the beam's first
    // point towards its last.
    struct TSupport {
        TObject* FShape;
        std::string FFloor;
        GPointF FPoint;
        double FLeft;
        double FRight;
    };
    int FPurges = 0;
    std::vector<TSupport> FSupports;

    // Only counts the calls. FSupports keeps its entries, so after a purge the supports of an
    // earlier pass can still be found.
    void PurgeSupports() override { ++FPurges; }
    bool GetSupportPoint(TObject* Neighbour, std::string_view, GPointF& P, int& ArcIndex, bool& OnArc) override
    {
        // No arc is reported, which fits a beam made of one straight line.
        ArcIndex = -1;
        OnArc = false;
        auto* other = dynamic_cast<TSceneShape*>(Neighbour);
        if (!other)
            return false;
        // The foot lies on the beam's own line however far the neighbour's centre is from it. A
        // pillar over 2800..3200 gives X 3000.
        P = GetPerpendicularFoot(other->FPolygons.GetCenter(), {FFirst, FLast});
        return true;
    }
    bool HasSupportAt(const GPointF& P, double Tolerance) override
    {
        // The tolerance is inclusive: a support exactly that far away still counts as being at the
        // point.
        return std::ranges::any_of(FSupports,
                                   [&](const TSupport& s) { return GetPointDistance(s.FPoint, P) <= Tolerance; });
    }
    GLineSeg GetPerpendicularAt(const GPointF& P) override
    {
        const double length = GetPointDistance(FFirst, FLast);
        // The beam's direction turned by a quarter and scaled to length 1; the two ends must
        // differ, as their distance is the divisor. For a beam from (0, 0) to (6000, 0) this is
        // (0, 1), so the cut at X 3000 runs from (3000, -1) to (3000, 1).
        const GPointF across{-(FLast.Y - FFirst.Y) / length, (FLast.X - FFirst.X) / length};
        return {{P.X - across.X, P.Y - across.Y}, {P.X + across.X, P.Y + across.Y}};
    }
    TCaMultiPolygonList* GetDrawnPolygons() override { return &FPolygons; }
    bool GetFillUpEnds(GPointF& First, GPointF& Last) override
    {
        First = FFirst;
        Last = FLast;
        return true;
    }
    // A straight beam has only two points, so its first two are also its ends.
    bool GetFirstTwoPoints(GPointF& First, GPointF& Second) override { return GetFillUpEnds(First, Second); }
    void RecordSupport(TObject* Neighbour, std::string_view Floor, const GPointF& P, int, bool, double Left,
                       double Right) override
    {
        // The floor arrives as a view and is copied into a string, so the entry does not depend on
        // the caller's text. The arc arguments are dropped.
        FSupports.push_back({Neighbour, std::string(Floor), P, Left, Right});
    }
};

// A span along X between two support points.
class TSceneSpan final : public kvld::IGirderSpan {
public:
    TSceneSpan(double X0, double X1) : FX0(X0), FX1(X1) {}
    std::string GetCompID() override { return FCompID; }
    void SetCompID(std::string_view Value) override { FCompID = Value; }
    void SetLineWidth(double Value) override { FWidth = Value; }
    void SetID(int Value) override { FID = Value; }
    // Clearing and adding are separate calls, so a span assigned again must be cleared first or it
    // would list its polygons twice.
    void ClearPolygonIDs() override { FPolygonIDs.clear(); }
    void AddPolygonID(int ID) override { FPolygonIDs.push_back(ID); }
    bool ContainsPolygon(const TCaMultiPolygon& Polygon) override
    {
        // The centre alone decides, and the bounds are exclusive. With supports at 0, 3000 and
        // 6000, the piece 200..2800 has its centre at 1500 and falls in the first span; one
        // centred exactly on a support would fall in none.
        const double x = Polygon.GetCenter().X;
        return x > FX0 && x < FX1;
    }
    double FX0;
    double FX1;
    std::string FCompID;
    double FWidth = 0;
    int FID = -1;
    std::vector<int> FPolygonIDs;
};

// A floor item whose spans run between the supports its beam was given.
class TGirderFloorItem : public kvld::test::TSceneFloorItem, public kvld::IGirderFloorItem {
public:
    // Needs FBeam to be set. The beam's two ends and the X of each support become cuts, and each
    // pair of neighbouring cuts makes a span.
    bool RebuildSpans() override
    {
        std::vector<double> cuts{FBeam->FFirst.X, FBeam->FLast.X};
        for (const auto& support : FBeam->FSupports)
            cuts.push_back(support.FPoint.X);
        std::ranges::sort(cuts);
        // Merges cuts less than 1 apart, which works only on sorted values because unique compares
        // neighbours. Supports at 0, 3000 and 6000 give 0, 0, 3000, 6000, 6000 with the beam's
        // ends, and after merging two spans are left rather than two more of no length.
        cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double A, double B) { return std::abs(A - B) < 1; }),
                   cuts.end());
        // The spans are created anew, so pointers from GetSpan and the names and numbers set on
        // the old spans are lost; anything to be kept on a span must be assigned after the last
        // rebuild.
        FSpans.clear();
        for (std::size_t i = 1; i < cuts.size(); ++i)
            FSpans.emplace_back(cuts[i - 1], cuts[i]);
        ++FRebuilds;
        return true;
    }
    void RebuildPolygonsFromSpans() override {}
    void LinkSpansToSupports() override { ++FLinks; }
    bool HasOffsetSpan() override { return false; }
    int GetSpanCount() override { return static_cast<int>(FSpans.size()); }
    kvld::IGirderSpan* GetSpan(int Index) override { return &FSpans.at(static_cast<std::size_t>(Index)); }

    // Not owned, and not set when the scene creates the item: SpanBeam fills it in before the
    // first run.
    TGirderSceneShape* FBeam = nullptr;
    std::vector<TSceneSpan> FSpans;
    int FRebuilds = 0;
    int FLinks = 0;
};

// Makes CanDeduct callable from a test, so the decision can be checked without running a whole
// deduction.
class TOpenGirderCalc : public TCaGirderBreakDeductionCalc {
public:
    using TCaGirderBreakDeductionCalc::CanDeduct;
};

// A frame beam along X, 200 wide and 0..3000 high, with the parameters its
// records need; broken by every pillar and wall.
struct GirderBreak : kvld::test::BreakRuleTest {
    // Adds its two answers on each call, so a test that loops over beams clears the rules in
    // between.
    TSceneShape& Beam(std::string_view SubClass = "框架梁")
    {
        TSceneShape& beam = FScene.AddShape("梁", SubClass, {0, -100, 6000, 100}, 0, 3000);
        beam.FHasSection = false;
        beam.SetParam("线宽", 200);
        for (const char* name : {"清单实体", "定额实体", "清单脚手架", "定额脚手架"})
            beam.SetParam(name, 0, "m3");
        kvld::test::AddAnswer(FRules, SubClass, "构件大类", "柱", "是");
        kvld::test::AddAnswer(FRules, SubClass, "构件大类", "墙", "是");
        return beam;
    }
    TSceneShape& Pillar(std::string_view SubClass, double Top = 3000)
    {
        TSceneShape& pillar = FScene.AddShape("柱", SubClass, {2800, -200, 3200, 200}, 0, Top);
        pillar.FHasSection = false;
        // Meets the first shape of the scene, so the beam must be added before the pillar.
        TDeductionScene::Meet(*FScene.FShapes.front(), pillar);
        return pillar;
    }
    // Uses the calculator directly, without the factory; which kinds the factory maps to it is
    // tested separately.
    static int Run(TSceneShape& Beam) { return TCaGirderBreakDeductionCalc().Execute(&Beam); }
    // A frame beam along X whose floor item builds its spans from its
    // supports; broken by pillars.
    TGirderSceneShape& SpanBeam()
    {
        auto& beam = FScene.AddShape<TGirderSceneShape, TGirderFloorItem>("梁", "框架梁", {0, -100, 6000, 100}, 0, 3000);
        beam.FHasSection = false;
        beam.SetParam("线宽", 200);
        // Without this link the floor item could not read the beam's ends or supports when it
        // builds its spans.
        static_cast<TGirderFloorItem&>(*beam.FFloorItems.front()).FBeam = &beam;
        kvld::test::AddAnswer(FRules, "框架梁", "构件大类", "柱", "是");
        return beam;
    }
};

TEST_F(GirderBreak, AWallAlongTheBeamNeverBreaksItButOneAcrossDoes)
{
    struct TCase {
        const char* FBeam;
        const char* FWall;
        double FY1;
        double FY2;
        bool FBreaks;
    };
    // The Y values are the ends of the wall's own line. Ends at 50 and 50.9 still count as
    // parallel to the beam, while 0 and 3000 do not.
    const TCase cases[] = {
        {"框架梁", "砼墙", 0, 0, false},     // along, under the beam
        {"框架梁", "砼墙", 50, 50.9, false}, // ends 0.9 apart in distance
        {"框架梁", "砼墙", 0, 3000, true},   // across
        {"框架梁", "砖墙", 0, 0, true},      // not of the kinds that run along
        {"圈梁", "砼墙", 0, 0, true},        // ring beams follow the rule alone
    };
    for (const TCase& c : cases) {
        FScene.FShapes.clear();
        FRules.Clear();
        TSceneShape& beam = Beam(c.FBeam);
        // The rectangle is the same in each case and only the end points below differ, so the
        // decision must come from the line and the kinds, not from the overlap.
        TSceneShape& wall = FScene.AddShape("墙", c.FWall, {1000, -100, 5000, 100}, 0, 3000);
        wall.FFirst = {1000, c.FY1};
        wall.FLast = {5000, c.FY2};
        EXPECT_EQ(TCaGirderBreakDeductionCalc::IsBeamAlongWall(&beam, &wall), !c.FBreaks) << c.FBeam << c.FWall;
        TOpenGirderCalc calc;
        // The rules say yes to walls for both beam kinds, so a refusal here can only come from the
        // check for a wall along the beam.
        EXPECT_EQ(calc.CanDeduct(&beam, &wall), c.FBreaks) << c.FBeam << c.FWall << c.FY2;
    }
}

TEST_F(GirderBreak, APillarShorterThanTheBeamLeavesEntityRecords)
{
    TSceneShape& beam = Beam();
    Pillar("砖柱", 1800);
    ASSERT_EQ(Run(beam), 0);
    // 1200 of the height stays; the pillar covers 400 x 200 of the beam.
    EXPECT_EQ(RecordsOf(beam.Floor1()), "清单实体(1200,80000,1);定额实体(1200,80000,1);");
    // Split and kept: the covered part still counts with the beam.
    EXPECT_EQ(beam.Remaining("1").GetCount(), 2);
    EXPECT_EQ(beam.FloorItem("1")->FCutList.GetCount(), 1);
}

TEST_F(GirderBreak, AFrameBeamLosesScaffoldingToConcreteAndHiddenPillars)
{
    struct TCase {
        const char* FBeam;
        const char* FPillar;
        const char* FScaffold;
        const char* FYear;
        const char* FExpected;
    };
    // A record needs scaffolding switched on, a suitable beam and a suitable pillar; the last
    // three cases each fail one of these. The year then decides how many: 2008 leaves the quota
    // record alone, 2013 adds the bill record. The 400 is the pillar's length along the beam.
    const TCase cases[] = {
        {"非框架梁", "暗柱", "是", "2008", "定额脚手架(-1,400,1);"},
        {"框架梁", "砼柱", "是", "2013", "清单脚手架(-1,400,1);定额脚手架(-1,400,1);"},
        {"框架梁", "砼柱", "否", "2013", ""},
        {"框架梁", "构造柱", "是", "2008", ""},
        {"悬挑梁", "砼柱", "是", "2008", ""},
    };
    for (const TCase& c : cases) {
        FScene.FShapes.clear();
        FRules.Clear();
        TSceneShape& beam = Beam(c.FBeam);
        // The year must be in place before the run, since it decides which records are left.
        beam.Floor1().FQDYear = c.FYear;
        beam.Floor1().FParams["计算脚手架"] = {c.FScaffold, c.FScaffold, ""};
        TSceneShape& pillar = Pillar(c.FPillar);
        pillar.FComponent.FCategory = "柱";
        ASSERT_EQ(Run(beam), 0);
        EXPECT_EQ(RecordsOf(beam.Floor1()), c.FExpected) << c.FBeam << c.FPillar << c.FScaffold << c.FYear;
        EXPECT_EQ(beam.Floor1().GetChildCount(), 0); // pieces follow the spans, not the polygons
    }
}

TEST_F(GirderBreak, ACarryingNeighbourLeavesASupportWithTheCoveredAreaOnEitherSide)
{
    struct TCase {
        const char* FName;
        const char* FBeam;
        const char* FCarrier;
        kvld::test::TSceneRect FRect;
        bool FRecorded;
        GPointF FPoint;
        double FLeft;
        double FRight;
    };
    // Covered area is length times the beam's width of 200. In the middle, 400 is divided at 3000
    // into 200 on either side, 40000 each. At an end only the 200 inside the beam counts, and all
    // of it lies on the inner side.
    const TCase cases[] = {
        {"pillar in the middle", "框架梁", "砼柱", {2800, -200, 3200, 200}, true, {3000, 0}, 40000, 40000},
        {"first point inside the pillar", "框架梁", "砼柱", {-200, -200, 200, 200}, true, {0, 0}, 0, 40000},
        {"last point inside the pillar", "框架梁", "砼柱", {5800, -200, 6200, 200}, true, {6000, 0}, 40000, 0},
        {"foundation beam on a raft", "基础梁", "筏板", {2800, -200, 3200, 200}, false, {}, 0, 0},
        {"raft under a frame beam", "框架梁", "筏板", {2800, -200, 3200, 200}, true, {3000, 0}, 40000, 40000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        FScene.FShapes.clear();
        FRules.Clear();
        auto& beam = FScene.AddShape<TGirderSceneShape>("梁", c.FBeam, {0, -100, 6000, 100}, 0, 3000);
        beam.FHasSection = false;
        beam.SetParam("线宽", 200);
        kvld::test::AddAnswer(FRules, c.FBeam, "构件大类", "柱", "是");
        // Each carrier is put in category "柱", the rafts too, so the one answer above lets them
        // all break the beam. What differs for the raft is only whether a support is recorded.
        auto& carrier = FScene.AddShape<TGirderSceneShape>("柱", c.FCarrier, c.FRect, 0, 3000);
        carrier.FHasSection = false;
        TDeductionScene::Meet(beam, carrier);
        Run(beam);
        // Checked with an assertion that stops the test, because the first support is read below.
        ASSERT_EQ(beam.FSupports.size(), c.FRecorded ? 1U : 0U);
        if (!c.FRecorded)
            continue;
        const auto& support = beam.FSupports.front();
        EXPECT_EQ(support.FShape, &carrier);
        EXPECT_EQ(support.FFloor, "1");
        EXPECT_NEAR(support.FPoint.X, c.FPoint.X, 1e-9);
        EXPECT_NEAR(support.FPoint.Y, c.FPoint.Y, 1e-9);
        EXPECT_NEAR(support.FLeft, c.FLeft, 1e-6);
        EXPECT_NEAR(support.FRight, c.FRight, 1e-6);
    }
}

TEST_F(GirderBreak, ABeamBetweenTwoPillarsGetsItsSupportsAndOneSubComponentPerSpan)
{
    struct TCase {
        const char* FName;
        std::vector<double> FPillars;
        std::size_t FSupports;
        std::vector<double> FChildAreas; // none: a single span
        double FWholeArea;
    };
    // Each pillar reaches 200 to either side of its centre. Pillars at the ends leave 200..5800,
    // which is 5600; one more at 3000 leaves 200..2800 and 3200..5800, 2600 each.
    const TCase cases[] = {
        {"pillars at both ends", {0, 6000}, 2, {}, 5600 * 200},
        {"and one in the middle", {0, 3000, 6000}, 3, {2600 * 200, 2600 * 200}, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        FScene.FShapes.clear();
        FRules.Clear();
        TGirderSceneShape& beam = SpanBeam();
        auto& item = static_cast<TGirderFloorItem&>(*beam.FFloorItems.front());
        for (const double x : c.FPillars) {
            auto& pillar = FScene.AddShape<TGirderSceneShape>("柱", "砼柱", {x - 200, -200, x + 200, 200}, 0, 3000);
            pillar.FHasSection = false;
            TDeductionScene::Meet(beam, pillar);
        }
        Run(beam);
        ASSERT_EQ(beam.FSupports.size(), c.FSupports);
        // Supports are expected in the order in which the pillars met the beam, which is also
        // their order along it.
        for (std::size_t i = 0; i < c.FSupports; ++i)
            EXPECT_NEAR(beam.FSupports[i].FPoint.X, c.FPillars[i], 1e-9);
        auto& instance = *beam.FComponent.FInstances.front();
        EXPECT_EQ(item.FLinks, 1);
        ASSERT_EQ(instance.FChildren.size(), c.FChildAreas.size());
        // The instance becomes a master only when it is split. With a single span it has no
        // children and keeps the area itself.
        EXPECT_EQ(instance.FIsMaster, c.FChildAreas.size() > 1);
        EXPECT_EQ(beam.FComponent.FSpanShapeCount, static_cast<int>(c.FChildAreas.size()));
        if (c.FChildAreas.empty()) {
            EXPECT_NEAR(instance.FLengthArea, c.FWholeArea, 1e-6);
            ASSERT_EQ(item.FSpans.size(), 1U);
            // With no child to name, the span carries the name of the instance.
            EXPECT_EQ(item.FSpans[0].FCompID, instance.GetName());
            continue;
        }
        for (std::size_t i = 0; i < c.FChildAreas.size(); ++i) {
            const auto& child = *instance.FChildren[i];
            // Child, span and polygon are matched by position along the beam: number i links the
            // child to its polygon and the span to both.
            const TSceneSpan& span = item.FSpans[i];
            EXPECT_NEAR(child.FLengthArea, c.FChildAreas[i], 1e-6) << i;
            EXPECT_TRUE(child.FIsSpan && child.FIsSub && !child.FIsMaster) << i;
            EXPECT_EQ(child.FPolygonID, static_cast<int>(i));
            EXPECT_EQ(span.FCompID, child.GetName());
            EXPECT_EQ(span.FID, static_cast<int>(i));
            EXPECT_EQ(span.FPolygonIDs, std::vector<int>{static_cast<int>(i)});
            // Closes the circle: a polygon found by the span's number must carry the name of the
            // same child, so no two of the three can drift apart unnoticed.
            for (const int id : span.FPolygonIDs)
                EXPECT_EQ(item.FMPList.FindByID(id)->GetCompID(), child.GetName());
        }
    }
}

TEST_F(GirderBreak, MovedSpansCalculateTheBeamOnceMoreOnFreshScratchPads)
{
    TGirderSceneShape& beam = SpanBeam();
    auto& item = static_cast<TGirderFloorItem&>(*beam.FFloorItems.front());
    auto& pillar = FScene.AddShape<TGirderSceneShape>("柱", "砼柱", {2800, -200, 3200, 200}, 0, 3000);
    pillar.FHasSection = false;
    TDeductionScene::Meet(beam, pillar);
    // Marks the spans as moved by hand, which is what makes the run go through the beam a second
    // time.
    beam.FComponent.FSpansEdited = true;
    Run(beam);
    EXPECT_EQ(beam.FComponent.FScratchpadClears, 1);
    // The supports are purged once for each pass.
    EXPECT_EQ(beam.FPurges, 2);
    // Once before the second pass, once when the spans are assigned.
    EXPECT_EQ(item.FRebuilds, 2);
    // Two passes must still leave one child per span: the pillar at 3000 gives two, not four.
    EXPECT_EQ(beam.FComponent.FInstances.front()->FChildren.size(), 2U);
}

TEST(GirderSupportAreas, APieceIsSharedAcrossTheBeamOrGoesWholeToOneSide)
{
    // The beam runs from (0, 0) to (6000, 0); the pieces are 400 long.
    struct TCase {
        const char* FName;
        double FX0;
        double FX1;
        GPointF FP;
        GLineSeg FCut;
        double FLeft;
        double FRight;
    };
    // A cut of length 2 at X 0; the helper below only shifts it along X. It is far shorter than
    // the beam is wide, so it serves as a direction and not as a blade that must reach both edges.
    const GLineSeg across{{0, -1}, {0, 1}};
    const auto at = [](GLineSeg Seg, double X) {
        return GLineSeg{{Seg.P0.X + X, Seg.P0.Y}, {Seg.P1.X + X, Seg.P1.Y}};
    };
    // The pieces are 200 wide. Divided at 2900, 2800..3200 gives 100 x 200 before the cut and 300
    // x 200 after it. At the first point the whole 80000 goes to the right, at the last point to
    // the left, and a cut of no length also sends it to the left.
    const TCase cases[] = {
        {"divided off-centre", 2800, 3200, {2900, 0}, at(across, 2900), 20000, 60000},
        {"at the first point", 0, 400, {0, 0}, at(across, 0), 0, 80000},
        {"at the last point", 5600, 6000, {6000, 0}, at(across, 6000), 80000, 0},
        {"a cut without direction keeps the piece whole", 2800, 3200, {3000, 0}, {{3000, 0}, {3000, 0}}, 80000, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        TCaMultiPolygonList pieces;
        kvld::test::AddRectPolygon(pieces, {c.FX0, -100, c.FX1, 100});
        // Starting from -1 shows that both areas are written, even the side that gets 0.
        double left = -1;
        double right = -1;
        TCaGirderBreakDeductionCalc::SplitSupportAreas(c.FCut, pieces, c.FP, {0, 0}, {6000, 0}, left, right);
        EXPECT_NEAR(left, c.FLeft, 1e-6);
        EXPECT_NEAR(right, c.FRight, 1e-6);
    }
}

TEST_F(GirderBreak, TheSupportsArePurgedBeforeTheFloorsAndTheBeamKindsAreRegistered)
{
    // Placed in the scene by hand instead of through AddShape, with no floor added here, so the
    // purge is shown not to depend on a floor being worked on.
    auto& beam = *FScene.FShapes.emplace_back(std::make_unique<TGirderSceneShape>());
    // AddShape is bypassed, so the sheet and the component's kind have to be filled in here.
    beam.FSheet = &FScene.FSheet;
    beam.FComponent.FCategory = "梁";
    beam.FComponent.FSubClass = "框架梁";
    kvld::test::AddAnswer(FRules, "框架梁", "构件大类", "柱", "是");
    Run(beam);
    EXPECT_EQ(static_cast<TGirderSceneShape&>(beam).FPurges, 1);

    // A factory of its own, so that only what the registration call adds can answer for these
    // kinds.
    TCaDeductionCalcFactory factory;
    kvld::RegisterGirderBreakDeductionCalc(factory);
    for (const char* kind : {"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁", "圈梁", "过梁"}) {
        auto calc = factory.CreateCalc("梁", kind, "TCaShapeLineArea");
        ASSERT_TRUE(calc) << kind;
        EXPECT_EQ(&calc->ClassInfo(), &TCaGirderBreakDeductionCalc::StaticClassInfo()) << kind;
    }
}

} // namespace

// Completes the KVLD_CLASS declaration inside the shape. It stands at global scope, where names
// from the unnamed namespace are still visible.
KVLD_DEFINE_CLASS(TGirderSceneShape, kvld::test::TSceneShape, nullptr, {})
