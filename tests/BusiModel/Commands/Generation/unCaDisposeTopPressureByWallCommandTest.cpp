// Copings generated on walls: one a wall along the body's centre line, hosted
// on the wall, its top elevation following the wall's.
#include "BusiModel/Commands/Generation/unCaDisposeTopPressureByWallCommand.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "WallGenerationScene.h"

#include <gtest/gtest.h>

namespace {

using TCoping = TCaDisposeTopPressureByWallCommand;

// The scene's shared definition is turned into a coping in the constructor, before a test starts
// the command. FGirder therefore stands for the coping definition in this fixture, and
// ShapesOf(FGirder) returns the copings.
class DisposeTopPressureByWall : public kvld::test::WallGenerationScene {
protected:
    DisposeTopPressureByWall() { FGirder->SetCompSubClass("压顶"); }
};

TEST_F(DisposeTopPressureByWall, AStraightWallGetsOneCopingHostedOnItsFirstAndLastVertex)
{
    // The wall's thickness does not show in the result: the coping keeps the two vertices of the
    // centre line.
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}}, 0, 1200, 6);
    FAnswers = {kvld::test::TAnswer{}};
    TCoping& command = Started<TCoping>();

    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"自动生成压顶 1个"}));
    EXPECT_TRUE(FGirders.Sized.empty()) << "the current definition itself";
    const std::vector<TCaDigitizerShape*> copings = ShapesOf(FGirder);
    ASSERT_EQ(copings.size(), 1u);
    EXPECT_EQ(Vertices(*copings[0]), (std::vector<GPointF>{{0, 0}, {6000, 0}}));
    TCaPointList* vertices = copings[0]->GetPointList();
    auto* first = dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetFirst());
    auto* last = dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetLast());
    // The wall lists its hosted points in the order of the coping's vertices, which lets the loop
    // compare both by the same index.
    const std::vector<TCaBaseParasiticPoint*> hosted = wall->GetParasiticPoints();
    ASSERT_EQ(hosted.size(), 2u);
    // Each vertex of the coping is itself the parasitic point that the wall holds, the same object
    // in both lists. Both points refer to the wall's first and last vertex, so the whole wall is
    // their host segment.
    for (int i = 0; i < vertices->GetCount(); ++i) {
        auto* point = dynamic_cast<TCaLineAreaParasiticPoint*>(vertices->GetPoint(i));
        ASSERT_NE(point, nullptr) << i;
        EXPECT_EQ(hosted[static_cast<size_t>(i)], point) << i;
        EXPECT_EQ(point->GetFirstPoint(), first) << i;
        EXPECT_EQ(point->GetSecondPoint(), last) << i;
    }
    auto* wallComponent = dynamic_cast<TCaBluePrintComponent*>(wall->GetPrjComponent());
    auto* copingComponent = dynamic_cast<TCaBluePrintComponent*>(copings[0]->GetPrjComponent());
    // The coping takes over the wall's top elevation as its own top, unlike a ring girder, whose
    // bottom refers to it. The reference keeps it following the wall.
    EXPECT_EQ(copingComponent->GetFloorComponent(0)->GetParamList()->GetParamExprByCode("顶标高"),
              "[构件列表\\" + wallComponent->GetFloorComponent(0)->GetNamePart() + "!顶标高]");
    EXPECT_FALSE(command.GetArcCopied());
    EXPECT_EQ(command.GetState(), 3);
}

// Height plays no part here: the wall of 9000 gets one coping just as the wall of 1200 does, with
// no middle ones as for ring girders. The third wall is hidden and left out, so three walls give
// two copings.
TEST_F(DisposeTopPressureByWall, EveryVisibleWallOfTheSheetGetsOneWhateverItsHeight)
{
    Wall({{0, 0}, {6000, 0}}, 0, 1200, 6);
    Wall({{0, 3000}, {6000, 3000}}, 0, 9000, 6);
    Wall({{0, 6000}, {6000, 6000}}, 0, 900, 6)->SetVisible(false);
    FAnswers = {kvld::test::TAnswer{}};
    Started<TCoping>();
    EXPECT_EQ(ShapesOf(FGirder).size(), 2u);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"自动生成压顶 2个"}));
}

TEST_F(DisposeTopPressureByWall, AfterABoxTheHintCountsTheWallsOnOneLine)
{
    Wall({{0, 0}, {6000, 0}}, 0, 1200, 6);
    // The choice constants come from the ring girder command, whose form answers this command
    // shares. The first answer asks for a box and the second accepts the walls found in it.
    FAnswers = {kvld::test::TAnswer{TCaDisposeRingGirderByWallCommand::smBox},
                kvld::test::TAnswer{TCaDisposeRingGirderByWallCommand::smNone, true, "当前选择"}};
    TCoping& command = Started<TCoping>();
    // The corners differ in X and in Y, so the box is accepted at the second click and holds the
    // wall from 0 to 6000.
    Click(command, -100, -100);
    Click(command, 7000, 100);
    ASSERT_EQ(FViews.size(), 2u);
    // The ring girder hint carries a second line about walls of differing height after a carriage
    // return; for copings the text must end with the count.
    EXPECT_EQ(FViews[1].Hint, "提示：当前选中墙图元个数是 1 个");
    EXPECT_EQ(ShapesOf(FGirder).size(), 1u);
}

} // namespace
