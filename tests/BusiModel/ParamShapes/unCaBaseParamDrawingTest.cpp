#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

using kvld::test::TElementHolder;
using kvld::test::Written;
using kvld::GreenComponent;
using kvld::RedComponent;

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;

template <class T> std::unique_ptr<T> Drawing(std::initializer_list<GPointF> Points)
{
    auto drawing = kvld::MakeObject<T>();
    for (const GPointF& p : Points)
        drawing->GetPointList()->AddXY(nullptr, p.X, p.Y);
    return drawing;
}

// A white example picture with the drawing on it, identity view.
kvld::TBitmap32 Drawn(TCaBaseParamDrawing& Drawing)
{
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(Drawing.Draw(bitmap, kvld::TViewTransform{}));
    return bitmap;
}

} // namespace

TEST(ParamDrawingLine, DrawsItsEdgesOnceAndTheTrackWhileDrawing)
{
    auto open = Drawing<TCaParamDrawingLine>({{20, 50}, {200, 50}});
    const kvld::TColor32 once = Drawn(*open).PixelS(110, 50);
    ASSERT_NE(once, kWhite);
    EXPECT_GT(GreenComponent(once), RedComponent(once)) << "lines are drawn green, whatever their colour";

    auto closed = Drawing<TCaParamDrawingLine>({{20, 50}, {200, 50}});
    closed->SetClosed(true);
    EXPECT_EQ(Drawn(*closed).PixelS(110, 50), once) << "two vertices: one segment, no closing edge";

    closed->BeginEdit();
    closed->SetTrackPoint(200, 250);
    const kvld::TBitmap32 drawing = Drawn(*closed);
    EXPECT_NE(drawing.PixelS(200, 150), kWhite) << "last vertex to the track point";
    EXPECT_NE(drawing.PixelS(110, 150), kWhite) << "track point back to the first";
    closed->SetClosed(false);
    EXPECT_EQ(Drawn(*closed).PixelS(110, 150), kWhite);

    auto single = Drawing<TCaParamDrawingLine>({{20, 50}});
    EXPECT_EQ(Drawn(*single).PixelS(20, 50), kWhite);
    single->BeginEdit();
    single->SetTrackPoint(200, 50);
    EXPECT_NE(Drawn(*single).PixelS(110, 50), kWhite);

    auto triangle = Drawing<TCaParamDrawingLine>({{20, 50}, {200, 50}, {200, 250}});
    triangle->SetClosed(true);
    EXPECT_NE(Drawn(*triangle).PixelS(110, 150), kWhite) << "the closing edge";
}

TEST(ParamDrawingKinds, ArrowsInPairsAreasFromTwoVertices)
{
    auto arrow = Drawing<TCaParamDrawingArrow>({{20, 50}, {200, 50}, {200, 250}});
    const kvld::TBitmap32 arrows = Drawn(*arrow);
    EXPECT_EQ(arrows.PixelS(110, 50), 0xFFFF0000u);
    EXPECT_EQ(arrows.PixelS(200, 150), kWhite) << "the odd vertex is ignored";

    auto point = Drawing<TCaParamDrawingArea>({{100, 100}});
    EXPECT_EQ(Drawn(*point).PixelS(100, 100), kWhite);
    auto area = Drawing<TCaParamDrawingArea>({{20, 20}, {200, 20}, {200, 200}, {20, 200}});
    const kvld::TColor32 inside = Drawn(*area).PixelS(100, 100);
    EXPECT_NE(inside, kWhite);
    EXPECT_GT(GreenComponent(inside), RedComponent(inside));

    auto cross = Drawing<TCaParamDrawingCross>({{100, 100}});
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    cross->Draw(bitmap, kvld::TViewTransform{0, 0, 0, 0, 2, 1, 1});
    EXPECT_NE(bitmap.PixelS(210, 190), kWhite) << "the arms scale with the view";
    EXPECT_GT(RedComponent(bitmap.PixelS(210, 190)), GreenComponent(bitmap.PixelS(210, 190)));
    EXPECT_EQ(bitmap.PixelS(100, 100), kWhite);
}

TEST(ParamDrawing, HitTestPicksVerticesOnlyWhenSelected)
{
    auto triangle = Drawing<TCaParamDrawingLine>({{0, 0}, {100, 0}, {0, 100}});
    EXPECT_EQ(triangle->HitTest(100, 0, 1), 2) << "unselected: the body, never a vertex";
    EXPECT_EQ(triangle->HitTest(20, 20, 1), 2);
    EXPECT_EQ(triangle->HitTest(90, 90, 1), 0);
    EXPECT_EQ(triangle->GetSelectedPoint(), nullptr);

    triangle->SetSelected(true);
    triangle->GetPointList()->GetPoint(0)->SetSelected(true);
    EXPECT_EQ(triangle->HitTest(100, 0, 1), 1);
    EXPECT_EQ(triangle->GetHitResult(), 1);
    EXPECT_EQ(triangle->GetSelectedPoint(), triangle->GetPointList()->GetPoint(1)) << "the only selected one";
    EXPECT_EQ(triangle->GetPointList()->GetSelectedCount(), 1);

    auto segment = Drawing<TCaParamDrawingLine>({{0, 0}, {100, 0}});
    EXPECT_EQ(segment->HitTest(50, 15, 1), 2) << "within 16 pixels";
    EXPECT_EQ(segment->HitTest(50, 15, 2), 0) << "16 pixels are 8 units at scale 2";
    EXPECT_EQ(Drawing<TCaParamDrawingLine>({{0, 0}})->HitTest(0, 0, 1), 0);
}

