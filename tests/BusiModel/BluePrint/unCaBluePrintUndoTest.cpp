// The placed shapes of a sheet in the undo pages: random scripts of placing,
// deleting, renaming, reordering and moving shapes undo and redo step by step
// to the states they passed through, and a placing that is rolled back leaves
// nothing behind (the sanitizer build checks for leaks). The shapes carry their
// floor polygons, which live in the undo pages with them.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "support/ElementHolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using kvld::test::Written;

class BluePrintShapesUndo : public kvld::test::UndoBackendTest {
protected:
    TCaBluePrint* FSheet = nullptr;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        TCaNonUndoableScope scope;
        FSheet = kvld::NewObject<TCaBluePrint>();
        ASSERT_NE(FSheet->GetShapeList(), nullptr);
        ASSERT_TRUE(FSheet->GetShapeList()->InPages());
        TCaDigitizerShape* first = kvld::test::AddRectShape(*FSheet, "KZ1", 0, 0, 400, 400);
        ASSERT_NE(first->GetMultiPolygonList(), nullptr);
        ASSERT_TRUE(kvld::IsPageAddress(first->GetMultiPolygonList()->GetPolygon(0)));
    }
    void TearDown() override
    {
        {
            TCaNonUndoableScope scope;
            delete FSheet;
        }
        UndoBackendTest::TearDown();
    }
    TCaShapeList& Shapes() { return *FSheet->GetShapeList(); }
};

} // namespace

// Reading a shape between transactions (its sheet, its image bounds, the
// view's vertex and edge hits) writes nothing into the pages: on strict pages
// such a write would fault where it writes, also after an undo and a redo.
TEST_P(BluePrintShapesUndo, ReadingAShapeWritesNoPage)
{
    const bool wasStrict = FM.StrictPages();
    FM.SetStrictPages(true);
    TCaDigitizerShape* shape = nullptr;
    Commit([&] { shape = kvld::test::AddRectShape(*FSheet, "KZ2", 1000, 0, 1400, 400); });
    const auto read = [&] {
        TCaShapeGraphic& graphic = *shape->GetShapeGraphic();
        graphic.GetBluePrint();
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        graphic.GetImageBounds(minX, minY, maxX, maxY);
        graphic.HitTestVertex(1000, 0, 1);
        graphic.HitTestEdge(1200, 0, 1);
        graphic.SetCurrentEdge(2);
        EXPECT_EQ(graphic.GetCurrentEdge(), 2);
    };
    read();
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Redo(1), 0);
    read();
    EXPECT_EQ(shape->GetShapeGraphic()->GetCurrentEdge(), 2);
    FM.SetStrictPages(wasStrict);
}

TEST_P(BluePrintShapesUndo, RandomEditScriptsUndoAndRedoThroughEveryState)
{
    ASSERT_NE(dynamic_cast<TCaDigitizerShapeList*>(FSheet->GetShapeList()), nullptr);
    std::mt19937 random(53);
    std::vector<std::string> states{Written(*FSheet)};
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
        Commit([&] {
            for (int edit = 0; edit < 4; ++edit) {
                const int count = Shapes().GetCount();
                const auto pick = [&] { return static_cast<int>(random() % static_cast<unsigned>(count)); };
                switch (count == 0 ? 0 : random() % 6) {
                case 0: {
                    const double x = random() % 5000;
                    kvld::test::AddRectShape(*FSheet, "L" + std::to_string(step) + std::string(40, 'x'), x, 0, x + 240,
                                             6000);
                    break;
                }
                case 1:
                    Shapes().Delete(pick());
                    break;
                case 2:
                    dynamic_cast<TCaDigitizerShape*>(Shapes().GetItem(pick()))->SetName(std::string(100 + step, 'n'));
                    break;
                case 3:
                    Shapes().Move(pick(), pick());
                    break;
                case 4:
                    dynamic_cast<TCaDigitizerShape*>(Shapes().GetItem(pick()))->RebuildPolygons();
                    break;
                default:
                    dynamic_cast<TCaDigitizerShapeList&>(Shapes()).MoveAllBy(10, -5);
                }
            }
        });
        states.push_back(Written(*FSheet));
    }
    WalkThroughStates(states, [&] { return Written(*FSheet); });
}

TEST_P(BluePrintShapesUndo, APlacingThatIsRolledBackLeavesNothing)
{
    const std::string before = Written(*FSheet);
    ASSERT_EQ(FM.BeginTransaction("place", 1), 0);
    kvld::test::AddRectShape(*FSheet, std::string(300, 'Q'), 0, 0, 5, 5);
    Shapes().Delete(0);
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(Shapes().GetCount(), 1);
    EXPECT_EQ(Written(*FSheet), before);
}

// An undo moves shapes back without any notice: a refresh after it still
// finds a shape that stands again where the undone edit had taken it from.
TEST_P(BluePrintShapesUndo, ARefreshAfterAnUndoLinksTheShapesWhereTheUndoLeftThem)
{
    auto* first = dynamic_cast<TCaDigitizerShape*>(Shapes().GetItem(0));
    ASSERT_NE(first, nullptr);
    TCaDigitizerShape* other = nullptr;
    const auto links = [&] { return first->GetIntersectShapes()->GetCount(); };
    Commit([&] { other = kvld::test::AddRectShape(*FSheet, "KZ2", 200, 200, 600, 600); });
    Commit([&] {
        other->GetPointList()->Offset(5000, 0);
        other->RebuildPolygons();
        FSheet->RefreshIntersectionsOf(first);
    });
    ASSERT_EQ(links(), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    Commit([&] { FSheet->RefreshIntersectionsOf(first); });
    EXPECT_EQ(links(), 1);
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(BluePrintShapesUndo);
