#include "BusiModel/Cad/kvldMTextPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kvld::cad;

namespace {

TCadEntity Paragraph(const std::string& Text, double Rotation)
{
    TCadEntity e;
    e.Kind = TCadEntityKind::Text;
    e.Record = TCadRecord::MText;
    e.Layer = 3;
    e.Color = 5;
    e.Points = {{10, 100}};
    e.Height = 3;
    e.Rotation = Rotation;
    e.Text = Text;
    return e;
}

} // namespace

// A paragraph text is set as plain texts, one a paragraph, each line spacing
// (5 for a height of 3) further down its own frame; empty paragraphs keep
// their line but make no text.
TEST(MTextPieces, AParagraphTextIsSetAsOnePlainTextAParagraph)
{
    struct TCase {
        double Rotation;
        double StepX, StepY;  // one line further down
    };
    for (const TCase c : {TCase{0, 0, -5}, TCase{90, 5, 0}}) {
        const std::vector<TCadEntity> pieces =
            MTextPieces(Paragraph("KL1 300x600\\PA8@100(2)\\P\\P2C25\\\\P\n4C20", c.Rotation));
        ASSERT_EQ(pieces.size(), 4u) << c.Rotation;
        const std::vector<std::string> texts = {"KL1 300x600", "A8@100(2)", "2C25\\\\P", "4C20"};
        const std::vector<int> lines = {0, 1, 3, 4};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const TCadEntity& p = pieces[i];
            EXPECT_EQ(p.Text, texts[i]);
            EXPECT_EQ(p.Kind, TCadEntityKind::Text);
            EXPECT_EQ(p.Record, TCadRecord::Plain);
            EXPECT_EQ(p.Layer, 3);
            EXPECT_EQ(p.Color, 5);
            EXPECT_DOUBLE_EQ(p.Height, 3);
            EXPECT_DOUBLE_EQ(p.Rotation, c.Rotation);
            ASSERT_EQ(p.Points.size(), 1u);
            EXPECT_NEAR(p.Points[0].X, 10 + lines[i] * c.StepX, 1e-9) << c.Rotation << " " << i;
            EXPECT_NEAR(p.Points[0].Y, 100 + lines[i] * c.StepY, 1e-9) << c.Rotation << " " << i;
            EXPECT_EQ(p.TextBox, TextBoxOf(p.Points[0], p.Text, 3, c.Rotation));
            EXPECT_FALSE(p.Extents.IsEmpty());
        }
    }
    EXPECT_TRUE(MTextPieces(Paragraph("\\P\\P", 0)).empty());
    TCadEntity plain = Paragraph("KL1\\PKL2", 0);
    plain.Record = TCadRecord::Plain;
    EXPECT_TRUE(MTextPieces(plain).empty());
}
