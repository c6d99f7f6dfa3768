// The board's edits of a loaded drawing: the image keeps its frame, boxes and
// lookups follow the edited entities, and a removal leaves no handle taken
// before it pointing at an entity that moved up.
#include "BusiModel/Cad/unCaCadGraphic.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "CadTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::cad;

TEST(CadGraphicEdit, EditsKeepTheFrameAndTheLookupsFollowTheEntities)
{
    TCaCadGraphic g;
    g.SetDocument(ReadDxf(test::SmallDrawing()));
    const TCadPoint corner = g.CadToImage(0, 0);
    const std::size_t count = g.GetDocument().Entities.size();
    int changes = 0;
    g.OnChange = {[](void* Data, TObject*) { ++*static_cast<int*>(Data); }, &changes};

    // The line moved far beyond the drawing: found at its new place, the
    // image's frame as loaded.
    TCadEntity line = g.GetDocument().Entities[0];
    line.Points = {{5000, 5000}, {5100, 5000}};
    ASSERT_TRUE(g.ReplaceEntity(0, line));
    EXPECT_EQ(g.CadToImage(0, 0), corner);
    EXPECT_EQ(g.GetDocument().Entities[0].Extents.Right, 5100);
    ASSERT_TRUE(g.EntityAt(5050, 5000).has_value());
    EXPECT_EQ(g.EntityAt(5050, 5000)->Index, 0u);
    EXPECT_FALSE(g.EntityAt(80, 0).has_value());
    EXPECT_FALSE(g.ReplaceEntity(count, line)) << "no entity there";

    TCadEntity added = line;
    added.Points = {{0, 30}, {40, 30}};
    EXPECT_EQ(g.AddEntity(added), count);
    ASSERT_TRUE(g.EntityAt(30, 30).has_value());
    EXPECT_EQ(g.EntityAt(30, 30)->Index, count);
    EXPECT_EQ(changes, 2);

    const int layer = g.EnsureLayer("NewCustomEntity");
    EXPECT_EQ(g.EnsureLayer("NewCustomEntity"), layer) << "made once";
    EXPECT_TRUE(g.SetEntityLayer(count, layer));
    EXPECT_FALSE(g.SetEntityLayer(count, layer + 1));
    EXPECT_EQ(g.LayerOfEntity(count)->Name, "NewCustomEntity");
}

TEST(CadGraphicEdit, ARemovalTakesTheListedEntitiesAndEndsEveryEarlierHandle)
{
    TCaCadGraphic g;
    g.SetDocument(ReadDxf(test::SmallDrawing()));
    const std::size_t count = g.GetDocument().Entities.size();
    const TCadEntityHandle last = g.HandleOf(-1, count - 1);
    const std::string text = g.GetDocument().Entities[2].Text;
    // Positions twice or out of range count once or not at all.
    EXPECT_EQ(g.RemoveEntities({0, 1, 1, count + 5}), 2u);
    ASSERT_EQ(g.GetDocument().Entities.size(), count - 2);
    EXPECT_EQ(g.GetDocument().Entities[0].Text, text) << "the later ones move up";
    EXPECT_EQ(g.Resolve(last), nullptr) << "a handle of before the removal resolves to nothing";
    EXPECT_NE(g.Resolve(g.HandleOf(-1, 0)), nullptr);
    EXPECT_EQ(g.RemoveEntities({}), 0u);
}

TEST(CadGraphicEdit, ATextKeepsItsSecondAlignmentPointWhenItHasOne)
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w(0, "TEXT")(8, "0")(10, 10.0)(20, 20.0)(30, 0.0)(40, 5.0)(1, "A")(72, "1")(11, 15.0)(21, 20.0);
    w(0, "TEXT")(8, "0")(10, 10.0)(20, 40.0)(30, 0.0)(40, 5.0)(1, "B");
    w(0, "ENDSEC")(0, "EOF");
    const TCadDocument d = ReadDxf(w.Text());
    ASSERT_EQ(d.Entities.size(), 2u);
    ASSERT_TRUE(d.Entities[0].AlignPoint.has_value());
    EXPECT_EQ(*d.Entities[0].AlignPoint, (TCadPoint{15, 20}));
    EXPECT_FALSE(d.Entities[1].AlignPoint.has_value());
}
