/*
 * Puts shapes on one sheet and checks the rules that tie them to their neighbours: slab steel must
 * touch a slab, deducted sub shapes must stay within their main shape, and clear spacing and joins
 * follow from the geometry. A test builds its shapes through the fixture's helpers, calls a check
 * or an edit, then reads back the result, the vertices or the recorded messages. Sub shapes hang
 * on their main shape through the section objects, so both sides have to be linked before such a
 * call means anything.
 */
#include "Platform/Core/kvldNotifier.h"
#include "ShapeRecalcTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

struct SectionsTest : RecalcWorldTest {
    SectionsTest() { kvld::SetNotifier(&Recorder); }
    // The notifier is reset here because Recorder is a member: it is destroyed right after this
    // body, and a pointer left behind would dangle while the base class tears down the world.
    ~SectionsTest() override { kvld::SetNotifier(nullptr); }

    kvld::TRecordingNotifier Recorder;
    TRecalcSheet* Sheet = AddRecalcSheet("2");

    TCaDigitizerShape* SteelLine(const char* SubClass, double X1, double Y1, double X2, double Y2)
    {
        TCaDigitizerShape* steel =
            AddBare<TRecalcComponent>(Sheet, SubClass, kvld::GraphicClassOf<kvld::test::named::TCaShapeSteelLine>());
        steel->AddPoint(nullptr, X1, Y1);
        steel->AddPoint(nullptr, X2, Y2);
        return steel;
    }
    // A deducted section beside the main shape's, drawn as a square.
    TCaDigitizerShape* AddSubShape(TCaDigitizerShape* Main, double X1, double Y1, double X2, double Y2)
    {
        auto* mainSection = dynamic_cast<TTestSection*>(Main->GetSectionShapeObject());
        mainSection->DrawShape = Main;
        // The new section goes into the list that owns the main section. Sub shape and section are
        // then linked both ways: the shape holds the section's ID path, and the section's
        // DrawShape points back to the shape.
        auto* section = static_cast<TPlainList*>(mainSection->GetOwner())->AddNew<TTestSection>();
        section->Added = false;
        auto* sub = Sheet->AddNew<TCaDigitizerShape>();
        sub->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
        sub->SetSectionShapeIdPath(section->GetIDPath());
        // Corners run from (X1, Y1) round to (X1, Y2), so vertex 2 is the (X2, Y2) corner that the
        // vertex tests move. AddPoint would return -1 for a corner outside the main shape, and the
        // sub shape that sticks out of its slab could not be built.
        for (auto [x, y] : {std::pair{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}})
            sub->AppendPoint(nullptr, x, y); // placed as read, unchecked
        section->DrawShape = sub;
        return sub;
    }
};

TEST_F(SectionsTest, SlabSteelOffEverySlabIsRefused)
{
    Add(Sheet, "现浇板", 0, 0, 6000, 6000);
    TCaDigitizerShape* steel = SteelLine("板受力筋", 1000, 1000, 2000, 1000);

    EXPECT_TRUE(steel->CanMoveBy(0, 0));
    // The bar then spans 5500 to 6500 over a slab ending at 6000; touching the slab is enough.
    // Moved by 10000 it starts at 11000, clear of the slab, and is refused with a message.
    EXPECT_TRUE(steel->CanMoveBy(4500, 0)); // crosses the slab's edge
    EXPECT_TRUE(Recorder.FMessages.empty());

    EXPECT_FALSE(steel->CanMoveBy(10000, 0));
    ASSERT_EQ(Recorder.FMessages.size(), 1u);
    EXPECT_EQ(Recorder.FMessages[0].FText, "板筋必须布置在板上!");
    EXPECT_EQ(Recorder.FMessages[0].FKind, kvld::TMessageKind::Information);

    // The same move passes for this sub class, and the message count stays at 1.
    EXPECT_TRUE(SteelLine("板负筋", 1000, 1000, 2000, 1000)->CanMoveBy(10000, 0));
    EXPECT_EQ(Recorder.FMessages.size(), 1u);
}

