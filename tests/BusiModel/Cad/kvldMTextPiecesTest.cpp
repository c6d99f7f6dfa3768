#include "BusiModel/Cad/kvldMTextPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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
            MTextPieces(Paragraph("KL1 300x600\nA8@100(2)\n\n2C25\\P\r\n4C20", c.Rotation));
        ASSERT_EQ(pieces.size(), 4u) << c.Rotation;
        const std::vector<std::string> texts = {"KL1 300x600", "A8@100(2)", "2C25\\P", "4C20"};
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
    EXPECT_TRUE(MTextPieces(Paragraph("\n\n", 0)).empty());
    TCadEntity plain = Paragraph("KL1\nKL2", 0);
    plain.Record = TCadRecord::Plain;
    EXPECT_TRUE(MTextPieces(plain).empty());
}

// What a CAD program writes into a paragraph text reads as its plain text,
// line by line.
TEST(MTextPlainText, FormattingCodesGoAndParagraphBreaksSplitLines)
{
    struct TCase {
        std::string_view Raw;
        std::string_view Plain;
    };
    for (const TCase c : {
             TCase{"{\\fSimSun|b0|i0|c134|p2;KZ1}\\PKZ2", "KZ1\nKZ2"},
             TCase{"{\\H0.7x;\\C1;KL1(2)} 300x600", "KL1(2) 300x600"},
             TCase{"\\A1;\\pxqc;\\W0.8;\\T1.1;\\Q15;KL2", "KL2"},
             TCase{"\\L一层\\l\\O结构\\o\\K平面\\k", "一层结构平面"},
             TCase{"2C25 \\S2^;+\\S1/2;\\S3#4;", "2C25 2+1/23/4"},
             TCase{"A\\~B\\\\C\\{D\\}", "A B\\C{D}"},
             TCase{"1\\N2\\X3^J4", "1\n2\n3\n4"},
             TCase{"\\U+4E2D\\M+1A1A1%%130", "\\U+4E2D\\M+1A1A1%%130"},
             TCase{"\\fArial;", ""},
             TCase{"open\\H2", "open"},
             TCase{"end\\", "end\\"},
         })
        EXPECT_EQ(MTextPlainText(c.Raw), c.Plain) << c.Raw;
}

TEST(MTextPlainText, AParagraphTextsLinesAndBoxCoverAllItsLines)
{
    TCadEntity e = Paragraph("KZ1\n\nKZ22", 0);
    EXPECT_EQ(TextLines(e), (std::vector<std::string>{"KZ1", "KZ22"}));
    EXPECT_EQ(FirstTextLine(e), "KZ1");
    // Two lines down (5 each), as wide as the longer line.
    const std::vector<TCadPoint> box = ParagraphBoxOf(e);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_NEAR(box[0].X, 10, 1e-9);
    EXPECT_NEAR(box[0].Y, 90, 1e-9);
    EXPECT_NEAR(box[2].X, 16, 1e-9);
    EXPECT_NEAR(box[2].Y, 103, 1e-9);
    e.Record = TCadRecord::Plain;
    EXPECT_EQ(TextLines(e), (std::vector<std::string>{"KZ1\n\nKZ22"}));
    e.Text.clear();
    EXPECT_TRUE(TextLines(e).empty());
    EXPECT_EQ(FirstTextLine(e), "");
}
