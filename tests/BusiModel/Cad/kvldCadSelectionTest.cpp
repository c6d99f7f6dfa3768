/*
 * Checks a selection of entity indices tied to one attached drawing. Select works only after
 * Attach, and detaching the drawing empties the selection.
 */
#include "BusiModel/Cad/kvldCadSelection.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "CadTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::cad;

TEST(CadSelection, HoldsEntitiesOfItsDrawingOnlyAndEmptiesOnAnotherDrawing)
{
    TCaCadGraphic graphic;
    graphic.SetDocument(ReadDxf(test::SmallDrawing()));
    TCadSelection selection;
    selection.Select(0);
    EXPECT_TRUE(selection.Selected().empty()) << "no drawing, nothing to select";

    selection.Attach(&graphic);
    const int count = static_cast<int>(graphic.GetDocument().Entities.size());
    // The second 1 is ignored, and -1 and count (one past the last index) are refused. What
    // remains keeps the order of selecting, not of the drawing.
    for (const int entity : {1, 0, 1, -1, count})
        selection.Select(entity);
    EXPECT_EQ(selection.Selected(), (std::vector<int>{1, 0}));
    selection.Clear();
    EXPECT_TRUE(selection.Selected().empty());
    // Clear drops the entities but keeps the drawing attached; Attach(nullptr) below drops both.
    EXPECT_EQ(selection.GetGraphic(), &graphic);

    selection.Select(0);
    selection.Attach(nullptr);
    EXPECT_TRUE(selection.Selected().empty());
    EXPECT_EQ(selection.GetGraphic(), nullptr);
}
