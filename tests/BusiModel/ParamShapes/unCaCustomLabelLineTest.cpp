#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A custom shape that records the outline moves its label lines ask for.
class TEditedShape : public TCaBaseItemNotify, public ICaCustomOutlineEdit {
    KVLD_CLASS(TEditedShape, TCaBaseItemNotify)

public:
    int RPI = -2;
    double DX = 0;
    double DY = 0;
    void MoveOutlineVertex(std::int32_t Index, double X, double Y) override
    {
        RPI = Index;
        DX = X;
        DY = Y;
    }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TEditedShape, TCaBaseItemNotify, nullptr, {})

TEST(CustomLabelLine, HitRectangleFollowsTheHitText)
{
    struct TCase {
        double Length;
        const char* HitText;
        const char* LengthText;
        int Width;
    };
    for (const TCase& c : {TCase{1234.5, "1234.50", "1235", 98}, TCase{1200, "1200", "1200", 56},
                           TCase{10.126, "10.13", "10", 70}}) {
        TCaCustomLabelLineList list;
        // Horizontal, text below: the text stands 2U above the middle.
        TCaCustomLabelLine* line = list.AddLabelLine(nullptr, nullptr, 2, 0, 100, c.Length, 100);
        EXPECT_EQ(line->GetHitText(), c.HitText);
        EXPECT_EQ(line->GetLengthText(), c.LengthText);
        double x = 0;
        double y = 0;
        ASSERT_TRUE(line->GetTextPosition(x, y));
        EXPECT_DOUBLE_EQ(y, 75);
        const int left = static_cast<int>(std::trunc(x - c.Width / 2.0));
        double tx = 0;
        double ty = 0;
        EXPECT_TRUE(line->HitTest(left, 62, tx, ty)) << c.Length;
        EXPECT_FALSE(line->HitTest(left - 1, 62, tx, ty)) << c.Length;
        EXPECT_TRUE(line->HitTest(left + c.Width - 1, 87, tx, ty)) << c.Length;
        EXPECT_FALSE(line->HitTest(left + c.Width, 75, tx, ty)) << c.Length << ": right edge excluded";
        EXPECT_FALSE(line->HitTest(x, 88, tx, ty)) << c.Length << ": bottom edge excluded";
        EXPECT_EQ(list.FindLabelAt(x, 75, tx, ty), line);
        EXPECT_DOUBLE_EQ(tx, x);
    }
}

TEST(CustomLabelLine, TextPositionsByKind)
{
    struct TCase {
        std::uint8_t Kind;
        double X;
        double Y;
    };
    // From (0, 0) to (0, 100): the middle (0, 50); the oblique kind's left
    // normal (-D.y, D.x) is (-1, 0).
    for (const TCase& c : {TCase{0, -37.5, 50}, TCase{1, 37.5, 50}, TCase{2, 0, 25}, TCase{3, 0, 75},
                           TCase{4, -25, 50}}) {
        TCaCustomLabelLine line;
        line.SetKind(c.Kind);
        line.SetP2({0, 100});
        double x = 0;
        double y = 0;
        ASSERT_TRUE(line.GetTextPosition(x, y));
        EXPECT_DOUBLE_EQ(x, c.X) << int(c.Kind);
        EXPECT_DOUBLE_EQ(y, c.Y) << int(c.Kind);
    }
    TCaCustomLabelLine other;
    other.SetKind(5);
    double x = 0;
    double y = 0;
    EXPECT_FALSE(other.GetTextPosition(x, y));
    double tx = 0;
    EXPECT_FALSE(other.HitTest(0, 0, tx, tx));
}

TEST(CustomLabelLine, TypedLengthMovesTheEndAndTheOutlineVertex)
{
    TEditedShape shape;
    TCaCustomParamPoint end;
    end.SetRPI(3);
    TCaCustomLabelLineList list;
    list.SetOwnerItem(&shape);
    TCaCustomLabelLine* horizontal = list.AddLabelLine(nullptr, &end, 2, 0, 0, 100, 0);
    horizontal->SetLength(110.126);
    EXPECT_DOUBLE_EQ(horizontal->GetP2().X, 110.13);
    EXPECT_DOUBLE_EQ(horizontal->GetP2().Y, 0);
    EXPECT_EQ(shape.RPI, 3);
    EXPECT_DOUBLE_EQ(shape.DX, 10.13);

    TCaCustomLabelLine* vertical = list.AddLabelLine(nullptr, &end, 0, 0, 0, 0, 100);
    vertical->SetLength(110.126);
    EXPECT_DOUBLE_EQ(vertical->GetP2().Y, 100 - 10.13) << "kind 0 moves up";
    EXPECT_DOUBLE_EQ(shape.DY, -10.13);

    TCaCustomLabelLineList alone;
    TCaCustomLabelLine* oblique = alone.AddLabelLine(nullptr, nullptr, 4, 0, 0, 30, 40);
    oblique->SetLength(80);
    EXPECT_DOUBLE_EQ(oblique->GetLength(), 50) << "the oblique kind keeps its ends";
}

TEST(CustomLabelLine, DrawsTicksAndTheLine)
{
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(0xFFFFFFFF);
    TCaCustomLabelLineList list;
    list.AddLabelLine(nullptr, nullptr, 2, 50, 100, 250, 100);
    list.DrawAll(bitmap, kvld::TViewTransform{});
    EXPECT_NE(bitmap.PixelS(150, 100), 0xFFFFFFFFu) << "the line";
    EXPECT_NE(bitmap.PixelS(50, 110), 0xFFFFFFFFu) << "the vertical tick of a horizontal line";
    EXPECT_EQ(bitmap.PixelS(150, 120), 0xFFFFFFFFu);
}
