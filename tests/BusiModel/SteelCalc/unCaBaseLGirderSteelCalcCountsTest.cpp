// Hoop and tie counts of coupling beams and hidden beams: the clear pieces of
// the drawn beam, the hidden pillars at its ends, the anchorage zones of a
// top-floor coupling beam, the edges of hidden-beam pieces and the tie rows.
#include "BusiModel/SteelCalc/unCaBaseAGirderSteelCalc.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/FakeGirderEndPoint.h"
#include "BusiModel/SteelCalc/GirderCalcScene.h"
#include "BusiModel/SteelCalc/HoopBeamScene.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The coupling-beam calculator with its count formula open to the test.
class TOpenLGirderCalc : public TCaCenterLGirderSteelCalc {
public:
    using TCaBaseLGirderSteelCalc::CouplingCountFormula;
};

// Fixture for beams that are described, not drawn: each test writes clear lengths, pillar ends,
// joins and settings straight into FBeam and FSettings, then asks a calculator for counts. Both
// are read again at every call, so a test can change one value between two expectations and keep
// the same bars.
class LGirderCounts : public kvld::test::HoopBeamScene {
protected:
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        SetUpBeam("梁", "连梁");
        // The cover enters the counts at free ends of hidden beams: a 3000 piece with two free
        // ends keeps 3000 - 2 × 25 = 2950.
        FBeam->FValues["保护层厚度"] = 25;
    }
    void TearDown() override
    {
        UnregisterBeamBarItemClasses();
        HoopBeamScene::TearDown();
    }
    // Adds a bar of the wanted class with one spacing. Minimum and maximum are set alike, so the
    // expected counts do not depend on which of the two a formula takes.
    template <class THoop> THoop& Hoop(double Min)
    {
        auto& hoop = AddBar<THoop>("1", "1", "10");
        hoop.SetSteelMin(Min);
        hoop.SetSteelMax(Min);
        return hoop;
    }
    // Whole is the clear length measured across the openings, Pieces the length at each single
    // opening. Neither is derived from the other here, so a test can make them differ and see
    // which one a formula used.
    void Lengths(std::vector<std::string> Whole, std::vector<std::string> Pieces)
    {
        FBeam->FWholeLengths = std::move(Whole);
        FBeam->FPieceLengths = std::move(Pieces);
    }

    kvld::test::TProgramSeparator FSeparator;
    kvld::test::TCountFunctions FCountFunctions;
};

} // namespace

// Each clear piece gives _Ceil((length-100)/spacing), so 1500 at 100 gives 14. Every end with a
// hidden pillar adds one hoop, provided the setting says "是". Rounding down turns 14.5 of the 1550
// beam into 14, where the default rounding up gives 15.
TEST_F(LGirderCounts, FloorCouplingBeamHoopsOverTheClearPiecesAndTheHiddenPillarEnds)
{
    TOpenLGirderCalc calc;
    auto& hoop = Hoop<TCaLGirderCompHoopSteel>(100);
    const struct {
        std::vector<std::string> FWhole;
        std::vector<std::string> FPieces;
        std::pair<bool, bool> FHiddenPillars;
        const char* FInPillars;
        const char* FBetweenHoles;
        const char* FMode;
        int FCount;
    } cases[] = {
        {{"1500"}, {"1500"}, {false, false}, "", "", "", 14},
        {{"1500"}, {"1500"}, {true, true}, "是", "", "", 16},
        {{"1500"}, {"1500"}, {true, false}, "是", "", "", 15},
        {{"1500"}, {"1500"}, {true, true}, "否", "", "", 14},
        {{"1550"}, {"1550"}, {false, false}, "", "", "向下取整", 14},
        {{"1550"}, {"1550"}, {false, false}, "", "", "", 15},
        // Two openings: their pieces, or the whole length when hoops run
        // between them.
        {{"2800"}, {"1500", "900"}, {false, false}, "", "", "", 14 + 8},
        {{"2800"}, {"1500", "900"}, {false, false}, "", "是", "", 27},
        {{}, {}, {false, false}, "", "", "", 1},
    };
    // Every case writes all three settings, the empty ones too, so nothing carries over from the
    // case before. With hoops between the openings the whole length counts once, (2800-100)/100 =
    // 27, instead of 14 + 8 for the two pieces.
    for (const auto& c : cases) {
        Lengths(c.FWhole, c.FPieces);
        FBeam->FHiddenPillarEnds = c.FHiddenPillars;
        FSettings.FByCode["楼层连梁两侧暗柱内是否布置连梁箍筋"] = c.FInPillars;
        FSettings.FByCode["楼层双洞口连梁时，两洞口之间是否设置连梁箍筋"] = c.FBetweenHoles;
        FSettings.FByCode["连梁箍筋、拉筋根数计算方式"] = c.FMode;
        EXPECT_EQ(calc.GetHoopCount(&hoop), c.FCount) << calc.CouplingCountFormula(hoop, *FBeam, true);
    }
    // This relies on the loop's last case having left both length lists empty. The formula is then
    // empty while GetHoopCount still answers 1.
    EXPECT_EQ(calc.CouplingCountFormula(hoop, *FBeam, true), "") << "no clear length";
    Lengths({"1500"}, {"1500"});
    FSettings.FByCode["楼层连梁两侧暗柱内是否布置连梁箍筋"] = "是";
    // A pillar at the right end alone adds the same single +1 as one at the left end alone.
    FBeam->FHiddenPillarEnds = {false, true};
    EXPECT_EQ(calc.CouplingCountFormula(hoop, *FBeam, true), "_Ceil((1500-100)/100)+1");
}

