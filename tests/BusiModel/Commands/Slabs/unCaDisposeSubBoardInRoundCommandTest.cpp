// Round and rectangular openings cut into the slab selected on the board.
#include "BusiModel/Commands/Slabs/unCaDisposeSubBoardInRectangleCommand.h"
#include "BusiModel/Commands/Slabs/unCaDisposeSubBoardInRoundCommand.h"

#include "BusiModel/Commands/Placement/BoxPickScene.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "SlabSizeView.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TSlabSizeView;

// The constructor draws a 3000 by 3000 slab and makes its component current, which is what the
// opening commands cut into. An opening is a shape of the same definition with GetIsAdded false,
// and it also adds a section to the slab's component. The tests check both places, because a
// refused opening has to vanish from the sheet and from the section list.
class SlabOpenings : public kvld::test::BoxPickScene {
protected:
    SlabOpenings()
    {
        FDefinition = Define("板", "现浇板", DtArea);
        FSlab = Slab({{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
        FSlab->RebuildPolygons();
        // Has to follow the drawing of the slab, since the component is looked up from the shape.
        FMediator.SetCurrentBluePrintComponent(kvld::ComponentOf(FSlab));
    }
    // Hands the size view to each command as it starts, because a test may start several commands
    // and each needs its own link to the view.
    template <class T> T& StartWithSizes()
    {
        T& command = StartOnMediator<T>();
        command.SetImageForm(FSizes);
        return command;
    }
    // The slab's openings on the sheet.
    std::vector<TCaDigitizerShape*> Openings()
    {
        std::vector<TCaDigitizerShape*> openings;
        // The slab belongs to the same definition, so the definition alone would not separate it
        // from its openings.
        for (TCaDigitizerShape* shape : ShapesOf(FDefinition))
            if (!shape->GetIsAdded())
                openings.push_back(shape);
        return openings;
    }
    // Counts the slab's own outline too: 1 without openings, 2 with one.
    int SectionCount() { return kvld::ComponentOf(FSlab)->GetSectionShapeList()->GetCount(); }
    // Gives null both when the shape carries another kind of data and when the extended data is
    // not a TData, so callers assert before reading.
    template <class TData> static TData* DataOf(TCaDigitizerShape& Shape)
    {
        auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape.GetShapeData());
        return data ? dynamic_cast<TData*>(data->GetExtendShapeData()) : nullptr;
    }

    TCaComponentSet* FDefinition = nullptr;
    TCaDigitizerShape* FSlab = nullptr;
    std::shared_ptr<TSlabSizeView> FSizes = std::make_shared<TSlabSizeView>();
};

// The circle has 144 steps of 2.5 degrees plus the first vertex repeated at the end, unlike a
// round slab, which is left unclosed. Vertex 36 is a quarter turn on, towards smaller Y: 1000 -
// 300 = 700.
TEST_F(SlabOpenings, ARoundOpeningHas145VerticesClosedOnTheFirstAndKeepsItsCircle)
{
    auto& command = StartWithSizes<TCaDisposeSubBoardInRoundCommand>();
    // The radius arrives as text, so the command has to parse and check it itself.
    FSizes->OpeningRadius = "300";
    Click(command, 1000, 1000);
    EXPECT_EQ(FSizes->Calls, (std::vector<std::string>{"AskOpeningRadius 请输入半径 请输入半径（单位mm）:"}));
    const std::vector<TCaDigitizerShape*> openings = Openings();
    ASSERT_EQ(openings.size(), 1u);
    const std::vector<GPointF> vertices = Vertices(*openings[0]);
    ASSERT_EQ(vertices.size(), 145u);
    EXPECT_EQ(vertices.front(), (GPointF{1300, 1000}));
    EXPECT_EQ(vertices.back(), vertices.front());
    EXPECT_EQ(vertices[36], (GPointF{1000, 700}));
    auto* round = DataOf<TCaAreaRoundData>(*openings[0]);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetRD(), 300);
    EXPECT_EQ(round->GetCX(), 1000);
    EXPECT_EQ(round->GetCY(), 1000);
    // The opening can be traced back to the slab it was cut from.
    EXPECT_EQ(command.FindHostShape(*openings[0]), FSlab);
    EXPECT_EQ(SectionCount(), 2);
    EXPECT_FALSE(command.IsArmed());
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_TRUE(MessageTexts().empty());
}

// The clicked point is the centre. A length of 800 gives X from 2000 - 400 to 2000 + 400, and a
// width of 600 gives Y from 1500 - 300 to 1500 + 300. The outline starts at the smallest corner
// and runs along Y first.
TEST_F(SlabOpenings, ARectangularOpeningLiesAboutItsCentreLengthAlongX)
{
    auto& command = StartWithSizes<TCaDisposeSubBoardInRectangleCommand>();
    // The blanks round 800 are deliberate: the size must still be read as a number.
    FSizes->OpeningSize = {{" 800 ", "600"}};
    Click(command, 2000, 1500);
    EXPECT_EQ(FSizes->Calls, (std::vector<std::string>{"AskOpeningSize 请输入长和宽 请输入长和宽（单位mm）: 20"}));
    const std::vector<TCaDigitizerShape*> openings = Openings();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(Vertices(*openings[0]), (std::vector<GPointF>{{1600, 1200}, {1600, 1800}, {2400, 1800}, {2400, 1200}}));
    auto* rectangle = DataOf<TCaAreaRectangData>(*openings[0]);
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->WD, 800);
    EXPECT_EQ(rectangle->HD, 600);
    EXPECT_EQ(rectangle->CX, 2000);
    EXPECT_EQ(rectangle->CY, 1500);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "选择矩形板洞的中心");
}

