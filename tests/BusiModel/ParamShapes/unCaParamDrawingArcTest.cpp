/*
 * Checks the elliptical arc drawing: its picture, its XML form, and its copying and restoring.
 * Pictures are compared by counting differing pixels between bitmaps of equal size, and states by
 * comparing the XML text that Written produces. The arc ignores the view transform and its own
 * line width when drawn, though the width is still stored and written.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingArc.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;

// Makes an arc with default radii, angles and colour, placed by its single point.
std::unique_ptr<TCaParamDrawingArc> Arc(double X, double Y)
{
    auto arc = kvld::MakeObject<TCaParamDrawingArc>();
    arc->GetPointList()->AddXY(nullptr, X, Y);
    return arc;
}

kvld::TBitmap32 Drawn(TCaParamDrawingArc& Arc, const kvld::TViewTransform& View = {})
{
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(Arc.Draw(bitmap, View));
    return bitmap;
}

// Walks the size of A, so both bitmaps must have the same dimensions for the count to mean
// anything.
int Differences(const kvld::TBitmap32& A, const kvld::TBitmap32& B)
{
    int count = 0;
    for (int y = 0; y < A.Height(); ++y)
        for (int x = 0; x < A.Width(); ++x)
            count += A.PixelS(x, y) != B.PixelS(x, y);
    return count;
}

} // namespace

TEST(ParamDrawingArc, DrawsInItsOwnCoordinatesWithEitherAngleFirst)
{
    auto arc = Arc(150, 150);
    EXPECT_EQ(arc->GetLineColor(), 0xFF007F00u);
    EXPECT_EQ(arc->GetLongRadius(), 40);
    EXPECT_EQ(arc->GetShortRadius(), 20);
    const kvld::TBitmap32 plain = Drawn(*arc);
    const kvld::TBitmap32 blank = [] {
        kvld::TBitmap32 b(300, 300);
        b.Clear(kWhite);
        return b;
    }();
    // Proves that something was drawn; two blank pictures would also pass the equality checks
    // below.
    EXPECT_GT(Differences(plain, blank), 40);
    kvld::TViewTransform zoom;
    zoom.Scale = 2;
    zoom.OriginX = 30;
    EXPECT_EQ(Differences(Drawn(*arc, zoom), plain), 0) << "the view is not applied";
    // The defaults are 180 to 360. Swapping them must give the same half of the ellipse, not the
    // other one.
    arc->SetStartAngle(360);
    arc->SetEndAngle(180);
    EXPECT_EQ(Differences(Drawn(*arc), plain), 0);
    arc->SetLineWidth(7);
    EXPECT_EQ(Differences(Drawn(*arc), plain), 0) << "always one pixel wide";
}

TEST(ParamDrawingArc, WritesAndReadsItsFields)
{
    auto arc = Arc(1.5, -2);
    arc->SetText("R");
    const std::string written = Written(*arc);
    // LC is the colour as a decimal number: 0xFF007F00 is 4278222592. The remaining attributes
    // show the defaults of a new arc.
    EXPECT_TRUE(written.starts_with(R"(<PDP TT="R" PDTP="TCaParamDrawingArc" LC="4278222592" LW="2" LR="40" )"
                                    R"(SR="20" SA="180" EA="360"><PointList>)"))
        << written;
    EXPECT_TRUE(written.ends_with("</PointList></PDP>"));

    // Each field differs from its default, so a field skipped in writing or reading would show.
    // The fractions 12.5 and 7.25 are exact in binary, which allows comparison without a
    // tolerance.
    auto changed = Arc(3, 4);
    changed->SetLineColor(0x80FF0000);
    changed->SetLineWidth(3);
    changed->SetLongRadius(12.5);
    changed->SetShortRadius(7.25);
    changed->SetStartAngle(-90);
    changed->SetEndAngle(45);
    TCaParamDrawingArc read;
    TElementHolder holder(read, "PDP");
    ASSERT_TRUE(holder.Read(Written(*changed)));
    EXPECT_EQ(Written(read), Written(*changed));
    EXPECT_EQ(read.GetLineColor(), 0x80FF0000u);
    EXPECT_EQ(read.GetShortRadius(), 7.25);
    EXPECT_EQ(read.GetStartAngle(), -90);
    ASSERT_EQ(read.GetPointList()->GetCount(), 1);
    EXPECT_EQ(read.GetPointList()->GetPoint(0)->GetX(), 3);

    // LC is read as a 64-bit number of which the low 32 bits are kept.
    ASSERT_TRUE(holder.Read(R"(<PDP TT="" PDTP="TCaParamDrawingArc" LC="8573189888" LW="1" LR="1" SR="1" )"
                            R"(SA="0" EA="90"></PDP>)"));
    // 8573189888 - 4294967296 = 4278222592, which is the default green again.
    EXPECT_EQ(read.GetLineColor(), 0xFF007F00u);
    // In turn: EA is missing, LW is not a number, LC is not a number. Each makes the read fail.
    for (const char* bad :
         {R"(<PDP TT="" PDTP="TCaParamDrawingArc" LC="1" LW="1" LR="1" SR="1" SA="0"></PDP>)",
          R"(<PDP TT="" PDTP="TCaParamDrawingArc" LC="1" LW="x" LR="1" SR="1" SA="0" EA="9"></PDP>)",
          R"(<PDP TT="" PDTP="TCaParamDrawingArc" LC="green" LW="1" LR="1" SR="1" SA="0" EA="9"></PDP>)"})
        EXPECT_FALSE(holder.Read(bad)) << bad;
}

TEST(ParamDrawingArc, CopiesAndRestoresItsFields)
{
    auto arc = Arc(10, 20);
    arc->SetLongRadius(55);
    arc->SetEndAngle(270);
    // Created by name and assigned through the common drawing interface, so this also shows that
    // the arc is registered with the factory.
    auto copy = GetParamDrawingFactory().CreateByName("TCaParamDrawingArc");
    ASSERT_TRUE(copy);
    copy->Assign(arc.get());
    EXPECT_EQ(Written(*copy), Written(*arc));

    // The state must be saved before the changes. The start angle was never altered, so the 180
    // checked at the end is both its default and its saved value.
    auto memento = arc->CreateMemento();
    memento->SaveState(arc.get());
    arc->SetLongRadius(1);
    arc->SetLineColor(0);
    memento->RestoreState(arc.get());
    EXPECT_EQ(arc->GetLongRadius(), 55);
    EXPECT_EQ(arc->GetLineColor(), 0xFF007F00u);
    auto made = memento->NewDrawing();
    EXPECT_NE(dynamic_cast<TCaParamDrawingArc*>(made.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TCaParamDrawingArc*>(made.get())->GetStartAngle(), 180);
}