// A top-floor beam gets the sum of three terms: start zone, clear length, end zone. The pieces 700
// and 800 and the pillar ends are set on purpose: the formula must still use the whole 1500 and
// add no +1 for the pillars, although the setting says "是". The zones are spaced at 150 until the
// setting gives another value.
TEST_F(LGirderCounts, TopFloorCouplingBeamHoopsAddBothAnchorageZones)
{
    TOpenLGirderCalc calc;
    auto& hoop = Hoop<TCaLGirderCompHoopSteel>(100);
    Lengths({"1500"}, {"700", "800"});
    FBeam->FTopCouplingBeam = true;
    FBeam->FHiddenPillarEnds = {true, true};
    FSettings.FByCode["楼层连梁两侧暗柱内是否布置连梁箍筋"] = "是";
    // Without long bars: no support width and an anchorage of 600.
    EXPECT_EQ(calc.CouplingCountFormula(hoop, *FBeam, true),
              "_Ceil((_Min(0-[bhc], _Min(600, 600))-100)/150)+_Ceil((1500-100)/100)+"
              "_Ceil((_Min(0-[bhc], _Min(600, 600))-100)/150)");

    // The thickest long bar's support widths at its two ends; the zone's
    // spacing from the settings. The bar has no project: its laE is 0.
    auto& thin = AddBar<kvld::test::TPointedBar<TCaLGirderCompTopLongSteel>>("1", "1", "20");
    auto& thick = AddBar<kvld::test::TPointedBar<TCaLGirderCompBottomLongSteel>>("1", "1", "25");
    // The thinner bar gets a width of its own, so 900 would show up in the formula if the wrong
    // bar were chosen.
    thin.FStart.FSupportWidth = 900;
    thick.FStart.FSupportWidth = 600;
    thick.FEnd.FSupportWidth = 400;
    FSettings.FByCode["顶层连梁锚固区内箍筋间距"] = "200";
    EXPECT_EQ(calc.CouplingCountFormula(hoop, *FBeam, true),
              "_Ceil((_Min(600-[bhc], _Min(0, 600))-100)/200)+_Ceil((1500-100)/100)+"
              "_Ceil((_Min(400-[bhc], _Min(0, 600))-100)/200)");
    // With an anchorage of 0 the inner minimum is 0, and it is also the smaller value against
    // either support width. Each zone is then _Ceil((0-100)/200) = _Ceil(-0.5) = 0, which leaves
    // the 14 of the clear length.
    EXPECT_EQ(calc.GetHoopCount(&hoop), 0 + 14 + 0);
    // Ties of a top-floor coupling beam count the whole length only.
    auto& tie = Hoop<TCaGirderCompStretchSteel>(200);
    tie.SetRows(2);
    // _Ceil((1500-100)/200) = 7 for each of the two rows. Neither the zones nor the two hidden
    // pillars add to it, unlike the ties of a floor beam, which gain one per pillar end.
    EXPECT_EQ(calc.GetTieCount(&tie), 2 * 7);
}