TEST_F(SectionsTest, SubShapesStayInTheirMainShape)
{
    TCaDigitizerShape* main = Add(Sheet, "现浇板", 0, 0, 6000, 6000);
    TCaDigitizerShape* sub = AddSubShape(main, 1000, 1000, 2000, 2000);
    TCaDigitizerShape* other = AddSubShape(main, 3000, 3000, 4000, 4000);

    EXPECT_EQ(sub->GetMainShape(), main);
    EXPECT_EQ(main->GetMainShape(), main);
    std::vector<TCaDigitizerShape*> list;
    main->CollectSubShapes(list);
    EXPECT_EQ(list, (std::vector<TCaDigitizerShape*>{sub, other}));
    // The list still holds both sub shapes from the call above, so the single entry expected shows
    // that collecting replaces the old content.
    sub->CollectSiblings(list);
    EXPECT_EQ(list, std::vector<TCaDigitizerShape*>{other});
    main->CollectSiblings(list);
    EXPECT_TRUE(list.empty());

    // Vertex 2 stands at (2000, 2000): 4000 more puts it at 6000, on the slab's edge, and 4001
    // puts it past. An index beyond the four vertices is refused even for a zero move.
    EXPECT_TRUE(sub->CanMoveVertex(2, 4000, 0));  // onto the border
    EXPECT_FALSE(sub->CanMoveVertex(2, 4001, 0));
    EXPECT_FALSE(sub->CanMoveVertex(9, 0, 0));
    EXPECT_TRUE(main->CanMoveVertex(2, 99999, 0));
    EXPECT_TRUE(sub->CanMoveBy(4000, 4000));
    EXPECT_FALSE(sub->CanMoveBy(4500, 0));
    EXPECT_TRUE(sub->IsOutsideOf(other, 500, 500));
    // Only the slab's own four edges count, although two sub shapes hang on it.
    EXPECT_EQ(main->GetOutlineSegments().size(), 4u);
}

TEST_F(SectionsTest, MainShapeTakesItsSubShapesAlongAndRefusesStrayPoints)
{
    TCaDigitizerShape* main = Add(Sheet, "现浇板", 0, 0, 6000, 6000);
    TCaDigitizerShape* sub = AddSubShape(main, 1000, 1000, 2000, 2000);
    EXPECT_TRUE(main->MoveBy(100, 0));
    EXPECT_DOUBLE_EQ(sub->GetPointList()->GetPoint(0)->GetX(), 1100);
    main->MirrorAboutX(0);
    // The slab now spans -6100 to -100 in X. Later coordinates in this test rely on that: the
    // steel at -1000 to -2000 starts out on the slab.
    EXPECT_DOUBLE_EQ(sub->GetPointList()->GetPoint(0)->GetX(), -1100);

    EXPECT_EQ(sub->AddPoint(nullptr, 99999, 0), -1);
    EXPECT_EQ(sub->GetPointCount(), 4);
    // Single vertices are refused the same way, and nothing moves.
    EXPECT_EQ(sub->InsertPoint(1, nullptr, 99999, 0), -1);
    EXPECT_EQ(sub->GetPointCount(), 4);
    const GPointF before = sub->GetPointList()->GetPoint(2)->GetGPointF();
    EXPECT_FALSE(sub->MovePointBy(2, 99999, 0));
    EXPECT_EQ(sub->GetPointList()->GetPoint(2)->GetGPointF(), before);
    EXPECT_TRUE(sub->MovePointBy(2, -100, 0));
    EXPECT_EQ(sub->GetPointList()->GetPoint(2)->GetX(), before.X - 100);

    TCaDigitizerShape* steel = SteelLine("板受力筋", -1000, 1000, -2000, 1000);
    EXPECT_FALSE(steel->MoveBy(-20000, 0));
    EXPECT_DOUBLE_EQ(steel->GetPointList()->GetPoint(0)->GetX(), -1000);
}

TEST_F(SectionsTest, SubPointsKeepClearOfSiblings)
{
    TCaDigitizerShape* main = Add(Sheet, "现浇板", 0, 0, 6000, 6000);
    TCaDigitizerShape* sub = AddSubShape(main, 1000, 1000, 2000, 2000);
    AddSubShape(main, 3000, 1000, 4000, 2000);
    EXPECT_TRUE(sub->IsValidSubPoint(2500, 1500));
    EXPECT_FALSE(sub->IsValidSubPoint(3500, 1500)); // inside the sibling
    // The point itself is free, but the edge back to (1000, 2000) runs at Y 1750 to 1625 between X
    // 3000 and 4000, through the sibling.
    EXPECT_FALSE(sub->IsValidSubPoint(5000, 1500)); // the closing edges cross it
    EXPECT_FALSE(sub->IsValidSubPoint(7000, 1500)); // outside the main shape
    EXPECT_TRUE(main->IsValidSubPoint(7000, 1500));
}

TEST_F(SectionsTest, SubtractingCutsOutWhatSticksOut)
{
    TCaDigitizerShape* lone = Add(Sheet, "现浇板", 0, 0, 1000, 1000);
    lone->SubtractSubShapes();
    EXPECT_EQ(lone->GetPointCount(), 4);

    TCaDigitizerShape* main = Add(Sheet, "现浇板", 0, 0, 6000, 6000);
    TCaDigitizerShape* inside = AddSubShape(main, 1000, 1000, 2000, 2000);
    // Covers the slab's full height from X 5000 on, so cutting it leaves a plain 5000 x 6000
    // rectangle with four corners, not a notch. The shape that was cut out leaves the sheet; the
    // one wholly inside stays.
    TCaDigitizerShape* out = AddSubShape(main, 5000, -1000, 7000, 6000);
    main->SubtractSubShapes();
    EXPECT_FALSE(Holds(Sheet, out));
    EXPECT_TRUE(Holds(Sheet, inside));
    const std::vector<GPointF> outline = main->GetOutlinePoints();
    ASSERT_EQ(outline.size(), 4u);
    double maxX = 0;
    for (const GPointF& p : outline)
        maxX = std::max(maxX, p.X);
    EXPECT_DOUBLE_EQ(maxX, 5000);
}

