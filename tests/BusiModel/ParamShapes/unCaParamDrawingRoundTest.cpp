/*
 * Tests a circle shape through its pixels, its XML and its copies. Round() builds a circle around
 * one centre point, Drawn() renders it on a white bitmap and Painted() gives the box of what was
 * painted. The storage and copy tests compare whole Written() texts and then check single fields.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingRound.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/BitmapCompare.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;

std::unique_ptr<TCaParamDrawingRound> Round(double X, double Y)
{
    auto round = kvld::MakeObject<TCaParamDrawingRound>();
    round->GetPointList()->AddXY(nullptr, X, Y);
    return round;
}

kvld::TBitmap32 Drawn(TCaParamDrawingRound& Round, const kvld::TViewTransform& View = {})
{
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(Round.Draw(bitmap, View));
    return bitmap;
}

// A bitmap left all white gives a box with Right == -1, which is how the test below recognises
// that nothing was drawn.
kvld::TRect Painted(const kvld::TBitmap32& Bitmap) { return kvld::test::PaintedBox(Bitmap, kWhite); }

} // namespace

TEST(ParamDrawingRound, FillsItsCircleInPictureCoordinatesWhateverTheView)
{
    auto round = Round(150, 150);
    EXPECT_EQ(round->GetLineColor(), 0xFF007F00u);
    EXPECT_EQ(round->GetRadius(), 100);
    EXPECT_EQ(round->GetLineWidth(), 2);
    const kvld::TBitmap32 plain = Drawn(*round);
    const kvld::TRect box = Painted(plain);
    // The default radius of 100 around (150, 150) reaches from 50 to 250 both ways, with one pixel
    // allowed for rounding at the edge.
    EXPECT_NEAR(box.Left, 50, 1);
    EXPECT_NEAR(box.Top, 50, 1);
    EXPECT_NEAR(box.Right, 250, 1);
    EXPECT_NEAR(box.Bottom, 250, 1);
    EXPECT_EQ(plain.PixelS(150, 150), 0xFF007F00u) << "filled";
    // The pixel is 90 away from the centre in both directions, inside the box but about 127 from
    // the centre, beyond the radius of 100.
    EXPECT_EQ(plain.PixelS(60, 60), kWhite) << "a circle, not its box";

    // The circle is placed in picture coordinates, so changing scale, origin and offset together
    // must leave its edges exactly where they were.
    kvld::TViewTransform zoom;
    zoom.Scale = 2;
    zoom.OriginX = 30;
    zoom.OffsetY = 40;
    const kvld::TBitmap32 viewed = Drawn(*round, zoom);
    const kvld::TRect viewedBox = Painted(viewed);
    EXPECT_EQ(viewedBox.Left, box.Left);
    EXPECT_EQ(viewedBox.Bottom, box.Bottom);

    TCaParamDrawingRound empty;
    EXPECT_EQ(Painted(Drawn(empty)).Right, -1) << "no points, nothing drawn";
}

TEST(ParamDrawingRound, WritesAndReadsItsFieldsAndRefusesMissingOnes)
{
    auto round = Round(1.5, -2);
    round->SetText("D");
    const std::string written = Written(*round);
    // The colour is written as an unsigned decimal number, 4278222592 for 0xFF007F00, and the
    // whole-number radius without decimals.
    EXPECT_TRUE(written.starts_with(R"(<PDP TT="D" PDTP="TCaParamDrawingRound" LC="4278222592" LW="2" R="100">)"
                                    R"(<PointList>)"))
        << written;
    EXPECT_TRUE(written.ends_with("</PointList></PDP>"));

    // None of these values is a default, so a field lost in writing or reading would be noticed.
    // The colour also has its top bit set, which must survive the decimal form.
    auto changed = Round(3, 4);
    changed->SetLineColor(0x80FF0000);
    changed->SetLineWidth(5);
    changed->SetRadius(12.5);
    TCaParamDrawingRound read;
    TElementHolder holder(read, "PDP");
    ASSERT_TRUE(holder.Read(Written(*changed)));
    EXPECT_EQ(Written(read), Written(*changed));
    EXPECT_EQ(read.GetLineColor(), 0x80FF0000u);
    EXPECT_EQ(read.GetRadius(), 12.5);
    EXPECT_EQ(read.GetLineWidth(), 5);
    ASSERT_EQ(read.GetPointList()->GetCount(), 1);
    EXPECT_EQ(read.GetPointList()->GetPoint(0)->GetY(), 4);

    // The first four elements each lack one of TT, LC, LW and R; the last two have text where a
    // number is needed. Each must make the read fail instead of falling back to a default or to
    // the value read before.
    for (const char* bad : {R"(<PDP PDTP="TCaParamDrawingRound" LC="1" LW="1" R="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingRound" LW="1" R="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingRound" LC="1" R="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingRound" LC="1" LW="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingRound" LC="1" LW="1" R="wide"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingRound" LC="green" LW="1" R="1"></PDP>)"})
        EXPECT_FALSE(holder.Read(bad)) << bad;
}

TEST(ParamDrawingRound, IsMadeByNameCopiedAndRestored)
{
    auto round = Round(10, 20);
    round->SetRadius(55);
    round->SetLineWidth(4);
    auto copy = GetParamDrawingFactory().CreateByName("TCaParamDrawingRound");
    ASSERT_TRUE(copy);
    copy->Assign(round.get());
    EXPECT_EQ(Written(*copy), Written(*round));
    // Even the circle's own centre gives no hit.
    EXPECT_FALSE(round->HitTestAt(0, 0, 10, 20)) << "a circle is never picked";

    auto memento = round->CreateMemento();
    // The state is saved before the setters run, so restoring must bring back the radius 55 and
    // the default colour.
    memento->SaveState(round.get());
    round->SetRadius(1);
    round->SetLineColor(0);
    memento->RestoreState(round.get());
    EXPECT_EQ(round->GetRadius(), 55);
    EXPECT_EQ(round->GetLineWidth(), 4);
    EXPECT_EQ(round->GetLineColor(), 0xFF007F00u);
    // The new circle has the default radius of 100, not the saved 55, so NewDrawing passes on the
    // class but not the state.
    auto made = memento->NewDrawing();
    ASSERT_NE(dynamic_cast<TCaParamDrawingRound*>(made.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TCaParamDrawingRound*>(made.get())->GetRadius(), 100);
}