// The tie count is rows times ties per row, and a hidden pillar end lengthens every row by one
// tie. A row number set on the bar is taken as it is; 0 leaves it to be found from the side bars.
TEST_F(LGirderCounts, TieRowsFromTheNotationOrOnePerFourSideBars)
{
    TCaCenterLGirderSteelCalc calc;
    Lengths({"1500"}, {"1500"});
    FSettings.FByCode["楼层连梁两侧暗柱内是否布置连梁箍筋"] = "是";
    FBeam->FHiddenPillarEnds = {true, false};
    auto& tie = Hoop<TCaGirderCompStretchSteel>(200);
    tie.SetRows(4);
    // 4 × (_Ceil((1500-100)/200) + 1 hidden-pillar end).
    EXPECT_EQ(calc.GetTieCount(&tie), 4 * (7 + 1));

    tie.SetRows(0);
    EXPECT_EQ(calc.GetTieCount(&tie), 1 * 8) << "no side bars: one row";
    auto& side = AddBar<TCaGirderCompSideSteel>("1", "1", "12");
    // Three side bars still make one row. The second bar below brings them to 3 + 5 = 8, which
    // makes two rows of 8 ties.
    side.SetSteelRadical("3");
    EXPECT_EQ(calc.GetTieCount(&tie), 1 * 8);
    auto& other = AddBar<TCaGirderCompSideSteel>("1", "1", "12");
    other.SetSteelRadical("5");
    EXPECT_EQ(calc.GetTieCount(&tie), 2 * 8);

    auto& hoop = Hoop<TCaLGirderCompHoopSteel>(100);
    EXPECT_EQ(calc.GetTieCount(&hoop), 1) << "only ties have a tie count";
}

// Each piece is shortened at both ends before it is divided by the spacing: by half a spacing at a
// join, by the cover at a free end. Inner ends between pieces count as joins, and FJoinedEnds
// speaks for the two outer ends. The last of the three pieces thus gives (1000-125)/200 = 4.375,
// rounded up to 5.
TEST_F(LGirderCounts, HiddenBeamPiecesLoseHalfASpacingAtJoinsAndTheCoverAtFreeEnds)
{
    TCaCenterAGirderSteelCalc calc;
    auto& hoop = Hoop<TCaAGirderCompHoopSteel>(200);
    const struct {
        std::vector<std::string> FWhole;
        std::vector<std::string> FPieces;
        std::pair<bool, bool> FJoined;
        const char* FMiddlePillars;
        int FCount;
    } cases[] = {
        // _Ceil((3000-(200/2+200/2))/200)
        {{"3000"}, {"3000"}, {true, true}, "", 14},
        // _Ceil((3000-([bhc]+[bhc]))/200)
        {{"3000"}, {"3000"}, {false, false}, "", 15},
        // (1000-(100+100))/200 + (2000-200)/200 + (1000-(100+[bhc]))/200
        {{"4000"}, {"1000", "2000", "1000"}, {true, false}, "", 4 + 9 + 5},
        {{"4000"}, {"1000", "2000", "1000"}, {true, false}, "是", 20},
        {{}, {}, {true, true}, "", 1},
    };
    for (const auto& c : cases) {
        Lengths(c.FWhole, c.FPieces);
        FBeam->FJoinedEnds = c.FJoined;
        // With "是" the hoops run through the middle pillars, so the whole length counts once:
        // (4000-(100+25))/200 = 19.375, rounded up to 20 instead of 4 + 9 + 5 = 18.
        FSettings.FByCode["暗梁/边框梁在中间暗柱内是否布置箍筋"] = c.FMiddlePillars;
        EXPECT_EQ(calc.GetHoopCount(&hoop), c.FCount) << c.FPieces.size();
    }

    Lengths({"3000"}, {"3000"});
    FBeam->FJoinedEnds = {true, true};
    auto& tie = Hoop<TCaAGirderCompStretchSteel>(200);
    tie.SetRows(3);
    EXPECT_EQ(calc.GetTieCount(&tie), 3 * 14);
    FSettings.FByCode["暗梁/边框梁箍筋、拉筋、侧面纵筋根数计算方式"] = "向下取整";
    FBeam->FJoinedEnds = {false, false};
    // (3000-2 × 25)/200 = 14.75, which is 15 in the table above and 14 once this setting rounds
    // down.
    EXPECT_EQ(calc.GetHoopCount(&hoop), 14) << "the hidden beams' own counting method";
}

