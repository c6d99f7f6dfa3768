// The door opening shapes: the rectangular door and the doors with a window
// on the left or on the right.
#include "BusiModel/FoundationShapes/kvldDoorOpenings.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineOf;
using kvld::test::PolygonArea;
using kvld::test::ResultOf;
using kvld::test::TXY;

// Follows one door from its defaults, b = 900 and h = 2100, through a change of size and an
// offset. The order matters: the default figures are read before SetA and SetB overwrite the
// parameters.
TEST(DoorOpenings, RectangularDoor)
{
    kvld::test::TProgramSeparator separator;
    auto door = NewShape("TCaRectangleDoorParameterizeShape");
    ASSERT_TRUE(door);
    // With the base point at zero the outline coordinates are plain distances from the door's
    // centre, here half of 900 and half of 2100.
    door->SetBasePoint(0, 0);
    EXPECT_EQ(door->GetName(), "矩形");
    EXPECT_EQ(door->GetStorageFileName(), "门矩形.xml");
    EXPECT_DOUBLE_EQ(ResultOf(*door, "断面面积"), 1890000);
    EXPECT_DOUBLE_EQ(ResultOf(*door, "断面周长"), 6000);
    EXPECT_DOUBLE_EQ(ResultOf(*door, "宽"), 900);
    EXPECT_DOUBLE_EQ(ResultOf(*door, "高"), 2100);
    EXPECT_EQ(OutlineOf(*door), (std::vector<TXY>{{-450, -1050}, {-450, 1050}, {450, 1050}, {450, -1050}}));
    // A is the height and B the width, the reverse of the order in the size text, which puts the
    // width first.
    EXPECT_DOUBLE_EQ(door->GetA(), 2100);
    EXPECT_DOUBLE_EQ(door->GetB(), 900);
    EXPECT_EQ(door->GetSizeText(), "900mm X 2100mm");
    EXPECT_EQ(door->GetSectionKeyText(), "900*2100");
    EXPECT_EQ(door->GetSteelParamList()->Count(), 0);
    EXPECT_TRUE(door->MatchesCategory("门窗洞口", "门"));
    EXPECT_FALSE(door->MatchesCategory("门窗洞口", "窗"));
    EXPECT_EQ(kvld::test::SketchKinds(*door->GetDrawingList()), "RLLLLAAAANNN");
    EXPECT_EQ(kvld::test::SketchNotes(*door->GetDrawingList()), "b h 矩形 ");

    // SetA writes through to the parameter h, whose expression then reads 2400; the results are
    // looked at only after the shape has been notified.
    door->SetA(2400);
    door->SetB(1000);
    door->NotifyShapeParams();
    std::string h;
    door->GetShapeParamList()->GetParamExprByCode("h", h);
    EXPECT_EQ(h, "2400");
    EXPECT_DOUBLE_EQ(door->GetA(), 2400);
    EXPECT_DOUBLE_EQ(door->GetB(), 1000);
    door->ApplyOffset(10, 10);
    EXPECT_EQ(kvld::test::OutlineExpr(*door, 0, "X"), "[JD!X] - [pm!b]/2") << "offsets stay out of the outline";
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { door->InitParams(); }), "参数代号重复,无法新增!");
}

