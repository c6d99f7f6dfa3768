#include "BusiModel/Cad/kvldDxfWriter.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "CadTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::cad;

namespace {

// Every entity of the drawing: kind, layer name, colour, points and the
// values that shape it.
void ExpectSameEntities(const TCadDocument& A, const TCadDocument& B, const std::vector<TCadEntity>& EA,
                        const std::vector<TCadEntity>& EB)
{
    ASSERT_EQ(EA.size(), EB.size());
    for (std::size_t i = 0; i < EA.size(); ++i) {
        SCOPED_TRACE(i);
        const TCadEntity& a = EA[i];
        const TCadEntity& b = EB[i];
        EXPECT_EQ(a.Kind, b.Kind);
        EXPECT_EQ(A.Layers[a.Layer].Name, B.Layers[b.Layer].Name);
        EXPECT_EQ(a.Color, b.Color);
        ASSERT_EQ(a.Points.size(), b.Points.size());
        for (std::size_t k = 0; k < a.Points.size(); ++k) {
            EXPECT_NEAR(a.Points[k].X, b.Points[k].X, 1e-9);
            EXPECT_NEAR(a.Points[k].Y, b.Points[k].Y, 1e-9);
        }
        EXPECT_EQ(a.Closed, b.Closed);
        EXPECT_NEAR(a.Radius, b.Radius, 1e-9);
        EXPECT_NEAR(a.StartAngle, b.StartAngle, 1e-9);
        EXPECT_NEAR(a.EndAngle, b.EndAngle, 1e-9);
        EXPECT_NEAR(a.Height, b.Height, 1e-9);
        EXPECT_NEAR(a.Rotation, b.Rotation, 1e-9);
        EXPECT_NEAR(a.ScaleX, b.ScaleX, 1e-9);
        EXPECT_NEAR(a.ScaleY, b.ScaleY, 1e-9);
        EXPECT_EQ(a.Text, b.Text);
        EXPECT_EQ(a.Block < 0, b.Block < 0);
        if (a.Block >= 0 && b.Block >= 0) {
            EXPECT_EQ(A.Blocks[a.Block].Name, B.Blocks[b.Block].Name);
        }
    }
}

} // namespace

TEST(DxfWriter, DrawingReadsBackAsWritten)
{
    TCadDocument drawing = ReadDxf(test::SmallDrawing());
    // Kinds the small drawing lacks: a point, a circle, a red arc by block.
    TCadEntity point;
    point.Points = {{-5, 7.25}};
    TCadEntity circle;
    circle.Kind = TCadEntityKind::Circle;
    circle.Points = {{30, 40}};
    circle.Radius = 12.5;
    TCadEntity arc = circle;
    arc.Kind = TCadEntityKind::Arc;
    arc.StartAngle = 30;
    arc.EndAngle = 300;
    arc.Color = kColorByBlock;
    for (TCadEntity e : {point, circle, arc}) {
        e.Layer = drawing.LayerIndex("墙");
        drawing.Entities.push_back(e);
    }
    drawing.Finish();

    const std::string dxf = WriteDxf(drawing, "KVLD2010 banner text", "备注");
    const TCadDocument back = ReadDxf(dxf);

    ExpectSameEntities(drawing, back, drawing.Entities, back.Entities);
    const int col = back.FindBlock("COL");
    ASSERT_GE(col, 0);
    ExpectSameEntities(drawing, back, drawing.Blocks[drawing.FindBlock("COL")].Entities, back.Blocks[col].Entities);
    for (const TCadLayer& layer : drawing.Layers) {
        SCOPED_TRACE(layer.Name);
        const int index = back.FindLayer(layer.Name);
        ASSERT_GE(index, 0);
        EXPECT_EQ(back.Layers[index].Color, layer.Color);
        EXPECT_EQ(back.Layers[index].Visible, layer.Visible);
    }
    EXPECT_NEAR(back.Extents.Left, drawing.Extents.Left, 1e-9);
    EXPECT_NEAR(back.Extents.Top, drawing.Extents.Top, 1e-9);
    // Two comment records open the file: the banner, then the comment in GBK.
    EXPECT_EQ(dxf.rfind("999\nKVLD2010 banner text\n999\n" + kvld::Utf8ToGbk("备注") + "\n", 0), 0u);
}
