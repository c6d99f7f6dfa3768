#include "Forms/Common/kvldCursorHint.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

// The hint box beside the cursor stays on the board: right of and below the
// cursor where there is room, on its other side past an edge, and inside the
// board when it is larger than the room on either side.
TEST(CursorHintBox, StaysOnTheBoardBesideTheCursor)
{
    const kvld::TBitmap32 board(400, 300);
    struct TCase {
        int X, Y, Width, Height;
        kvld::TRect Expected;
    };
    for (const TCase& c : {TCase{10, 10, 100, 20, {16, 16, 116, 36}},     // room right and below
                           TCase{350, 10, 100, 20, {244, 16, 344, 36}},   // past the right edge: left of it
                           TCase{10, 290, 100, 20, {16, 264, 116, 284}},  // past the bottom: above it
                           TCase{50, 150, 380, 20, {0, 156, 380, 176}},   // wider than either side
                           TCase{200, 150, 500, 20, {0, 156, 500, 176}}}) // wider than the board
    {
        const kvld::TRect box = kvld::CursorHintBox(board, c.X, c.Y, c.Width, c.Height);
        EXPECT_EQ(box.Left, c.Expected.Left) << c.X << "," << c.Y;
        EXPECT_EQ(box.Top, c.Expected.Top) << c.X << "," << c.Y;
        EXPECT_EQ(box.Right, c.Expected.Right) << c.X << "," << c.Y;
        EXPECT_EQ(box.Bottom, c.Expected.Bottom) << c.X << "," << c.Y;
    }
}
