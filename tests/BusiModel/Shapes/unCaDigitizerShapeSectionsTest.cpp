#include "Platform/Core/kvldNotifier.h"
#include "ShapeRecalcTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

struct SectionsTest : RecalcWorldTest {
    SectionsTest() { kvld::SetNotifier(&Recorder); }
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
        auto* section = static_cast<TPlainList*>(mainSection->GetOwner())->AddNew<TTestSection>();
        section->Added = false;
        auto* sub = Sheet->AddNew<TCaDigitizerShape>();
        sub->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
        sub->SetSectionShapeIdPath(section->GetIDPath());
        for (auto [x, y] : {std::pair{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}})
            sub->AddPoint(nullptr, x, y);
        section->DrawShape = sub;
        return sub;
    }
};

TEST_F(SectionsTest, SlabSteelOffEverySlabIsRefused)
{
    Add(Sheet, "现浇板", 0, 0, 6000, 6000);
    TCaDigitizerShape* steel = SteelLine("板受力筋", 1000, 1000, 2000, 1000);

    EXPECT_TRUE(steel->CanMoveBy(0, 0));
    EXPECT_TRUE(steel->CanMoveBy(4500, 0)); // crosses the slab's edge
    EXPECT_TRUE(Recorder.FMessages.empty());

    EXPECT_FALSE(steel->CanMoveBy(10000, 0));
    ASSERT_EQ(Recorder.FMessages.size(), 1u);
    EXPECT_EQ(Recorder.FMessages[0].FText, "板筋必须布置在板上!");
    EXPECT_EQ(Recorder.FMessages[0].FKind, kvld::TMessageKind::Information);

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
    sub->CollectSiblings(list);
    EXPECT_EQ(list, std::vector<TCaDigitizerShape*>{other});
    main->CollectSiblings(list);
    EXPECT_TRUE(list.empty());

    EXPECT_TRUE(sub->CanMoveVertex(2, 4000, 0));  // onto the border
    EXPECT_FALSE(sub->CanMoveVertex(2, 4001, 0));
    EXPECT_FALSE(sub->CanMoveVertex(9, 0, 0));
    EXPECT_TRUE(main->CanMoveVertex(2, 99999, 0));
    EXPECT_TRUE(sub->CanMoveBy(4000, 4000));
    EXPECT_FALSE(sub->CanMoveBy(4500, 0));
    EXPECT_TRUE(sub->IsOutsideOf(other, 500, 500));
    EXPECT_EQ(main->GetOutlineSegments().size(), 4u);
}

} // namespace
