/*
 * Checks which components are taken as supports at the two ends of a wall or girder. A
 * TBarComponent plays the component under calculation: the collecting functions ask it for its
 * fill-up points, its candidates and its end points, and write what they find into the end points,
 * which merely record it. A candidate can hold an end by its box or by a mid line with a half
 * width, and the tests set these up so that just one way can match. Each test builds its own bar,
 * so nothing carries over between tests.
 */
#include "BusiModel/Rules/UnCaElevationCalc.h"

#include "BusiModel/Rules/kvldEndSupportModelIntf.h"
#include "Platform/Core/TObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the collecting functions write. Both points start at -1, which no fill-up point of
// these tests has, so an end point left alone can be told from one set to 0.
class TEndPoint : public kvld::IEndSupportSteelPoint {
public:
    void ClearSupports() override { Supports.clear(); }
    void SetPoints(const GPointF& A, const GPointF& B) override
    {
        Start = A;
        End = B;
    }
    void SetSubClassText(std::string_view Text) override { SubClass = Text; }
    void SetWallPosition(std::string_view Text) override { Position = Text; }
    void AddSupport(TObject* Component) override { Supports.push_back(Component); }
    // Counted, so that a test can tell one call from none and from a repeated one.
    void DetermineEndCases() override { ++Determined; }

    GPointF Start{-1, -1};
    GPointF End{-1, -1};
    std::string SubClass;
    std::string Position;
    std::vector<TObject*> Supports;
    int Determined = 0;
};

// A neighbour holding the points within a box, with a mid line of a width.
class TCandidate : public TObject, public kvld::IEndSupportCandidate {
public:
    // A box with Low above High, such as {0, 0} to {-1, -1}, holds no point, which leaves the mid
    // line as the only way to match.
    TCandidate(std::string Category, std::string SubClass, GPointF Low, GPointF High, std::string Floor = "1")
        : Category(std::move(Category)), SubClass(std::move(SubClass)), Floor(std::move(Floor)), Low(Low), High(High)
    {
    }
    std::string GetCandidateCategory() override { return Category; }
    std::string GetCandidateSubClass() override { return SubClass; }
    std::string GetCandidateFloorNo() override { return Floor; }
    bool CandidateContains(const GPointF& P) override
    {
        return P.X >= Low.X && P.X <= High.X && P.Y >= Low.Y && P.Y <= High.Y;
    }
    // Answers false while Half is 0, the default: a candidate offers a mid line only once a test
    // has set its half width.
    bool GetCandidateMidLine(GLineSeg& Line, double& HalfWidth) override
    {
        Line = Mid;
        HalfWidth = Half;
        return Half > 0;
    }

    std::string Category;
    std::string SubClass;
    std::string Floor;
    GPointF Low;
    GPointF High;
    GLineSeg Mid{};
    double Half = 0;
};

// A wall or girder drawn from (0, 0) to (6000, 0) on floor "1".
class TBarComponent : public TObject, public kvld::IEndSupportComponent {
public:
    TArrayGPointF GetEndFillUpPoints() override { return Fills; }
    kvld::IEndSupportSteelPoint* GetEndSteelPoint(bool Girder, bool Start) override
    {
        // The wall's start and end are slots 0 and 1, the girder's 2 and 3; a girder's end gives 2
        // + 1 = 3.
        return &Points[(Girder ? 2 : 0) + (Start ? 0 : 1)];
    }
    std::string GetEndSubClass() override { return "砼墙"; }
    std::string GetEndParamExpr(std::string_view Code) override { return Code == "墙位置" ? "外墙" : ""; }
    std::vector<TObject*> GetEndCandidates() override
    {
        std::vector<TObject*> all;
        for (auto& candidate : Candidates)
            all.push_back(candidate.get());
        return all;
    }
    std::string GetEndFloorNo() override { return "1"; }

