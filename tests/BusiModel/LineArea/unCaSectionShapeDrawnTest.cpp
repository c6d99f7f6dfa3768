// The section shape of a component linked to a drawn area.
#include "BusiModel/Params/unCaSectionShape.h"

#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/LineArea/AreaTestSupport.h"
#include "BusiModel/Params/unCaAdjustExpr.h"
#include "BusiModel/Params/unCaSectionShapeParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "support/ElementHolder.h"
#include "support/WallPolygon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kvld::test::TElementHolder;
using kvld::test::TPlainList;
using kvld::test::Written;

// Gives the tests a section linked to a drawn rectangle of 1000 x 2000, whose measures are then
// asked for through the section.
struct SectionTest : kvld::test::AreaWorldTest {
    TCaSectionShape* Drawn = Root->AddNew<TCaSectionShape>();
    SectionTest()
    {
        AddRectangle(0, 0, 1000, 2000, true);
        Shape->GetMultiPolygonList()->Clear(); // the vertices answer
        // Items of a plain root take no IDs of their own.
        Section->SetID("1");
        Shape->SetID("2");
        Drawn->SetID("3");
        // Linking comes after the IDs are set because it records ID paths, which are made from
        // those IDs.
        Drawn->LinkRelative(Shape);
    }
};

TEST_F(SectionTest, NewSectionDefaults)
{
    auto section = kvld::MakeObject<TCaSectionShape>();
    EXPECT_TRUE(section->GetIsAdded());
    EXPECT_FALSE(section->GetIsSelected());
    EXPECT_EQ(section->GetAreaModulus()->GetExpr(), "1");
    EXPECT_EQ(section->GetPointModulus()->GetExpr(), "1");
    EXPECT_EQ(section->GetAreaModulusValue(), 1.0);
    // The expression refers to a name that does not exist here, so calculating it gives an error
    // text instead of a number.
    section->GetParamList()->SetParamExprByCode("面积系数", "[没有]");
    section->Calculate();
    EXPECT_EQ(section->GetAreaModulusValue(), 1.0); // an error text counts as 1
    EXPECT_EQ(section->GetDigiterType(), 0);
    EXPECT_EQ(section->GetArea(), 0);
    EXPECT_EQ(section->GetLayType(), "");
}

TEST_F(SectionTest, SheetIdOfThePath)
{
    auto section = kvld::MakeObject<TCaSectionShape>();
    // A path of four parts answers its first three; one of two parts or an empty one is too short
    // and gives an empty text.
    section->SetDrawShapeIdPath("1\\2\\3\\4");
    EXPECT_EQ(section->GetBluePrintID(), "1\\2\\3");
    section->SetDrawShapeIdPath("1\\2");
    EXPECT_EQ(section->GetBluePrintID(), "");
    section->SetDrawShapeIdPath("");
    EXPECT_EQ(section->GetBluePrintID(), "");
}

