// The end points of wall and wall-beam bars read the components drawn where a
// bar ends: the junction kind, the column met, the side, the angle, the widths
// and the anchoring face, on real sheets of a project.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaWallCompHorzSteelPoint.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "Platform/Core/kvldErrors.h"
#include "support/WallPolygon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::test::TParam;

// A bar from (0, 0) to (3000, 0) in the steel of a wall drawn there; its
// points end at (3000, 0).
struct SteelPoints : ::testing::Test, kvld::test::TDrawnProject {
    // The rectangle is 200 wide about y = 0, so the bar's line from (0, 0) to (3000, 0) is the
    // middle of the wall.
    SteelPoints() { FWall = Draw("墙", "砼墙", "1", 0, -100, 3000, 100); }

    // The sheet component of a component drawn as a rectangle, or as a line.
    TCaBaseComponent* Meet(const char* Category, const char* SubClass, double X1, double Y1, double X2, double Y2,
                           bool AsLine = false, std::vector<TParam> Params = {})
    {
        // DrawLines is state of the scene that Draw reads, so it is set for this one call and put
        // back, or later components would be drawn as lines too.
        DrawLines = AsLine;
        Draw(Category, SubClass, "1", X1, Y1, X2, Y2, std::move(Params));
        DrawLines = false;
        // Draw returns the project component; the points need the one placed on the sheet, which
        // the scene keeps as the last drawn.
        return LastComponent;
    }
    TCaBaseComponent* WallLine(double X1, double Y1, double X2, double Y2)
    {
        return Meet("墙", "砼墙", X1, Y1, X2, Y2, true, {{"线宽", "200", "mm"}, {"墙体厚度", "200", "mm"}});
    }

    // A centre line for the component's drawn shape, as a wall beam has one.
    static void GiveCentreLine(TCaBaseComponent& Component, double X0, double Y0, double X1, double Y1)
    {
        // Expects a component that is on a sheet and has a digitizer shape, as those returned by
        // Meet do.
        auto* drawn = dynamic_cast<ICaBluePrintComponent*>(&Component);
        auto* shape = dynamic_cast<TCaDigitizerShape*>(drawn->GetAddedDigitizerShape());
        TCaMultiPolygonList* polygons = shape->GetMultiPolygonList();
        // The drawn outline is removed first, so the wall polygon of width 200 is the only
        // geometry left to read.
        polygons->Clear();
        kvld::test::MakeWall(polygons->AddNew(), X0, Y0, X1, Y1, 200);
    }