    TCandidate& Add(std::string Category, std::string SubClass, GPointF Low, GPointF High, std::string Floor = "1")
    {
        Candidates.push_back(std::make_unique<TCandidate>(std::move(Category), std::move(SubClass), Low, High,
                                                          std::move(Floor)));
        // The reference survives later calls of Add: the vector holds unique_ptrs, so growing it
        // moves the pointers and not the candidates.
        return *Candidates.back();
    }

    TArrayGPointF Fills{{0, 0}, {3000, 0}, {6000, 0}};
    std::vector<std::unique_ptr<TCandidate>> Candidates;
    TEndPoint Points[4];
};

TEST(EndSupportsTest, WallEndsTakePillarsAndConcreteWallsOfItsFloor)
{
    TBarComponent wall;
    TObject* pillar = &wall.Add("柱", "端柱", {-200, -200}, {200, 200});
    wall.Add("柱", "砼柱", {-200, -200}, {200, 200}, "3");    // another floor
    wall.Add("墙", "砖墙", {5800, -200}, {6200, 200});        // no concrete
    TCandidate& across = wall.Add("墙", "砼墙", {0, 0}, {-1, -1}); // holds nothing itself
    // With a half width of 120 the line at X 6100 covers 5980 to 6220 and so reaches the wall's
    // end at 6000.
    across.Mid = {{6100, -3000}, {6100, 3000}};
    across.Half = 120;
    EXPECT_TRUE(CollectWallEndSupports(&wall));
    TEndPoint& start = wall.Points[0];
    TEndPoint& end = wall.Points[1];
    EXPECT_EQ(start.Supports, std::vector<TObject*>{pillar});
    EXPECT_EQ(end.Supports, std::vector<TObject*>{&across});
    // Both end points get the whole stretch, first to last fill-up point, and not just their own
    // end.
    for (TEndPoint* point : {&start, &end}) {
        EXPECT_EQ(point->Start.X, 0);
        EXPECT_EQ(point->End.X, 6000);
        EXPECT_EQ(point->SubClass, "砼墙");
        EXPECT_EQ(point->Position, "外墙");
        EXPECT_EQ(point->Determined, 1);
    }
    EXPECT_TRUE(wall.Points[2].Supports.empty()) << "the girder's points stay apart";
}

TEST(EndSupportsTest, GirderEndsUseTheMidLineOfCouplingBeamsOnly)
{
    TBarComponent girder;
    TCandidate& beam = girder.Add("梁", "连梁", {0, 0}, {-1, -1});
    beam.Mid = {{-100, -3000}, {-100, 3000}};
    beam.Half = 150;
    TCandidate& wall = girder.Add("墙", "砼墙", {0, 0}, {-1, -1});
    // This line covers X 5950 to 6250 and would hold the girder's end at 6000, yet the pillar
    // alone is expected there: a concrete wall's mid line counts for walls, not for girders.
    wall.Mid = {{6100, -3000}, {6100, 3000}};
    wall.Half = 150;
    TObject* pillar = &girder.Add("柱", "砼柱", {5800, -200}, {6200, 200});
    EXPECT_TRUE(CollectGirderEndSupports(&girder));
    EXPECT_EQ(girder.Points[2].Supports, std::vector<TObject*>{&beam});
    EXPECT_EQ(girder.Points[3].Supports, std::vector<TObject*>{pillar});
    // The bar would have answered "砼墙" if asked; for girders the sub-class text is not passed on.
    EXPECT_TRUE(girder.Points[2].SubClass.empty());
}

TEST(EndSupportsTest, OneFillUpPointLeavesTheEndPointsAlone)
{
    TBarComponent wall;
    wall.Fills = {{0, 0}};
    // Planted beforehand: it would vanish if the supports were cleared, and the pillar added next
    // would join it if candidates were tried. The call still answers true.
    wall.Points[0].Supports.push_back(&wall);
    wall.Add("柱", "端柱", {-200, -200}, {200, 200});
    EXPECT_TRUE(CollectWallEndSupports(&wall));
    EXPECT_EQ(wall.Points[0].Supports.size(), 1u);
    EXPECT_EQ(wall.Points[0].Determined, 0);
    EXPECT_EQ(wall.Points[0].Start.X, -1);
}

} // namespace
