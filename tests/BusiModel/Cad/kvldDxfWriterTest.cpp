#include "BusiModel/Cad/kvldDxfWriter.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "CadTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(DxfWriter, ValuesBeyondTheDrawingsRangeAreRefusedBeforeWriting)
{
    struct TCase {
        const char* Name;
        void (*Spoil)(TCadDocument&);
    };
    const TCase cases[] = {
        {"coordinate 1e250", [](TCadDocument& d) { d.Entities[0].Points[1].X = 1e250; }},
        {"coordinate just beyond", [](TCadDocument& d) { d.Entities[0].Points[0].Y = -kMaxDxfValue * 1.5; }},
        {"vertex nan", [](TCadDocument& d) { d.Entities[1].Points[2].Y = std::nan(""); }},
        {"text height inf", [](TCadDocument& d) { d.Entities[2].Height = HUGE_VAL; }},
        {"insert scale", [](TCadDocument& d) { d.Entities[3].ScaleX = 1e300; }},
        {"insert rotation nan", [](TCadDocument& d) { d.Entities[3].Rotation = std::nan(""); }},
        {"block base", [](TCadDocument& d) { d.Blocks[0].Base.X = 1e243; }},
        {"entity of a block", [](TCadDocument& d) { d.Blocks[0].Entities[0].Points[0].X = -1e300; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCadDocument drawing = ReadDxf(test::SmallDrawing());
        c.Spoil(drawing);
        try {
            WriteDxf(drawing, "banner", "");
            ADD_FAILURE() << "written";
        } catch (const kvld::EWriteError& e) {
            EXPECT_STREQ(e.what(), kDxfOutOfRange);
        }
    }
    // At the edge of the range a value reads back exactly; huge angles go in
    // within one turn.
    TCadDocument drawing = ReadDxf(test::SmallDrawing());
    drawing.Entities[0].Points[1] = {kMaxDxfValue, -kMaxDxfValue};
    drawing.Entities[3].Rotation = 1e200;
    const TCadDocument back = ReadDxf(WriteDxf(drawing, "banner", ""));
    EXPECT_EQ(back.Entities[0].Points[1], drawing.Entities[0].Points[1]);
    EXPECT_NEAR(back.Entities[3].Rotation, ReducedDegrees(1e200), 1e-9);
}

TEST(DxfWriter, TextsReadBackAsWritten)
{
    // Texts the reader would change if written as they stand, and names.
    const std::string texts[] = {"  空格  ", "A\\U+0041B", "控制\x01\t\r\n字符", "€ ½ ❤ ☃", "\\", "路径\\U+12", "扩展𠀀😀"};
    TCadDocument drawing;
    drawing.Layers.push_back({" 图层❤ ", 7, true});
    for (const std::string& text : texts) {
        TCadEntity e;
        e.Kind = TCadEntityKind::Text;
        e.Points = {{1, 2}};
        e.Height = 3;
        e.Text = text;
        drawing.Entities.push_back(e);
    }
    drawing.Finish();
    const TCadDocument back = ReadDxf(WriteDxf(drawing, "banner", ""));
    ASSERT_EQ(back.Entities.size(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(back.Entities[i].Text, texts[i]) << i;
    EXPECT_GE(back.FindLayer(" 图层❤ "), 0);
    // Beyond U+FFFF no escape exists: such characters are written in their
    // four-byte form. A line holds at most 1000 bytes.
    EXPECT_EQ(DxfTextOf("a😀b"), "a\x94\x39\xFC\x36" "b");
    EXPECT_EQ(DxfTextOf(std::string(3000, 'x')).size(), 1000u);
    // Cut after a space, the text keeps it as an escape that dxflib cannot strip.
    EXPECT_EQ(DxfTextOf(std::string(993, 'x') + " \x01"), std::string(993, 'x') + "\\U+0020");
    // Cut in a run of spaces with no room for the escape, the text drops them,
    // and what reads back is written the same way again.
    for (const std::string& text : {std::string(990, 'x') + std::string(20, ' ') + "\x01",
                                    std::string(996, 'x') + "    \x01", std::string(980, 'x') + "  y" + std::string(30, ' '),
                                    // cut right after a backslash that was escaped for the "U+0041" behind it
                                    std::string(993, 'x') + "\\U+0041", std::string(990, 'x') + "\\U+0041"}) {
        const std::string written = DxfTextOf(text);
        EXPECT_FALSE(written.ends_with(' ')) << written.size();
        EXPECT_EQ(DxfTextOf(DecodeDxfText(written, true)), written) << written.size();
    }
}

TEST(DxfWriter, LayersCutToOneNameStayApart)
{
    // Names that differ only beyond what a line holds, and a name that is
    // what the mark of one of them would give.
    const std::string head(1005, 'x');
    const std::string kept(998, 'x');
    TCadDocument drawing;
    drawing.Layers = {{head + "a", 7, true}, {head + "b", 5, false}, {head + "c", 3, true}, {kept + "~2", 2, true}};
    for (int layer = 0; layer < 4; ++layer) {
        TCadEntity line;
        line.Kind = TCadEntityKind::Line;
        line.Layer = layer;
        line.Points = {{0, 0}, {1, static_cast<double>(layer)}};
        drawing.Entities.push_back(line);
    }
    drawing.Finish();
    const std::vector<std::string> names = DxfLayerNames(drawing);
    EXPECT_EQ(names[0], DxfTextOf(head));
    EXPECT_EQ(names[1], kept + "~2");
    EXPECT_EQ(names[2], kept + "~3");
    EXPECT_EQ(names[3], kept + "~4");
    const TCadDocument back = ReadDxf(WriteDxf(drawing, "banner", ""));
    ASSERT_EQ(back.Layers.size(), 4u);
    EXPECT_EQ(DxfLayerNames(back), names);
    ASSERT_EQ(back.Entities.size(), 4u);
    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(layer);
        const TCadLayer& read = back.Layers[back.Entities[layer].Layer];
        EXPECT_EQ(DxfTextOf(read.Name), names[layer]);
        EXPECT_EQ(read.Color, drawing.Layers[layer].Color);
        EXPECT_EQ(read.Visible, drawing.Layers[layer].Visible);
    }
}

TEST(DxfWriter, BlocksCutToOneNameStayApart)
{
    // Two blocks whose names differ only beyond what a line holds, one drawing
    // a line and one a circle, each inserted once: read back, each insert
    // still draws its own block.
    const std::string head(1005, 'b');
    TCadEntity line;
    line.Kind = TCadEntityKind::Line;
    line.Points = {{0, 0}, {3, 4}};
    TCadEntity circle;
    circle.Kind = TCadEntityKind::Circle;
    circle.Points = {{1, 1}};
    circle.Radius = 2;
    TCadDocument drawing;
    drawing.Layers = {{"0", 7, true}};
    drawing.Blocks = {{head + "1", {0, 0}, {line}, {}, 0}, {head + "2", {5, 5}, {circle}, {}, 0}};
    for (int block = 0; block < 2; ++block) {
        TCadEntity insert;
        insert.Kind = TCadEntityKind::Insert;
        insert.Block = block;
        insert.Points = {{10.0 * block, 0}};
        drawing.Entities.push_back(insert);
    }
    drawing.Finish();
    const std::vector<std::string> names = DxfBlockNames(drawing);
    EXPECT_EQ(names, (std::vector<std::string>{DxfTextOf(head), std::string(998, 'b') + "~2"}));
    const TCadDocument back = ReadDxf(WriteDxf(drawing, "banner", ""));
    ASSERT_EQ(back.Blocks.size(), 2u);
    ASSERT_EQ(back.Entities.size(), 2u);
    for (int block = 0; block < 2; ++block) {
        SCOPED_TRACE(block);
        const TCadEntity& insert = back.Entities[block];
        ASSERT_GE(insert.Block, 0);
        const TCadBlock& read = back.Blocks[insert.Block];
        EXPECT_EQ(read.Name, names[block]);
        EXPECT_EQ(read.Base.X, drawing.Blocks[block].Base.X);
        ExpectSameEntities(drawing, back, drawing.Blocks[block].Entities, read.Entities);
    }
}