// The circle reaches x = 2900 + 300 = 3200, past the edge at 3000; the rectangle starts at x = 200
// - 400 = -200, before the edge at 0. Both centres lie inside the slab, so checking the centre
// alone would not refuse them. The slab keeps its four vertices.
TEST_F(SlabOpenings, AnOpeningCrossingTheSlabEdgeIsRemovedWithItsSectionAndToldOnce)
{
    auto& round = StartWithSizes<TCaDisposeSubBoardInRoundCommand>();
    FSizes->OpeningRadius = "300";
    Click(round, 2900, 1000);
    EXPECT_TRUE(Openings().empty());
    EXPECT_EQ(SectionCount(), 1);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"请添加不越过本板的板洞！"}));
    EXPECT_EQ(Vertices(*FSlab).size(), 4u);

    auto& rectangle = StartWithSizes<TCaDisposeSubBoardInRectangleCommand>();
    FSizes->OpeningSize = {{"800", "600"}};
    Click(rectangle, 200, 1500);
    EXPECT_TRUE(Openings().empty());
    EXPECT_EQ(SectionCount(), 1);
    // The list still holds the message from the round opening, so two means one per attempt.
    EXPECT_EQ(MessageTexts().size(), 2u);
}

// Each case leaves a different message, and a cancel leaves none. The second text is numerically
// 300, a radius accepted elsewhere, so it is refused for its length alone.
TEST_F(SlabOpenings, ARadiusThatIsNoNumberTooLongOrTooLargeOrCancelledCutsNothing)
{
    struct TCase {
        std::optional<std::string> Typed;
        std::vector<std::string> Messages;
    };
    const TCase cases[] = {
        {"abc", {"请输入数字类型!"}},
        {"000000000000000000300", {"半径超过20个字符!"}},
        {"1000000", {"半径太大，请重输!"}},
        {std::nullopt, {}},
    };
    for (const TCase& c : cases) {
        auto& command = StartWithSizes<TCaDisposeSubBoardInRoundCommand>();
        // Keeps the messages of one case out of the comparison for the next.
        FMessages.FMessages.clear();
        FSizes->OpeningRadius = c.Typed;
        Click(command, 1000, 1000);
        EXPECT_EQ(MessageTexts(), c.Messages) << c.Typed.value_or("cancel");
        EXPECT_TRUE(Openings().empty()) << c.Typed.value_or("cancel");
        EXPECT_EQ(command.GetPoints().GetCount(), 0) << "the centre was stored and cleared";
    }
}

// Valid sizes are supplied to both commands, so the cancelled positioning is the one thing that
// can stop an opening. The empty call list shows that the size is asked after the centre is
// settled.
TEST_F(SlabOpenings, ACancelledPositioningAsksNoSizeAndStoresNoPoint)
{
    FMediator.GetDrawSetting().VerifyPoint = true;
    // The board answers a cancel as cancelled, whatever the point then reads.
    FMediator.OnVerifyPoint = [](double, double, bool& Accepted, GPointF& Point, double X, double Y) {
        Accepted = false;
        Point = {X + 100, Y + 100};
    };
    auto& round = StartWithSizes<TCaDisposeSubBoardInRoundCommand>();
    FSizes->OpeningRadius = "300";
    round.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(1000, 1000));
    auto& rectangle = StartWithSizes<TCaDisposeSubBoardInRectangleCommand>();
    FSizes->OpeningSize = {{"800", "600"}};
    rectangle.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(1000, 1000));
    EXPECT_TRUE(FSizes->Calls.empty());
    EXPECT_TRUE(Openings().empty());
}

} // namespace
