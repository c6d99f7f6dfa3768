#include "BusiModel/SectionShapes/unCaLcFormParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

using kvld::test::TXY;

// The example sketch: the L-c area, then the dimension lines and arrows of a,
// b (above) and c, d (right), the base point and the four notes, all inside
// the 300 x 300 picture.
TEST(LcFormParameterizeShape, SketchesTheAreaWithItsFourDimensions)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaLcFormParameterizeShape");
    ASSERT_TRUE(shape);
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RLLLLLLAAAAAAAAPNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "a b c d ");
    for (int i = 0; i < sketch.Count(); ++i)
        for (int p = 0; p < sketch.GetDrawing(i)->GetPointList()->GetCount(); ++p) {
            const TXY xy = kvld::test::SketchPoint(sketch, i, p);
            EXPECT_TRUE(xy.first >= 0 && xy.first <= 300 && xy.second >= 0 && xy.second <= 300) << i << "/" << p;
        }
    // The arm lies along the top of the column, as the outline's lies along its foot.
    const TXY corner = kvld::test::SketchPoint(sketch, 0, 0);
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 0, 5), (TXY{corner.first, corner.second + 60}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 15, 0), (TXY{corner.first + 150, corner.second + 30}));
}