// ---- A coupling beam drawn between two walls -----------------------------------------------------

namespace {

// Fixture that gets its lengths from geometry: the walls reach from -1000 to 200 and from 1800 to
// 3000, the beam from 0 to 2000. Each wall covers 200 of the beam, which leaves 1600 between them.
class DrawnCouplingBeam : public kvld::test::HoopBeamScene {
protected:
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        FProject.DrawLines = false;
        TCaComponent* left = FProject.Draw("墙", "砼墙", "1", -1000, -100, 200, 100);
        // LastShape has to be taken after each Draw, because the next one replaces it.
        FLeftWall = FProject.LastShape;
        TCaComponent* right = FProject.Draw("墙", "砼墙", "1", 1800, -100, 3000, 100);
        FRightWall = FProject.LastShape;
        ASSERT_TRUE(left && right);
        FProject.DrawLines = true;
        FBeamComp = FProject.Draw("梁", "连梁", "1", 0, 0, 2000, 0, {{"保护层厚度", "25"}});
        FBeamShape = FProject.LastShape;
        // Both walls are added before the intersection points are built, so that the points cover
        // both ends.
        FBeamShape->AddIntersectShape(FLeftWall);
        FBeamShape->AddIntersectShape(FRightWall);
        FBeamShape->BuildIntersectPoints();
    }
    void TearDown() override
    {
        UnregisterBeamBarItemClasses();
        HoopBeamScene::TearDown();
    }

    kvld::test::TDrawnProject FProject;
    TCaDigitizerShape* FLeftWall = nullptr;
    TCaDigitizerShape* FRightWall = nullptr;
    TCaComponent* FBeamComp = nullptr;
    TCaDigitizerShape* FBeamShape = nullptr;
    kvld::test::TProgramSeparator FSeparator;
    kvld::test::TCountFunctions FCountFunctions;
};

} // namespace

TEST_F(DrawnCouplingBeam, CountsItsHoopsOverTheOpeningBetweenTheWalls)
{
    ICaSteel& face = *kvld::SteelIntfOf(FBeamComp);
    std::vector<std::string> lengths;
    face.GetNetLengths(true, lengths);
    EXPECT_EQ(lengths, std::vector<std::string>{"1600"});
    face.GetNetLengths(false, lengths);
    EXPECT_EQ(lengths, std::vector<std::string>{"1600"});
    bool atStart = false;
    bool atEnd = false;
    face.GetJoinedEnds(atStart, atEnd);
    EXPECT_TRUE(atStart);
    EXPECT_TRUE(atEnd);
    // The flags still hold true from the call before, so the query has to write false to both for
    // the check to pass.
    face.GetHiddenPillarEnds(atStart, atEnd);
    EXPECT_FALSE(atStart || atEnd) << "walls are no hidden pillars";

    auto& hoop = AddBarTo<TCaLGirderCompHoopSteel>(*FBeamComp, "1", "1", "10");
    hoop.SetSteelMin(100);
    hoop.SetSteelMax(100);
    TCaCenterLGirderSteelCalc calc;
    // _Ceil((1600-100)/100)
    EXPECT_EQ(calc.GetHoopCount(&hoop), 15);
    // As a hidden beam joined at both ends: _Ceil((1600-(50+50))/100).
    TCaCenterAGirderSteelCalc hidden;
    // The same 15 comes from a different deduction: two half spacings at the joins here, a fixed
    // 100 in the coupling-beam formula above.
    EXPECT_EQ(hidden.GetHoopCount(&hoop), 15);
}