TEST_F(SectionsTest, ClearSpacingOfPillarsOnAFoundation)
{
    TCaDigitizerShape* base = Add(Sheet, "独立基础", 0, 0, 3000, 3000);
    const auto pillar = [&](double X1, double Y1, double X2, double Y2, const char* Name) {
        TCaDigitizerShape* shape = AddShape<TOpeningComponent>(Sheet, "砼柱", X1, Y1, X2, Y2);
        dynamic_cast<TOpeningComponent*>(shape->GetPrjComponent())->Section.Name = Name;
        base->AddIntersectShape(shape);
        return shape;
    };
    pillar(500, 1000, 1000, 1500, "矩形");
    pillar(1600, 1000, 2100, 1500, "矩形");
    // The gap between the facing sides at X 1000 and X 1600.
    EXPECT_DOUBLE_EQ(base->GetPillarClearSpacing(), 600);
    // Counting it would bring in a smaller gap: 500 in Y, from 1500 to 2000, to the first pillar.
    pillar(1000, 2000, 1500, 2500, "圆形"); // a round pillar is never counted
    EXPECT_DOUBLE_EQ(base->GetPillarClearSpacing(), 600);

    TCaDigitizerShape* tall = Add(Sheet, "独立基础", 10000, 0, 11000, 3000);
    for (double y : {200.0, 1500.0}) {
        TCaDigitizerShape* shape = AddShape<TOpeningComponent>(Sheet, "端柱", 10200, y, 10700, y + 500);
        tall->AddIntersectShape(shape);
    }
    // The pillars share their X range, so the gap is in Y: from 700 to 1500.
    EXPECT_DOUBLE_EQ(tall->GetPillarClearSpacing(), 800); // the Y faces
}

TEST_F(SectionsTest, AJoinNeedsTheJunctionAndACrossingInsideTheOwnLine)
{
    const auto line = [&](double X1, double Y1, double X2, double Y2) {
        TCaDigitizerShape* shape = AddBare<TRecalcComponent>(Sheet, "框架梁");
        shape->AddPoint(nullptr, X1, Y1);
        shape->AddPoint(nullptr, X2, Y2);
        return shape;
    };
    TCaDigitizerShape* bare = nullptr;
    TCaDigitizerShape* girder = nullptr;
    TCaDigitizerShape* beam = nullptr;
    TCaDigitizerShape* beyond = nullptr;
    {
        TStandInFloorPolygonsMade standIn;
        girder = line(0, 0, 6000, 0);
        beam = line(3000, -2000, 3000, 2000);
        beyond = line(7000, -2000, 7000, 2000);
        TCaBaseItemFactory::GetInstance().UnregisterClass(TStandInFloorPolygons::StaticClassInfo());
        bare = line(3000, -1000, 3000, 1000);
    }
    auto* floors = dynamic_cast<TStandInFloorPolygons*>(girder->GetFloorPolygons());
    ASSERT_NE(floors, nullptr);

    std::int32_t polygon = -1;
    double width = 0;
    int span = -1;
    GPointF at{};
    EXPECT_FALSE(girder->IsJoinedTo(beam, polygon, width, span, at)); // no junction reported
    floors->Joins = true;
    EXPECT_FALSE(girder->IsJoinedTo(nullptr, polygon, width, span, at));
    // The crossing would be at X 7000, while the girder ends at 6000.
    EXPECT_FALSE(girder->IsJoinedTo(beyond, polygon, width, span, at)); // crosses past the girder's end
    ASSERT_TRUE(girder->IsJoinedTo(beam, polygon, width, span, at));
    EXPECT_EQ(polygon, 3);
    EXPECT_DOUBLE_EQ(width, 300);
    EXPECT_EQ(span, 7);
    EXPECT_DOUBLE_EQ(at.X, 3000);
    EXPECT_DOUBLE_EQ(at.Y, 0);
    // A shape without floor polygons joins nothing.
    EXPECT_EQ(bare->GetFloorPolygons(), nullptr);
    // The line crosses the girder at (3000, 0) and Joins is still set, so the missing floor
    // polygons alone decide.
    EXPECT_FALSE(girder->IsJoinedTo(bare, polygon, width, span, at));
}

} // namespace