    // Puts a new bar into the steel of the wall, so that it reaches its component through its
    // owners as a bar in a project does.
    template <class TBar> TBar& AddBar()
    {
        auto& steel = dynamic_cast<TCaSteel&>(*FWall->GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel.GetCompSteelList();
        auto bar = kvld::MakeObject<TBar>();
        bar->SetOwner(list);
        // The reference is taken before release() gives the bar to the list; from then on the list
        // owns it, and the reference holds as long as the bar stays there.
        TBar& added = *bar;
        list->Add(bar.release());
        return added;
    }

    // The bar's end point with the components met there, analysed.
    template <class TPoint> TPoint& EndOf(TObject& Owner, TPoint& Point, std::vector<TCaBaseComponent*> Meeting)
    {
        // Analyse works on what is set before it: the owning bar, which end is meant, the two
        // points and the components met. It has to come last, because the kinds, widths and angles
        // are read from its result.
        Point.SetOwner(&Owner);
        Point.SetIsStart(false);
        Point.SetStartPoint(0, 0);
        Point.SetEndPoint(3000, 0);
        for (TCaBaseComponent* component : Meeting)
            Point.AddRelatedComp(component);
        Point.Analyse();
        return Point;
    }
    // The result refers to the fixture's own point, so a test can go on reading FWallPoint after
    // the call.
    TCaWallCompHorzSteelPoint& WallEnd(std::vector<TCaBaseComponent*> Meeting)
    {
        return EndOf(AddBar<TCaWallCompHorzSteel>(), FWallPoint, std::move(Meeting));
    }

    TCaComponent* FWall = nullptr;
    TCaWallCompHorzSteelPoint FWallPoint;
    TCaGirderCompSteelPoint FBeamPoint;
};

TEST_F(SteelPoints, EndKindAndColumnKindFollowTheComponentsMet)
{
    // A wall that starts at the bar's end makes a corner, one that passes through it makes a tee.
    // At 60 degrees the far end is 3000 + 3000 * cos 60 = 4500 and 3000 * sin 60 = 2598.0762;
    // running through, the line is extended by the same amounts the other way.
    struct TCase {
        const char* Name;
        GLineSeg Wall;
        const char* EndKind;
    };
    const TCase cases[] = {
        {"perpendicular wall ending here", {{3000, 0}, {3000, 3000}}, "拐角"},
        {"perpendicular wall running through", {{3000, -3000}, {3000, 3000}}, "丁字"},
        {"wall at 60 degrees ending here", {{3000, 0}, {4500, 2598.0762}}, "斜交转角墙"},
        {"wall at 60 degrees running through", {{1500, -2598.0762}, {4500, 2598.0762}}, "斜交丁字墙"},
        {"parallel wall", {{3000, 0}, {6000, 0}}, "端部"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new point per case, so that it holds only this case's wall; the walls drawn earlier
        // remain on the sheet.
        TCaWallCompHorzSteelPoint point;
        EndOf(AddBar<TCaWallCompHorzSteel>(), point, {WallLine(c.Wall.P0.X, c.Wall.P0.Y, c.Wall.P1.X, c.Wall.P1.Y)});
        EXPECT_EQ(point.GetEndKind(), c.EndKind);
        EXPECT_EQ(point.GetColumnKind(), "无柱");
    }
}

TEST_F(SteelPoints, ColumnsWithoutWallsMakeAFreeEndAndObliqueEndsAtEndColumnsReadAsTee)
{
    TCaBaseComponent* pillar = Meet("柱", "端柱", 2900, -200, 3300, 200);
    // A column alone does not make a corner or a tee: the end stays free, and the column is
    // reported separately.
    EXPECT_EQ(WallEnd({pillar}).GetEndKind(), "端部");
    EXPECT_EQ(FWallPoint.GetColumnKind(), "端柱");

    TCaWallCompHorzSteelPoint oblique;
    // The same oblique wall without a column is an oblique corner in the cases above; the end
    // column turns the answer into the plain tee.
    EndOf(AddBar<TCaWallCompHorzSteel>(), oblique, {WallLine(3000, 0, 4500, 2598.0762), pillar});
    EXPECT_EQ(oblique.GetEndKind(), "丁字");
    EXPECT_EQ(oblique.GetColumnKind(), "端柱");
}

TEST_F(SteelPoints, AngleSideAndThicknessOfTheWallMet)
{
    TCaWallCompHorzSteelPoint& point = WallEnd({WallLine(3000, 0, 3000, 3000)});
    // The right angle, 1.5708 in radians, is given with two decimals, so the exact comparison is
    // with 1.57.
    EXPECT_DOUBLE_EQ(point.GetWallAngle(), 1.57);
    // The wall met runs from y = 0 to y = 3000, on the positive side of the bar; that side is
    // number 1.
    EXPECT_EQ(point.GetWallSide(), 1);
    EXPECT_DOUBLE_EQ(point.GetWallThickness(), 200);

    auto& bar = dynamic_cast<TCaWallCompHorzSteel&>(*point.GetOwner());
    // The side text depends on the bar's row as well as on the wall's side. It is worked out when
    // asked, so changing the row needs no new Analyse.
    bar.SetPTP(1);
    EXPECT_EQ(point.GetSideText(), "外侧");
    bar.SetPTP(2);
    EXPECT_EQ(point.GetSideText(), "内侧");

    TCaWallCompHorzSteelPoint loose;
    // A vertical bar is no valid owner for this question, and asking raises an exception.
    loose.SetOwner(&AddBar<TCaWallCompVertSteel>());
    EXPECT_THROW(loose.GetSideText(), kvld::Exception);
}

TEST_F(SteelPoints, SupportWidthAndAnchorPointComeFromTheSupportMet)
{
    TCaBaseComponent* pillar = Meet("柱", "端柱", 2900, -200, 3300, 200);
    TCaWallCompHorzSteelPoint& point = WallEnd({WallLine(3000, -3000, 3000, 3000), pillar});
    // The column is the support although the wall is listed first: its width along the bar is 3300
    // - 2900 = 400.
    EXPECT_DOUBLE_EQ(point.GetSupportWidth(), 400);
    EXPECT_EQ(point.GetSupportComponent(), pillar);
    GPointF anchor;
    EXPECT_TRUE(point.GetAnchorPoint(anchor));
    // The anchor lies where the bar's line y = 0 meets the near face of the column, 100 before the
    // bar's end point.
    EXPECT_DOUBLE_EQ(anchor.X, 2900);
    EXPECT_DOUBLE_EQ(anchor.Y, 0);

    // A free end without column anchors at the point itself.
    TCaWallCompHorzSteelPoint free;
    EndOf(AddBar<TCaWallCompHorzSteel>(), free, {});
    // False means that no support was found, yet the point is still filled in, with the bar's end
    // at x = 3000.
    EXPECT_FALSE(free.GetAnchorPoint(anchor));
    EXPECT_DOUBLE_EQ(anchor.X, 3000);
}

TEST_F(SteelPoints, AHiddenBeamBarPassesOverWideWallsForTheHiddenPillar)
{
    TCaBaseComponent* wide = Meet("墙", "砼墙", 2000, -1250, 4500, 1250);
    TCaBaseComponent* hidden = Meet("柱", "暗柱", 2800, -200, 3300, 200);
    TCaGirderCompSteelPoint& point = EndOf(AddBar<TCaBaseAGirderCompSteel>(), FBeamPoint, {wide, hidden});
    // The wall is 4500 - 2000 = 2500 wide and listed first, but this bar class passes over it and
    // takes the hidden column, 3300 - 2800 = 500.
    EXPECT_DOUBLE_EQ(point.GetSupportWidth(), 500);

    // Any other wall-beam bar takes the wall first.
    TCaGirderCompSteelPoint other;
    EndOf(AddBar<TCaBaseCompSteel>(), other, {wide, hidden});
    // With the same two components in the same order, a bar of the general class takes the wall's
    // 2500.
    EXPECT_DOUBLE_EQ(other.GetSupportWidth(), 2500);
    EXPECT_EQ(other.GetSideText(), "内侧");
}

TEST_F(SteelPoints, ASideBarReadsItsFaceAgainstTheSideOfTheWallMet)
{
    TCaBaseComponent* wall = Meet("梁", "连梁", 2900, 0, 3100, 3000);
    // The side is judged from the centre line of the beam, which a rectangle drawn on the sheet
    // does not supply.
    GiveCentreLine(*wall, 3000, 0, 3000, 3000);
    auto& side = AddBar<TCaGirderCompSideSteel>();
    side.SetSidePosition(1);
    TCaGirderCompSteelPoint& point = EndOf(side, FBeamPoint, {wall});
    EXPECT_EQ(point.GetSideText(), "外侧");
    // Only the bar's side position changes; the analysed point is the same and follows it at once.
    side.SetSidePosition(2);
    EXPECT_EQ(point.GetSideText(), "内侧");
}

TEST_F(SteelPoints, ACouplingBeamSideBarReadsItsOwnEndPoints)
{
    TCaBaseComponent* pillar = Meet("柱", "端柱", 2900, -200, 3300, 200);
    TCaBaseComponent* beam = Meet("梁", "连梁", 2900, 0, 3100, 3000);
    GiveCentreLine(*beam, 3000, 0, 3000, 3000);
    auto& side = AddBar<TCaGirderCompSideSteel>();
    side.SetSidePosition(1);
    // The argument selects the start with true and the end with false; each point already knows
    // which of the two it is.
    ASSERT_NE(side.GetSteelEndPoint(true), nullptr);
    EXPECT_TRUE(side.GetSteelEndPoint(true)->GetIsStart());
    TCaWallCompHorzSteelPoint& end = *side.GetSteelEndPoint(false);
    EXPECT_FALSE(end.GetIsStart());
    // The bar's own point is analysed here, not a loose one, because the variables below are read
    // from it.
    EndOf(side, end, {beam, pillar});

    double value = 0;
    std::string unit;
    // "右" reads the end point, "左" would be the start. The width is the column's 400 and the angle
    // comes from the beam, so both components contribute.
    ASSERT_TRUE(side.GetVariableValue("右支座宽", value, unit));
    EXPECT_DOUBLE_EQ(value, 400);
    ASSERT_TRUE(side.GetVariableValue("右夹角", value, unit));
    EXPECT_DOUBLE_EQ(value, 1.57);

    // The wall status questions read the same end.
    std::string text;
    // The last argument false asks for the end again.
    TCaHorWallCompSteelStatus::GetHorWallSteelStatus(&side, "内外侧钢筋", text, false);
    EXPECT_EQ(text, "外侧");
    TCaHorWallCompSteelStatus::GetHorWallSteelStatus(&side, "相交构件", text, false);
    // With a beam and a column met, the column is the one named.
    EXPECT_EQ(text, "端柱");
    TCaHorWallCompSteelStatus::GetHorWallSteelStatus(&side, "端点类型", text, false);
    EXPECT_EQ(text, end.GetEndKind());
}

TEST_F(SteelPoints, WallBeamsAreTheWallsOfAWallBeamBarAndOnlyObliquityCounts)
{
    // The parallel beam is the case that differs from walls: a parallel wall gives a free end,
    // while here any direction that is not perpendicular counts as oblique.
    const struct {
        const char* Name;
        GLineSeg Beam;
        const char* EndKind;
    } cases[] = {
        {"perpendicular beam ending here", {{3000, 0}, {3000, 3000}}, "拐角"},
        {"perpendicular beam running through", {{3000, -3000}, {3000, 3000}}, "丁字"},
        {"parallel beam", {{3000, 0}, {6000, 0}}, "斜交转角墙"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rectangle only has to bring the beam onto the sheet. It is widened by 100 on both
        // sides in x; the geometry that counts is the centre line given next.
        TCaBaseComponent* beam = Meet("梁", "连梁", c.Beam.P0.X - 100, c.Beam.P0.Y, c.Beam.P1.X + 100, c.Beam.P1.Y,
                                      false, {{"线宽", "200", "mm"}});
        GiveCentreLine(*beam, c.Beam.P0.X, c.Beam.P0.Y, c.Beam.P1.X, c.Beam.P1.Y);
        TCaGirderCompSteelPoint point;
        // The wall drawn at a right angle goes along in each case without deciding it: with the
        // beam running through, the end is a tee and not the wall's corner.
        EndOf(AddBar<TCaBaseCompSteel>(), point, {beam, WallLine(3000, 0, 3000, 3000)});
        EXPECT_EQ(point.GetEndKind(), c.EndKind);
    }
}

TEST_F(SteelPoints, TheSupportIsUnchangedWhileItKeepsTheRecordedKindAndWallPosition)
{
    // The wall position is a parameter of the component, and the check compares it with the
    // recorded text.
    TCaBaseComponent* wall =
        Meet("墙", "砼墙", 3000, 0, 3000, 3000, true, {{"线宽", "200", "mm"}, {"墙位置", "外墙"}});
    TCaWallCompHorzSteelPoint& point = WallEnd({wall});
    EXPECT_FALSE(point.IsSupportUnchanged()); // nothing recorded yet
    // Both records must agree with the support met. Changing just the position to the inner wall,
    // with the kind still right, is enough to fail.
    point.SetSupportSubClass("砼墙");
    point.SetSupportWallPosition("外墙");
    EXPECT_TRUE(point.IsSupportUnchanged());
    point.SetSupportWallPosition("内墙");
    EXPECT_FALSE(point.IsSupportUnchanged());
}

TEST_F(SteelPoints, AssignCopiesTheComponentsAndTheAnalysis)
{
    TCaBaseComponent* pillar = Meet("柱", "端柱", 2900, -200, 3300, 200);
    TCaWallCompHorzSteelPoint& point = WallEnd({WallLine(3000, 0, 3000, 3000), pillar});
    point.SetSupportSubClass("端柱");

    TCaWallCompHorzSteelPoint copy;
    copy.SetOwner(point.GetOwner());
    // The copy is not analysed again, so its end kind and column kind can only come from the
    // source. The components are the same objects, not duplicates.
    copy.Assign(&point);
    EXPECT_EQ(copy.GetRelatedComps(), point.GetRelatedComps());
    EXPECT_EQ(copy.GetEndKind(), point.GetEndKind());
    EXPECT_EQ(copy.GetColumnKind(), "端柱");
    EXPECT_EQ(copy.GetEndPoint(), (GPointF{3000, 0}));
    EXPECT_EQ(copy.GetSupportSubClass(), "端柱");
    EXPECT_FALSE(copy.GetIsStart());
}

} // namespace