TEST_F(SectionTest, LinkedAreaAnswersItsMeasures)
{
    EXPECT_EQ(Shape->GetSectionShapeIdPath(), Drawn->GetIDPath());
    ASSERT_EQ(Drawn->GetDrawnShape(), Shape);
    EXPECT_EQ(Drawn->GetDigiterType(), 4);
    EXPECT_DOUBLE_EQ(Drawn->GetArea(), 2000000);
    // The perimeter: 2 x (1000 + 2000) = 6000.
    EXPECT_DOUBLE_EQ(Drawn->GetLinearTotal(), 6000);
    EXPECT_EQ(Drawn->GetPointCount(), 4);
    EXPECT_EQ(Drawn->GetSegmentCount(), 4);
    EXPECT_DOUBLE_EQ(Drawn->GetDigitizerValue(), 2000000);
    EXPECT_FALSE(Drawn->GetIsHost());
    // The argument tells where the walk stands: from the section it goes to the drawn shape, and
    // from the shape to whatever lies above, which is nothing here.
    EXPECT_EQ(Drawn->GetNextRelative(Drawn), Shape);
    EXPECT_EQ(Drawn->GetNextRelative(Shape), nullptr); // no component above
    EXPECT_FALSE(Drawn->IsDrawnShapeSelected());
    Shape->SetSelected(true);
    EXPECT_TRUE(Drawn->IsDrawnShapeSelected());
    EXPECT_FALSE(Drawn->HasArc());
    // Starting from 7 shows that the 0 was really written by the call.
    double angle = 7;
    Drawn->GetRotation(angle);
    EXPECT_EQ(angle, 0);

    // 4 is the type that the linked area answered above, so the new expression counts for the area
    // and leaves the line and point adjustments at 0.
    Drawn->AddDefaultAdjustExpr(4);
    ASSERT_EQ(Drawn->GetAdjustExprs()->GetCount(), 1);
    EXPECT_EQ(Drawn->GetAreaAdjust(), Drawn->GetAdjustValue());
    EXPECT_EQ(Drawn->GetLineAdjust(), 0);
    EXPECT_EQ(Drawn->GetPointAdjust(), 0);
    Drawn->RemoveAdjustExpr("调整值");
    EXPECT_EQ(Drawn->GetAdjustExprs()->GetCount(), 0);

    // A deduction: no area, a negative digitizing value.
    Drawn->SetIsAdded(false);
    EXPECT_EQ(Drawn->GetArea(), 0);
    // The size stays and the sign turns, while the plain area above drops to 0.
    EXPECT_DOUBLE_EQ(Drawn->GetDigitizerValue(), -2000000);

    // The same path keeps the shape found; another drops it.
    const std::string path = Drawn->GetDrawShapeIdPath();
    Drawn->SetDrawShapeIdPath(path);
    EXPECT_EQ(Drawn->GetDrawnShape(), Shape);
    // The longer path names no object in this tree, so the shape found before must not be kept.
    Drawn->SetDrawShapeIdPath(path + "9");
    EXPECT_EQ(Drawn->GetDrawnShape(), nullptr);
}

TEST_F(SectionTest, ElementAndItsDefaults)
{
    Drawn->SetIsSelected(true);
    const std::string written = Written(*Drawn);
    const std::string head = "<SShape IAD=\"T\" ISD=\"T\" ID=\"" + Drawn->GetID() + "\" DSIDP=\"" +
                             Drawn->GetDrawShapeIdPath() +
                             "\" AreaModulus=\"1\" LineModulus=\"1\" PointModulus=\"1\"><ParamList";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test and also fixes the order of the attributes.
    EXPECT_EQ(written.rfind(head, 0), 0u) << written;
    EXPECT_NE(written.find("<AdjustExprList"), std::string::npos);
    EXPECT_EQ(written.substr(written.size() - 9), "</SShape>");

    auto read = kvld::MakeObject<TCaSectionShape>();
    // Both flags are set against their defaults, so an element without the attributes has to reset
    // them and not just leave them alone.
    read->SetIsAdded(false);
    read->SetIsSelected(true);
    TElementHolder holder(*read, "SShape");
    ASSERT_TRUE(holder.Read(R"(<SShape ID="7"/>)"));
    EXPECT_TRUE(read->GetIsAdded());
    EXPECT_FALSE(read->GetIsSelected());
    EXPECT_EQ(read->GetDrawShapeIdPath(), "");
    EXPECT_EQ(read->GetLineModulus()->GetExpr(), "1");
    TElementHolder bad(*read, "SShape");
    // An ID that is not a number makes the reading fail.
    EXPECT_FALSE(bad.Read(R"(<SShape ID="x"/>)"));

    auto copy = kvld::MakeObject<TCaSectionShape>();
    copy->GetAreaModulus()->SetExpr("2");
    copy->Assign(Drawn);
    EXPECT_EQ(copy->GetDrawShapeIdPath(), Drawn->GetDrawShapeIdPath());
    EXPECT_TRUE(copy->GetIsSelected());
    EXPECT_EQ(copy->GetAreaModulus()->GetExpr(), "2"); // coefficients are not copied
}