// Both doors share their quantities and differ in which corner of the 1500 x 2100 rectangle is
// missing. That corner is 600 wide, from 1500 - 900, and 900 high, so the area is 3150000 - 540000
// = 2610000. Cutting a corner out leaves the perimeter at 2 * (1500 + 2100) = 7200.
TEST(DoorOpenings, DoorsWithWindow)
{
    kvld::test::TProgramSeparator separator;
    const struct {
        const char* ClassName;
        const char* Name;
        std::vector<TXY> Outline;
    } cases[] = {
        {"TCaWLWinDoorParameterizeShape", "连窗门(窗在左)",
         {{-750, 1050}, {-750, -150}, {-150, -150}, {-150, -1050}, {750, -1050}, {750, 1050}}},
        {"TCaWRWinDoorParameterizeShape", "连窗门(窗在右)",
         {{-750, -1050}, {-750, 1050}, {150, 1050}, {150, 150}, {750, 150}, {750, -1050}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ClassName);
        auto door = NewShape(c.ClassName);
        ASSERT_TRUE(door);
        door->SetBasePoint(0, 0);
        EXPECT_EQ(door->GetName(), c.Name);
        EXPECT_EQ(door->GetStorageFileName(), std::string(c.Name) + ".xml");
        EXPECT_DOUBLE_EQ(ResultOf(*door, "断面面积"), 2610000);
        EXPECT_DOUBLE_EQ(ResultOf(*door, "断面周长"), 7200);
        EXPECT_DOUBLE_EQ(ResultOf(*door, "门宽"), 900);
        EXPECT_DOUBLE_EQ(ResultOf(*door, "宽"), 1500);
        EXPECT_DOUBLE_EQ(ResultOf(*door, "高"), 2100);
        EXPECT_EQ(OutlineOf(*door), c.Outline);
        // This measures the expected corners themselves, so a slip in the table cannot agree with
        // a slip in the area formula unnoticed.
        EXPECT_DOUBLE_EQ(PolygonArea(c.Outline), 2610000);
        EXPECT_DOUBLE_EQ(door->GetA(), 2100);
        double width = 0;
        EXPECT_TRUE(door->GetDoorWidth(width));
        EXPECT_DOUBLE_EQ(width, 900);
        // Unlike the rectangular door, these have no size text and no key text; two numbers could
        // not describe the stepped outline.
        EXPECT_EQ(door->GetSizeText(), "");
        EXPECT_EQ(door->GetSectionKeyText(), "");
        EXPECT_TRUE(door->MatchesCategory("门窗洞口", "连窗门"));
        EXPECT_FALSE(door->MatchesCategory("门窗洞口", "门"));
        EXPECT_EQ(kvld::test::SketchKinds(*door->GetDrawingList()), "RRLLLLLLLAAAAAAAAPNNNNNNN");
        EXPECT_EQ(kvld::test::SketchNotes(*door->GetDrawingList()), std::string("b b1 h1 h 门 窗 ") + c.Name + " ");

        // The stated limits: the whole b x h with b1 = b or h1 = 0, the door alone with h1 = h.
        const struct {
            const char* B1;
            const char* H1;
            double Area;
        } limits[] = {{"1500", "900", 1500.0 * 2100}, {"900", "0", 1500.0 * 2100}, {"900", "2100", 900.0 * 2100}};
        // The same door goes through all three rows and keeps what the row before has set, so each
        // row writes both b1 and h1. The area is b * h - (b - b1) * h1: in the last row 3150000 -
        // 600 * 2100 = 1890000.
        for (const auto& limit : limits) {
            door->GetShapeParamList()->SetParamExprByCode("b1", limit.B1);
            door->GetShapeParamList()->SetParamExprByCode("h1", limit.H1);
            door->NotifyShapeParams();
            EXPECT_DOUBLE_EQ(ResultOf(*door, "断面面积"), limit.Area) << limit.B1 << " " << limit.H1;
        }
    }
}

TEST(DoorOpenings, WindowSidesMirrorTheSketch)
{
    kvld::test::TProgramSeparator separator;
    auto left = NewShape("TCaWLWinDoorParameterizeShape");
    auto right = NewShape("TCaWRWinDoorParameterizeShape");
    ASSERT_TRUE(left && right);
    // The window block comes first on the left, second on the right.
    EXPECT_EQ(kvld::test::SketchPoint(*left->GetDrawingList(), 0, 0), (TXY{75, 40}));
    // Mirrored points lie equally far from x = 150 and keep their y: 75 and 225 add up to 300, and
    // so do 133 and 167 below.
    EXPECT_EQ(kvld::test::SketchPoint(*right->GetDrawingList(), 1, 0), (TXY{225, 40}));
    EXPECT_EQ(kvld::test::SketchPoint(*left->GetDrawingList(), 6, 0), (TXY{133, 220}));
    EXPECT_EQ(kvld::test::SketchPoint(*right->GetDrawingList(), 6, 0), (TXY{167, 220}));
}