TEST(ParamDrawingLine, WidthReadsBackAndDefaultsToTwoWithoutIt)
{
    auto line = Drawing<TCaParamDrawingLine>({{1.5, -2}});
    line->SetText("b<h");
    const std::string written = Written(*line);
    EXPECT_TRUE(written.starts_with(
        R"(<PDP TT="b&lt;h" PDTP="TCaParamDrawingLine" LC="4278190080" LW="1" NC="F"><PointList>)"))
        << written;
    EXPECT_TRUE(written.ends_with("</PointList></PDP>"));

    struct TCase {
        std::string Xml;
        int Width;
        kvld::TColor32 Color;
        bool Closed;
    };
    for (const TCase& c :
         {TCase{written, 1, 0xFF000000, false},
          TCase{R"(<PDP TT="" PDTP="TCaParamDrawingLine"></PDP>)", 2, 0xFF000000, false},
          TCase{R"(<PDP TT="" PDTP="TCaParamDrawingLine" LC="255" LW="3.6" NC="t"></PDP>)", 4, 255, true},
          TCase{R"(<PDP TT="" PDTP="TCaParamDrawingLine" LC="x" LW="wide"></PDP>)", 0, 0, false}}) {
        TCaParamDrawingLine read;
        read.SetWidth(9);
        TElementHolder holder(read, "PDP");
        ASSERT_TRUE(holder.Read(c.Xml)) << c.Xml;
        EXPECT_EQ(read.GetWidth(), c.Width) << c.Xml;
        EXPECT_EQ(read.GetColor(), c.Color) << c.Xml;
        EXPECT_EQ(read.GetClosed(), c.Closed) << c.Xml;
    }
    TCaParamDrawingLine read;
    TElementHolder holder(read, "PDP");
    ASSERT_TRUE(holder.Read(written));
    EXPECT_EQ(read.GetText(), "b<h");
    ASSERT_EQ(read.GetPointList()->GetCount(), 1);
    EXPECT_DOUBLE_EQ(read.GetPointList()->GetPoint(0)->GetY(), -2);
    EXPECT_FALSE(holder.Read(R"(<PDP PDTP="TCaParamDrawingLine"></PDP>)")) << "TT is required";
}

TEST(ParamDrawingList, RoundTripsItsKindsInOrder)
{
    TCaParamDrawingList list;
    list.Add(Drawing<TCaParamDrawingArea>({{0, 0}, {10, 0}, {10, 10}}).release());
    auto line = Drawing<TCaParamDrawingLine>({{0, 0}, {10, 0}});
    line->SetClosed(true);
    list.Add(line.release());
    list.Insert(99, Drawing<TCaParamDrawingCross>({{5, 5}}).release());
    TObject plain;
    EXPECT_EQ(list.Add(&plain), -1);
    const std::string written = Written(list);
    EXPECT_TRUE(written.starts_with(R"(<PDLIST><PDP TT="" PDTP="TCaParamDrawingArea"><PointList>)")) << written;
    EXPECT_TRUE(written.ends_with("</PDP></PDLIST>"));

    TCaParamDrawingList read;
    TElementHolder holder(read, "PDLIST");
    ASSERT_TRUE(holder.Read(written));
    EXPECT_EQ(Written(read), written);
    EXPECT_TRUE(dynamic_cast<TCaParamDrawingLine*>(read.GetDrawing(1))->GetClosed());

    TCaParamDrawingList sketch;
    TElementHolder sketchHolder(sketch, "PDSLIST");
    ASSERT_TRUE(sketchHolder.Read(R"(<PDSLIST><PDP TT="a" PDTP="TCaNoSuchDrawing"><PointList/></PDP>)"
                                  R"(<PDP TT="b" PDTP="TCaParamDrawingArrow"/></PDSLIST>)"));
    ASSERT_EQ(sketch.Count(), 1) << "an unknown kind is skipped";
    EXPECT_EQ(sketch.GetDrawing(0)->GetText(), "b");
    EXPECT_FALSE(sketchHolder.Read(R"(<PDSLIST><PDP TT="a"/></PDSLIST>)")) << "PDTP is required";

    TCaParamDrawingList copy;
    copy.Assign(&list);
    EXPECT_EQ(Written(copy), written);
    EXPECT_EQ(copy.GetDrawing(2)->GetOwner(), &copy);
    EXPECT_EQ(GetParamDrawingFactory().CreateByName("TCaNoSuchDrawing"), nullptr);
    EXPECT_EQ(copy.FindDrawingAt(0, 0, 5, 5), nullptr) << "these kinds are never picked";
}

TEST(ParamDrawingList, MementoBringsBackTheSavedKindsAndOrder)
{
    TCaParamDrawingList list;
    auto cross = Drawing<TCaParamDrawingCross>({{5, 5}});
    cross->SetSize(7);
    list.Add(cross.release());
    list.Add(Drawing<TCaParamDrawingLine>({{0, 0}, {10, 0}}).release());
    list.Add(Drawing<TCaParamDrawingArea>({{0, 0}, {10, 0}, {10, 10}}).release());
    const std::string before = Written(list);
    TCaParamDrawingListMemenTo memento;
    memento.SaveState(&list);
    EXPECT_EQ(memento.GetCount(), 3);

    list.Delete(0);
    list.Add(Drawing<TCaParamDrawingArrow>({{1, 1}, {2, 2}}).release());
    list.MoveAll(3, 4);
    memento.RestoreState(&list);
    EXPECT_EQ(Written(list), before);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(dynamic_cast<TCaParamDrawingCross*>(list.GetDrawing(0))->GetSize(), 7);
    EXPECT_EQ(list.GetDrawing(1)->GetOwner(), &list);
}