TEST_F(SectionTest, DrawnShapeQueries)
{
    // The -1 shows that the zeros below come from the call and not from the starting values.
    double x = -1;
    double y = -1;
    Drawn->GetImageCentre(x, y);
    EXPECT_EQ(x, 0) << "off a sheet the image bounds are empty";
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Drawn->GetSpanCount(), 0);
    EXPECT_EQ(Drawn->GetActiveSupportCount(), 0);
    EXPECT_EQ(Drawn->GetAxisPositionText(), "");
    // The shape does not lie under this object, so it must stay unselected; under the root it is
    // found.
    Drawn->SelectDrawnShapeOn(Section);
    EXPECT_FALSE(Shape->GetSelected()) << "not on that sheet";
    Drawn->SelectDrawnShapeOn(Root.get());
    EXPECT_TRUE(Shape->GetSelected());

    auto lone = kvld::MakeObject<TCaSectionShape>();
    lone->GetImageCentre(x, y);
    EXPECT_EQ(x, 0);
    // With no drawn shape there is nothing to select, and the call just has to return.
    lone->SelectDrawnShapeOn(Root.get());
}

// Two walls drawn as plan shapes, their sections linked; the second one's
// first polygon runs from End to (1000, 1000).
struct SectionJoinTest : SectionTest {
    TCaDigitizerShape* OtherShape = Root->AddNew<TCaDigitizerShape>();
    TCaSectionShape* Other = Root->AddNew<TCaSectionShape>();
    // The base constructor has already cleared the polygon list, so this polygon becomes the first
    // one and the reference stays good while a test draws into it.
    TCaMultiPolygon& Own = Shape->GetMultiPolygonList()->AddNew();
    TCaMultiPolygon& Theirs = OtherShape->GetMultiPolygonList()->AddNew();
    // The own wall runs from (0, 0) to (1000, 0) and the other from Start to End, both 200 thick,
    // so a side lies 100 from its centre line.
    void Draw(GPointF Start, GPointF End)
    {
        OtherShape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
        OtherShape->SetID("4");
        Other->SetID("5");
        Other->LinkRelative(OtherShape);
        kvld::test::MakeWall(Own, 0, 0, 1000, 0, 200);
        kvld::test::MakeWall(Theirs, Start.X, Start.Y, End.X, End.Y, 200);
    }
    std::vector<GPointF> Outline() const { return Own.GetOuterLoop().GetPointArray(); }
};

TEST_F(SectionJoinTest, EndToEndJointFitsTheFirstPolygonsUntilTheirEndsAreReset)
{
    // The ends (1000, 0) and (1000, 10) are 10 apart, within the tolerance of 20, so they count as
    // meeting.
    Draw({1000, 10}, {1000, 1000});
    bool moved = false;
    EXPECT_TRUE(Drawn->TrimPolygonWith(Other, moved, 20));
    EXPECT_TRUE(moved);
    const std::vector<GPointF> fitted = Outline();
    ASSERT_EQ(fitted.size(), 4u);
    // The other wall stands on X 1000 with its sides at 900 and 1100. The inner corner is cut back
    // to 900 and the outer one is drawn out to 1100.
    EXPECT_NEAR(fitted[1].X, 900, 1e-6);
    EXPECT_NEAR(fitted[2].X, 1100, 1e-6);
    EXPECT_NEAR(fitted[2].Y, -100, 1e-6);
    EXPECT_FALSE(Drawn->TrimPolygonWith(Other, moved, 20)) << "the ends are marked as fitted";

    Drawn->ResetPolygonEnds();
    // The fitted marks sit on the last point of the middle and side lines; resetting has to clear
    // all three.
    for (TCaMultiPolygon::TBoLoop* line : {&Own.GetMidLoop(), &Own.GetSideLoop1(), &Own.GetSideLoop2()})
        EXPECT_FALSE((*line)[line->Count() - 1].IsFillUp);
    // A joint needs both ends unmarked, so resetting one section is not enough.
    EXPECT_FALSE(Drawn->TrimPolygonWith(Other, moved, 20)) << "the other's ends are still marked";
    Other->ResetPolygonEnds();
    EXPECT_TRUE(Drawn->TrimPolygonWith(Other, moved, 20));
    EXPECT_NEAR(Outline()[2].X, 1100, 1e-6) << "fitted again to the same corner";
}

