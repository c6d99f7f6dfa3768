/*
 * Checks the dimension line drawing: its segments and end ticks, the length label, its XML form,
 * and copying and restoring. The label multiplies the measured length by scales found through the
 * chain of owners, which TScaleOwner supplies here, or by 1 without such an owner. Reading treats
 * missing, unreadable and out-of-range numbers differently, and each case has its own checks. The
 * last test also covers the pile symbol, which is reached through the drawing factory by name.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingDimension.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParamDrawingRound.h"
#include "BusiModel/ParamShapes/unCaShapeScaleIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;

std::unique_ptr<TCaParamDrawingDimension> Dimension(std::initializer_list<std::pair<double, double>> Points)
{
    auto dimension = kvld::MakeObject<TCaParamDrawingDimension>();
    for (const auto& [x, y] : Points)
        dimension->GetPointList()->AddXY(nullptr, x, y);
    return dimension;
}

// Draws on a fresh white bitmap, so a pixel of another colour comes from this one call. The
// default view neither scales nor moves.
kvld::TBitmap32 Drawn(TCaParamDrawingDimension& Dimension, const kvld::TViewTransform& View = {})
{
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(Dimension.Draw(bitmap, View));
    return bitmap;
}

bool AnyPainted(const kvld::TBitmap32& Bitmap)
{
    for (int y = 0; y < Bitmap.Height(); ++y)
        for (int x = 0; x < Bitmap.Width(); ++x)
            if (Bitmap.PixelS(x, y) != kWhite)
                return true;
    return false;
}

// The scales of a user-defined section, as its dimensions find them.
struct TScaleOwner : TObject, ICaShapeScale {
    bool GetHorzScaleSet() const override { return true; }
    bool GetVertScaleSet() const override { return true; }
    double GetHorzScale() const override { return FHorz; }
    void SetHorzScale(double Value) override { FHorz = Value; }
    double GetVertScale() const override { return FVert; }
    void SetVertScale(double Value) override { FVert = Value; }
    // The two scales differ, so a label that used the wrong one would show: a length of 100 gives
    // 200 horizontally and 100 vertically.
    double FHorz = 2;
    double FVert = 1;
};

} // namespace

TEST(ParamDrawingDimension, DrawsEverySegmentWithTicksAndFollowsTheView)
{
    auto dimension = Dimension({{10, 50}, {110, 50}, {110, 150}});
    const kvld::TBitmap32 plain = Drawn(*dimension);
    EXPECT_NE(plain.PixelS(60, 50), kWhite) << "first segment";
    EXPECT_NE(plain.PixelS(110, 100), kWhite) << "second segment";
    // A tick crosses the line at right angles and reaches at least 6 pixels to either side: rows
    // 44 and 56 for the horizontal segment on row 50, columns 104 and 116 for the vertical one on
    // column 110.
    EXPECT_NE(plain.PixelS(10, 44), kWhite) << "tick across the first start";
    EXPECT_NE(plain.PixelS(10, 56), kWhite);
    EXPECT_EQ(plain.PixelS(60, 44), kWhite) << "ticks only at the ends";
    EXPECT_NE(plain.PixelS(104, 150), kWhite) << "tick across the second segment's end";
    EXPECT_NE(plain.PixelS(116, 150), kWhite);
    EXPECT_EQ(plain.PixelS(104, 100), kWhite);
    EXPECT_EQ(dimension->LengthLabel(), "100mm") << "the label measures the first segment only";

    kvld::TViewTransform zoom;
    zoom.Scale = 2;
    zoom.OffsetX = 10;
    // The first segment now runs along row 100 from 2 * 10 - 10 = 10 to 2 * 110 - 10 = 210, so its
    // old place on row 50 must be empty.
    const kvld::TBitmap32 viewed = Drawn(*dimension, zoom);
    EXPECT_NE(viewed.PixelS(100, 100), kWhite) << "(60, 50) maps to (110, 100) less the offset";
    EXPECT_EQ(viewed.PixelS(60, 50), kWhite);

    EXPECT_FALSE(AnyPainted(Drawn(*Dimension({})))) << "no points";
    auto single = Dimension({{20, 20}});
    EXPECT_FALSE(AnyPainted(Drawn(*single))) << "one finished point";
    // One point gives a segment only while editing, when the track point serves as the other end.
    // Here it runs from (20, 20) to (120, 20), and (70, 20) is its middle.
    single->BeginEdit();
    single->SetTrackPoint(120, 20);
    EXPECT_NE(Drawn(*single).PixelS(70, 20), kWhite) << "the rubber band while unfinished";

    // Two equal points have no direction a tick could be set across, but the label must still be a
    // plain 0.
    auto zero = Dimension({{40, 40}, {40, 40}});
    EXPECT_EQ(zero->LengthLabel(), "0mm");
    EXPECT_EQ(Drawn(*zero).PixelS(40, 34), kWhite) << "a zero-length segment has no ticks";
    EXPECT_FALSE(dimension->HitTestAt(0, 0, 60, 50)) << "dimensions are never picked";
}

TEST(ParamDrawingDimension, MeasuresAtTheScalesOfTheCustomShapeAboveIt)
{
    auto horizontal = Dimension({{0, 0}, {100, 0}});
    auto vertical = Dimension({{0, 0}, {0, 100}});
    EXPECT_EQ(horizontal->FindScaleOwner(), nullptr);
    EXPECT_EQ(horizontal->GetHorzScale(), 1.0);
    EXPECT_EQ(horizontal->LengthLabel(), "100mm");

    // Declared before the list, so it is destroyed after it and the list's owner stays valid
    // throughout.
    TScaleOwner shape;
    auto list = kvld::MakeObject<TCaParamDrawingList>();
    list->SetOwner(&shape);
    // Releasing stops the unique_ptrs from deleting the dimensions, which the list receives as
    // plain pointers. The raw pointers are kept for the checks below.
    auto* h = horizontal.release();
    auto* v = vertical.release();
    for (TCaParamDrawingDimension* dimension : {h, v}) {
        // The search climbs from the dimension to the list and from there to the shape, so both
        // owner links are needed.
        dimension->SetOwner(list.get());
        list->Add(dimension);
    }
    EXPECT_EQ(h->FindScaleOwner(), &shape) << "through the list";
    EXPECT_EQ(h->LengthLabel(), "200mm");
    EXPECT_EQ(v->LengthLabel(), "100mm");
    // The label reads the scale anew at each call: 100 * 1.23456 = 123.456, rounded to 123.46.
    shape.FVert = 1.23456;
    EXPECT_EQ(v->LengthLabel(), "123.46mm") << "two decimals";
}

TEST(ParamDrawingDimension, WritesAndReadsItsFieldsWithTheOlderWidth)
{
    auto dimension = Dimension({{1.5, 2}, {3, 4}});
    dimension->SetText("A&B");
    EXPECT_EQ(dimension->GetLineWidth(), 1);
    EXPECT_EQ(dimension->GetRealLength(), 0);
    const std::string written = Written(*dimension);
    EXPECT_TRUE(written.starts_with(
        R"(<PDP TT="A&amp;B" PDTP="TCaParamDrawingDimension" LC="4278222592" LW="1" LL="0"><PointList>)"))
        << written;
    EXPECT_TRUE(written.ends_with("</PointList></PDP>"));

    // These values differ from the defaults, so the round trip would reveal a field that was lost.
    dimension->SetLineColor(0x80FF0000);
    dimension->SetLineWidth(3);
    dimension->SetRealLength(1250.5);
    TCaParamDrawingDimension read;
    TElementHolder holder(read, "PDP");
    ASSERT_TRUE(holder.Read(Written(*dimension)));
    EXPECT_EQ(Written(read), Written(*dimension));
    EXPECT_EQ(read.GetText(), "A&B");
    ASSERT_EQ(read.GetPointList()->GetCount(), 2);

    TCaParamDrawingDimension older;
    TElementHolder olderHolder(older, "PDP");
    // LW and LL may be missing. The width then becomes 2, although a newly made dimension has 1.
    ASSERT_TRUE(olderHolder.Read(R"(<PDP TT="" PDTP="TCaParamDrawingDimension" LC="4278222592"></PDP>)"));
    EXPECT_EQ(older.GetLineColor(), 0xFF007F00u);
    EXPECT_EQ(older.GetLineWidth(), 2) << "a file without LW";
    EXPECT_EQ(older.GetRealLength(), 0);
    // Text that is no number at all, such as "wide", is accepted as 0. This differs from NAN or an
    // infinity in LW, which fails the read further down.
    ASSERT_TRUE(olderHolder.Read(R"(<PDP TT="" PDTP="TCaParamDrawingDimension" LC="1" LW="wide" LL="NAN"></PDP>)"));
    EXPECT_EQ(older.GetLineWidth(), 0) << "an unreadable number counts 0";

    // TT and LC are required, unlike LW and LL.
    for (const char* bad : {R"(<PDP PDTP="TCaParamDrawingDimension" LC="1"></PDP>)",
                            R"(<PDP TT="" PDTP="TCaParamDrawingDimension" LW="1"></PDP>)"})
        EXPECT_FALSE(holder.Read(bad)) << bad;
    // A colour or width that is no finite number of its field's range is a
    // read error, never converted.
    for (const char* bad : {R"(LC="NAN")", R"(LC="INF")", R"(LC="-1")", R"(LC="4294967296")", R"(LC="1e300")",
                            R"(LC="1" LW="NAN")", R"(LC="1" LW="-INF")", R"(LC="1" LW="2147483648")",
                            R"(LC="1" LW="-2147483649")"}) {
        // Declared inside the loop so that no message carries over from the previous case.
        std::string error;
        EXPECT_FALSE(holder.Read(std::string(R"(<PDP TT="" PDTP="TCaParamDrawingDimension" )") + bad + "></PDP>",
                                 &error))
            << bad;
        // The message must name the dimension, which shows that the range check rejected the value
        // and not some general XML error. The cases include the first values outside each range:
        // -1 and 4294967296 for the colour, 2147483648 and -2147483649 for the width.
        EXPECT_NE(error.find("尺寸标注的"), std::string::npos) << bad << ": " << error;
    }
    // The outermost values are still accepted: 2^32 - 1 for the colour and -2^31 for the width.
    ASSERT_TRUE(holder.Read(R"(<PDP TT="" PDTP="TCaParamDrawingDimension" LC="4294967295" LW="-2147483648"></PDP>)"));
    EXPECT_EQ(read.GetLineColor(), 0xFFFFFFFFu);
    EXPECT_EQ(read.GetLineWidth(), std::numeric_limits<std::int32_t>::min());
}

TEST(ParamDrawingDimension, IsMadeByNameCopiedOnlyFromItsKindAndRestored)
{
    auto dimension = Dimension({{10, 20}, {30, 20}});
    dimension->SetRealLength(500);
    dimension->SetLineWidth(4);
    auto copy = GetParamDrawingFactory().CreateByName("TCaParamDrawingDimension");
    ASSERT_TRUE(copy);
    copy->Assign(dimension.get());
    EXPECT_EQ(Written(*copy), Written(*dimension));

    auto circle = kvld::MakeObject<TCaParamDrawingRound>();
    circle->SetText("c");
    circle->GetPointList()->AddXY(nullptr, 1, 1);
    // Taken after the width and length were set; it serves as the reference for both the refused
    // assignment and the later restore.
    const std::string before = Written(*dimension);
    dimension->Assign(circle.get());
    EXPECT_EQ(Written(*dimension), before) << "a circle is not assigned to a dimension";

    auto memento = dimension->CreateMemento();
    memento->SaveState(dimension.get());
    dimension->SetRealLength(1);
    dimension->SetLineColor(0);
    // The points are part of the saved state too, so restoring must bring back both of them.
    dimension->GetPointList()->Clear();
    memento->RestoreState(dimension.get());
    EXPECT_EQ(Written(*dimension), before);
    // The circle has its own text and point, so being overwritten with the dimension's state would
    // show.
    memento->RestoreState(circle.get());
    EXPECT_EQ(circle->GetText(), "c") << "a memento restores only its own kind";
    auto made = memento->NewDrawing();
    ASSERT_NE(dynamic_cast<TCaParamDrawingDimension*>(made.get()), nullptr);

    auto peg = GetParamDrawingFactory().CreateByName("TCaParamDrawingPegPoint");
    ASSERT_TRUE(peg);
    peg->GetPointList()->AddXY(nullptr, 150, 150);
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(peg->Draw(bitmap, {}));
    // The circle passes 12 pixels right of and above the centre. The strokes of the cross are
    // tested 6 pixels from it, and (156, 144) lies on the diagonal between them, where nothing is
    // drawn.
    EXPECT_NE(bitmap.PixelS(162, 150), kWhite) << "the pile symbol's circle, 12 in radius";
    EXPECT_NE(bitmap.PixelS(150, 138), kWhite);
    EXPECT_NE(bitmap.PixelS(144, 150), kWhite) << "the horizontal stroke";
    EXPECT_NE(bitmap.PixelS(150, 156), kWhite) << "the vertical stroke";
    EXPECT_EQ(bitmap.PixelS(156, 144), kWhite) << "inside the circle only the cross";
    EXPECT_EQ(bitmap.PixelS(164, 150), kWhite);

    // The symbol keeps its size and the view's origin does not move it.
    kvld::TViewTransform view;
    // The centre moves to 150 * 0.5 + 10 = 85 across and 150 * 0.5 = 75 down, because the offset
    // of -10 is subtracted. Had the origin of 40 counted, X would differ. The radius stays 12
    // despite the scale of 0.5.
    view.Scale = 0.5;
    view.OriginX = 40;
    view.OffsetX = -10;
    bitmap.Clear(kWhite);
    EXPECT_TRUE(peg->Draw(bitmap, view));
    EXPECT_NE(bitmap.PixelS(85 + 12, 75), kWhite);
    EXPECT_NE(bitmap.PixelS(85, 75 - 12), kWhite);
    peg->GetPointList()->Clear();
    bitmap.Clear(kWhite);
    EXPECT_TRUE(peg->Draw(bitmap, {})) << "no points: nothing drawn";
    EXPECT_EQ(bitmap.PixelS(150, 150), kWhite);
    // The memento and the new drawing are temporaries that live until the end of this statement,
    // long enough for the name to be read. EXPECT_STREQ compares the characters, where EXPECT_EQ
    // would compare addresses.
    EXPECT_STREQ(peg->CreateMemento()->NewDrawing()->ClassInfo().FName, "TCaParamDrawingPegPoint");
}
