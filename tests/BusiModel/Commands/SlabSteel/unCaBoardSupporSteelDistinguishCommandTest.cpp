// The rules of the slab main-bar recognition that need no drawing: how a
// crossing bar's slabs relate to its main bar's, which placed slabs host a
// bar, when touched slabs join into one region, and which bars share a
// definition.
#include "BusiModel/Commands/SlabSteel/unCaBoardSupporSteelDistinguishCommand.h"

#include "BusiModel/Commands/SlabSteel/kvldRecognisedSlabSteelSets.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "SlabSteelScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvld::test {
namespace {

using TCommand = TCaBoardSupporSteelDistinguishCommand;

// FindOrCreateSet takes the layer by address, so the layer names are named strings that outlive
// the calls.
const std::string kBottom = "底筋";
const std::string kTop = "面筋";

// Builds a list of one polygon from its corners, without repeating the first corner at the end.
// The list takes ownership of the polygon.
std::shared_ptr<TCaMultiPolygonList> Region(std::initializer_list<GPointF> Points)
{
    auto list = std::make_shared<TCaMultiPolygonList>();
    auto polygon = std::make_unique<TCaMultiPolygon>();
    for (const GPointF& at : Points)
        polygon->GetOuterLoop().AddPoint(at.X, at.Y);
    list->Add(std::move(polygon));
    return list;
}

TEST(BoardSupportSteelRules, ACrossRegionIsTheSameInsideOrReachingOutOfTheMainOne)
{
    const auto main = Region({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    struct TCase {
        const char* Name;
        std::shared_ptr<TCaMultiPolygonList> Cross;
        int Relation;
    };
    // Against a main region of 6000 by 4000, 0 means the same loop whatever vertex it starts from,
    // and -1 means wholly inside, even with shared edges. The last case covers x from 3000 to
    // 9000, so it overlaps the main region but passes its edge at 6000, which gives 1.
    const TCase cases[] = {
        {"the same loop", Region({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}), 0},
        {"the same loop from another vertex", Region({{6000, 4000}, {0, 4000}, {0, 0}, {6000, 0}}), 0},
        {"inside, sharing an edge", Region({{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}}), -1},
        {"reaching out", Region({{3000, 0}, {9000, 0}, {9000, 4000}, {3000, 4000}}), 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TCommand::SlabRelation(*c.Cross, *main), c.Relation) << c.Name;
}

// The tests call the command's rule methods directly, without clicks, so the constructor hands it
// the scene's mediator itself.
class BoardSupportSteelSlabs : public SlabSteelScene {
protected:
    BoardSupportSteelSlabs()
    {
        FCommand = &Cached<TCommand>();
        FCommand->SetMediator(&FMediator);
    }
    TCommand* FCommand = nullptr;
};

TEST_F(BoardSupportSteelSlabs, ABarsTouchedSlabsMustJoinIntoOneRegion)
{
    // The first two slabs share the edge x = 3000; the third starts at 8000, a gap of 2000 after
    // the second.
    SlabAt(0, 0, 3000, 4000);
    SlabAt(3000, 0, 6000, 4000);
    SlabAt(8000, 0, 10000, 4000);
    EXPECT_TRUE(FCommand->HasSlabs());
    TCaMultiPolygonList region;
    // The bar from x = 500 to 5500 touches the first two slabs only, so two shapes are collected
    // and their union is one polygon of 6000 by 4000.
    ASSERT_TRUE(FCommand->MergeTouchedSlabs({{500, 2000}, {5500, 2000}}, region, false));
    EXPECT_EQ(FCommand->GetSlabShapes().size(), 2u);
    ASSERT_EQ(region.GetCount(), 1);
    EXPECT_DOUBLE_EQ(region.GetPolygon(0)->GetOuterLoop().GetArea(), 6000.0 * 4000);

    // This bar touches the second and third slabs, whose gap keeps the union in two pieces.
    EXPECT_FALSE(FCommand->MergeTouchedSlabs({{5500, 2000}, {8500, 2000}}, region, false))
        << "slabs apart make no one region";
    EXPECT_FALSE(FCommand->MergeTouchedSlabs({{20000, 2000}, {21000, 2000}}, region, false)) << "no slab";
}

TEST_F(BoardSupportSteelSlabs, ASpanBarIsHostedByTheSlabItsEndsReachOutOfBetween50And1100)
{
    SlabAt(0, 0, 3000, 4000);
    struct TCase {
        double Out;
        bool Hosted;
    };
    // Both limits are exclusive: 50 and 1100 are refused, 51 and 1099 accepted.
    const TCase cases[] = {{1000, true}, {1099, true}, {1100, false}, {50, false}, {51, true}};
    for (const TCase& c : cases) {
        TCaMultiPolygonList region;
        // The slab's left edge is at x = 0, so the bar starts c.Out beyond it and ends inside at
        // 1500. The last argument turns on the span bar rule; the test above passes false.
        EXPECT_EQ(FCommand->MergeTouchedSlabs({{-c.Out, 2000}, {1500, 2000}}, region, true), c.Hosted) << c.Out;
    }
}

TEST_F(BoardSupportSteelSlabs, BarsOfOneNotationAndLayerShareADefinitionWhateverTheLetterCase)
{
    TCaComponentSet* made = FCommand->FindOrCreateSet(TCommand::kBarSubClass, TCommand::kBarShapeClass,
                                                      &kBottom, "B12@200");
    ASSERT_NE(made, nullptr) << "made from the system library";
    // This scene's shape store holds no slab bar section: a fresh one.
    if (!made->GetParameterizeShape())
        if (auto section = GetParameterizeShapeFactory().CreateShape(TCommand::kBarShapeClass)) {
            if (auto* list = dynamic_cast<TCaListParameterizeShape*>(section.get()))
                list->InitNewShape();
            // The definition takes ownership of the section, which is initialised before it is
            // moved in.
            made->SetParameterizeShape(std::move(section));
        }
    // The calls below match on notation and layer, so both texts are written once the definition
    // has a shape.
    kvld::recognition::SetDefinitionSteelText(*made, "钢筋信息", "B12@200");
    kvld::recognition::SetDefinitionSteelText(*made, "类别", kBottom);
    EXPECT_EQ(FCommand->FindOrCreateSet(TCommand::kBarSubClass, TCommand::kBarShapeClass, &kBottom, "b12@200"), made);
    // Only the layer differs from the first call, so the notation alone must not be enough for a
    // match.
    TCaComponentSet* top = FCommand->FindOrCreateSet(TCommand::kBarSubClass, TCommand::kBarShapeClass, &kTop, "B12@200");
    EXPECT_NE(top, made) << "another bar layer gets its own definition";
    // A null result would also differ from made and pass the check above, so it is ruled out
    // separately.
    EXPECT_NE(top, nullptr);
}

} // namespace
} // namespace kvld::test