TEST_F(SectionJoinTest, TJointFitsTheEndOnTheOtherWallOnce)
{
    // The other wall passes through (1000, 0) at its middle, so the own end meets its side and not
    // one of its ends.
    Draw({500, -500}, {1500, 500});
    EXPECT_TRUE(Drawn->JoinPolygonWith(Other, 20));
    // At Y 100 the other's centre line is at X 1100, so this corner has to be carried past it.
    EXPECT_GT(Outline()[1].X, 1100);
    // The fitted end is marked, which keeps a second call from moving it again.
    EXPECT_FALSE(Drawn->JoinPolygonWith(Other, 20));
}

TEST_F(SectionJoinTest, MarkedPolygonAndPolygonPointsOfTheDrawnShape)
{
    Draw({1000, 10}, {1000, 1000});
    Own.SetID(7);
    EXPECT_EQ(Drawn->GetFlaggedPolygonText(), "") << "none marked";
    Own.SetMarked(true);
    EXPECT_EQ(Drawn->GetFlaggedPolygonText(), "7");
    // The vector starts with a stray point, and a result of exactly 4 shows that old contents are
    // replaced.
    std::vector<GPointF> points{{1, 1}};
    ASSERT_TRUE(Drawn->GetFloorPolygonPoints("1", 7, points)) << "a floor without item has the own polygons";
    EXPECT_EQ(points.size(), 4u);
    // No polygon has the ID 8, so the query fails even though the shape has a polygon.
    EXPECT_FALSE(Drawn->GetFloorPolygonPoints("1", 8, points));
    auto lone = kvld::MakeObject<TCaSectionShape>();
    EXPECT_FALSE(lone->GetFloorPolygonPoints("1", 7, points));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(lone->GetFlaggedPolygonText(), "");
}

TEST_F(SectionJoinTest, NothingIsFittedWithoutBothPolygons)
{
    Draw({1000, 10}, {1000, 1000});
    auto lone = kvld::MakeObject<TCaSectionShape>();
    // The flag starts true, so finding it false shows that a failed call resets it.
    bool moved = true;
    EXPECT_FALSE(Drawn->TrimPolygonWith(lone.get(), moved, 20));
    EXPECT_FALSE(moved);
    EXPECT_FALSE(lone->TrimPolygonWith(Other, moved, 20));
    EXPECT_FALSE(Drawn->JoinPolygonWith(nullptr, 20));
    // A section without a drawn shape has no ends to reset and nothing to rebuild; both calls must
    // simply return.
    lone->ResetPolygonEnds();
    lone->RebuildPolygons();
    EXPECT_EQ(lone->GetSupportSpan(), 0);
    EXPECT_EQ(Drawn->GetSupportSpan(), 0) << "off a sheet";
    // The end still at 1000 shows that none of the failed calls touched the outline.
    EXPECT_EQ(Outline()[1].X, 1000);

    // Rebuilding makes the own polygon from the drawn vertices again.
    Drawn->RebuildPolygons();
    // The area is that of the 1000 x 2000 rectangle and not of the wall drawn above. It is read
    // through the list because the reference was bound before the rebuilding.
    EXPECT_DOUBLE_EQ(Shape->GetMultiPolygonList()->GetPolygon(0)->GetArea(), 2000000);
}

} // namespace
