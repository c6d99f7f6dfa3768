/*
 * Tests an ellipse shape through its pixels, its XML and its copies. Ellipse() builds a shape with
 * the given centre points. Drawn() renders it on a white 300 by 300 bitmap and Painted() reduces
 * that to the box of non-white pixels, so positions can be checked without a stored picture. The
 * other tests compare the text from Written() before and after reading, assigning or restoring,
 * which covers the stored fields in one comparison.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingEllipse.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParamDrawingRound.h"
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
// The default line colour, opaque dark green. In XML it appears as the decimal 4278222592, the
// same value as 0xFF007F00.
constexpr kvld::TColor32 kGreen = 0xFF007F00;

std::unique_ptr<TCaParamDrawingEllipse> Ellipse(std::initializer_list<std::pair<double, double>> Points)
{
    auto ellipse = kvld::MakeObject<TCaParamDrawingEllipse>();
    for (const auto& [x, y] : Points)
        ellipse->GetPointList()->AddXY(nullptr, x, y);
    return ellipse;
}

// Draw has to return true for a shape without points as well, since the empty ellipse passes
// through here. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value.
kvld::TBitmap32 Drawn(TCaParamDrawingEllipse& Ellipse, const kvld::TViewTransform& View = {})
{
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(Ellipse.Draw(bitmap, View));
    return bitmap;
}

// Left and Right narrow the search to a range of columns, so two shapes on one bitmap can be
// measured separately. A range with nothing painted gives Right == -1.
kvld::TRect Painted(const kvld::TBitmap32& Bitmap, int Left = 0, int Right = 300)
{
    return kvld::test::PaintedBox(Bitmap, kWhite, Left, Right);
}

} // namespace

TEST(ParamDrawingEllipse, FillsItsEllipseInPictureCoordinatesWhateverTheView)
{
    auto ellipse = Ellipse({{150, 150}});
    EXPECT_EQ(ellipse->GetLineColor(), kGreen);
    EXPECT_EQ(ellipse->GetLongRadius(), 40);
    EXPECT_EQ(ellipse->GetShortRadius(), 20);
    EXPECT_EQ(ellipse->GetLineWidth(), 2);
    const kvld::TBitmap32 plain = Drawn(*ellipse);
    const kvld::TRect box = Painted(plain);
    // The radii reach out from the centre: 150 - 40 = 110 and 150 + 40 = 190 across, 150 - 20 =
    // 130 and 150 + 20 = 170 down. The tolerance of 1 allows for rounding at the edge.
    EXPECT_NEAR(box.Left, 110, 1);
    EXPECT_NEAR(box.Top, 130, 1);
    EXPECT_NEAR(box.Right, 190, 1);
    EXPECT_NEAR(box.Bottom, 170, 1);
    EXPECT_EQ(plain.PixelS(150, 150), kGreen) << "filled";
    // This pixel is 38 left of and 18 above the centre. That is inside the box, but (38/40)² +
    // (18/20)² is about 1.71, more than 1, so it lies outside the ellipse.
    EXPECT_EQ(plain.PixelS(112, 132), kWhite) << "an ellipse, not its box";

    // Scale, origin and offset are all changed at once. The edges must then match the plain
    // drawing exactly, without tolerance, because the view must have no effect on this shape.
    kvld::TViewTransform zoom;
    zoom.Scale = 2;
    zoom.OriginX = 30;
    zoom.OffsetY = 40;
    const kvld::TRect viewed = Painted(Drawn(*ellipse, zoom));
    EXPECT_EQ(viewed.Left, box.Left);
    EXPECT_EQ(viewed.Bottom, box.Bottom);
}

TEST(ParamDrawingEllipse, DrawsOneEllipsePerPointAndNothingWithoutPoints)
{
    auto pair = Ellipse({{60, 100}, {220, 200}});
    const kvld::TBitmap32 bitmap = Drawn(*pair);
    // The ellipses span columns 20 to 100 and 180 to 260, so neither crosses the split at 150 and
    // each half measures just one of them.
    const kvld::TRect left = Painted(bitmap, 0, 150);
    const kvld::TRect right = Painted(bitmap, 150, 300);
    EXPECT_NEAR(left.Left, 20, 1);
    EXPECT_NEAR(left.Top, 80, 1);
    EXPECT_NEAR(left.Bottom, 120, 1);
    EXPECT_NEAR(right.Right, 260, 1);
    EXPECT_NEAR(right.Top, 180, 1);
    EXPECT_EQ(bitmap.PixelS(140, 150), kWhite) << "two ellipses, nothing between them";

    TCaParamDrawingEllipse empty;
    EXPECT_EQ(Painted(Drawn(empty)).Right, -1);
}

TEST(ParamDrawingEllipse, WritesAndReadsItsFieldsAndRefusesMissingOnes)
{
    auto ellipse = Ellipse({{1.5, -2}});
    ellipse->SetText("E");
    const std::string written = Written(*ellipse);
    EXPECT_TRUE(written.starts_with(
        R"(<PDP TT="E" PDTP="TCaParamDrawingEllipse" LC="4278222592" LW="2" LR="40" SR="20"><PointList>)"))
        << written;
    EXPECT_TRUE(written.ends_with("</PointList></PDP>"));

    // The values differ from the defaults (dark green, 2, 40, 20), so a field that was skipped on
    // reading would keep its default and show up. The fractional radii also check that no decimals
    // are lost.
    auto changed = Ellipse({{3, 4}});
    changed->SetLineColor(0x80FF0000);
    changed->SetLineWidth(5);
    changed->SetLongRadius(12.5);
    changed->SetShortRadius(7.25);
    TCaParamDrawingEllipse read;
    TElementHolder holder(read, "PDP");
    ASSERT_TRUE(holder.Read(Written(*changed)));
    EXPECT_EQ(Written(read), Written(*changed));
    EXPECT_EQ(read.GetLineColor(), 0x80FF0000u);
    EXPECT_EQ(read.GetLongRadius(), 12.5);
    EXPECT_EQ(read.GetShortRadius(), 7.25);
    EXPECT_EQ(read.GetLineWidth(), 5);
    // An ASSERT, because the next line dereferences the first point.
    ASSERT_EQ(read.GetPointList()->GetCount(), 1);
    EXPECT_EQ(read.GetPointList()->GetPoint(0)->GetY(), 4);

    // The colour is cleared first, so green can come only from the LC attribute. The element also
    // shows that a missing PointList is accepted.
    TCaParamDrawingEllipse green;
    green.SetLineColor(0);
    TElementHolder greenHolder(green, "PDP");
    ASSERT_TRUE(
        greenHolder.Read(R"(<PDP TT="" PDTP="TCaParamDrawingEllipse" LC="4278222592" LW="1" LR="3" SR="4"></PDP>)"));
    EXPECT_EQ(green.GetLineColor(), kGreen);

    // The first five elements each lack one of TT, LC, LW, LR and SR; the last two have text where
    // a number is needed. The holder still wraps the shape filled above, so values from an earlier
    // read do not make up for a missing attribute.
    for (const char* bad : {R"(<PDP PDTP="TCaParamDrawingEllipse" LC="1" LW="1" LR="1" SR="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingEllipse" LW="1" LR="1" SR="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingEllipse" LC="1" LR="1" SR="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingEllipse" LC="1" LW="1" SR="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingEllipse" LC="1" LW="1" LR="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingEllipse" LC="1" LW="1" LR="1" SR="tall"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingEllipse" LC="green" LW="1" LR="1" SR="1"></PDP>)"})
        EXPECT_FALSE(holder.Read(bad)) << bad;
}

TEST(ParamDrawingEllipse, IsMadeByNameCopiedAndRestoredOnlyFromEllipses)
{
    auto ellipse = Ellipse({{10, 20}});
    ellipse->SetLongRadius(55);
    ellipse->SetShortRadius(33);
    ellipse->SetLineWidth(4);
    auto copy = GetParamDrawingFactory().CreateByName("TCaParamDrawingEllipse");
    ASSERT_NE(dynamic_cast<TCaParamDrawingEllipse*>(copy.get()), nullptr);
    copy->Assign(ellipse.get());
    EXPECT_EQ(Written(*copy), Written(*ellipse));
    // The tested position is the shape's own centre point, where a hit would be most expected.
    EXPECT_FALSE(ellipse->HitTestAt(0, 0, 10, 20)) << "an ellipse is never picked";

    auto round = kvld::MakeObject<TCaParamDrawingRound>();
    round->GetPointList()->AddXY(nullptr, 1, 1);
    // Assigning from another shape class must leave the target as it was, so the copy still has
    // the ellipse's text.
    copy->Assign(round.get());
    EXPECT_EQ(Written(*copy), Written(*ellipse)) << "a circle is no source for an ellipse";

    auto memento = ellipse->CreateMemento();
    // Creating a memento and filling it are separate steps. The state is taken here, so the
    // setters below change the shape but not what was saved.
    memento->SaveState(ellipse.get());
    ellipse->SetLongRadius(1);
    ellipse->SetShortRadius(1);
    ellipse->SetLineColor(0);
    memento->RestoreState(round.get());
    EXPECT_EQ(round->GetPointList()->GetCount(), 1) << "a circle is left alone";
    memento->RestoreState(ellipse.get());
    EXPECT_EQ(ellipse->GetLongRadius(), 55);
    EXPECT_EQ(ellipse->GetShortRadius(), 33);
    EXPECT_EQ(ellipse->GetLineWidth(), 4);
    EXPECT_EQ(ellipse->GetLineColor(), kGreen);
    // NewDrawing gives a fresh shape of the memento's class without the saved state: its long
    // radius is the default 40, not the saved 55.
    auto made = memento->NewDrawing();
    ASSERT_NE(dynamic_cast<TCaParamDrawingEllipse*>(made.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TCaParamDrawingEllipse*>(made.get())->GetLongRadius(), 40);
}
