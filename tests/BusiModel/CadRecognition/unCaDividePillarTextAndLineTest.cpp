// The division of picked texts and round entities among the outlines that the
// picked segments close: leaders before distance, the distance limit, piles
// inside an outline, and nested outlines.
#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"

#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/CadRecognition/ResultFold.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::test::TDxfWriter;

std::vector<GLineSeg> Square(double X1, double Y1, double X2, double Y2)
{
    return {{{X1, Y1}, {X2, Y1}}, {{X2, Y1}, {X2, Y2}}, {{X2, Y2}, {X1, Y2}}, {{X1, Y2}, {X1, Y1}}};
}

// An L of side A and leg width B from its corner at (X, Y).
std::vector<GLineSeg> LShape(double X, double Y, double A, double B)
{
    return {{{X, Y}, {X + A, Y}},         {{X + A, Y}, {X + A, Y + B}}, {{X + A, Y + B}, {X + B, Y + B}},
            {{X + B, Y + B}, {X + B, Y + A}}, {{X + B, Y + A}, {X, Y + A}}, {{X, Y + A}, {X, Y}}};
}

std::vector<GLineSeg> Joined(std::vector<GLineSeg> A, const std::vector<GLineSeg>& B)
{
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// The model-space entities of a DXF text, boxes filled in as read.
std::vector<TCadEntity> Entities(const TDxfWriter& Body)
{
    TDxfWriter head;
    head(0, "SECTION")(2, "ENTITIES");
    return kvld::cad::ReadDxf(head.Text() + Body.Text() + "0\nENDSEC\n0\nEOF\n").Entities;
}

std::vector<TCadEntity> Texts(const std::vector<std::pair<double, double>>& At)
{
    TDxfWriter w;
    for (const auto& [x, y] : At)
        w(0, "TEXT")(8, "T")(10, x)(20, y)(30, 0.0)(40, 100.0)(1, "KZ1");
    return Entities(w);
}

std::size_t OutlineHolding(const TCaDividePillarTextAndLine& Divider, double X)
{
    for (std::size_t i = 0; i < Divider.GetOutlines().size(); ++i)
        for (const GPointF& p : Divider.GetOutlines()[i].Outline)
            if (p.X == X)
                return i;
    return 99;
}

TEST(DividePillarTextAndLine, TooFewOrOpenSegmentsGiveNoOutline)
{
    TCaDividePillarTextAndLine divider;
    EXPECT_EQ(divider.MaxTextDistance, 3000);
    EXPECT_EQ(divider.Mode, 0);
    divider.Divide({{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 1000}}}, Texts({{500, 500}}), nullptr, nullptr);
    EXPECT_TRUE(divider.GetOutlines().empty());
    divider.Divide({{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 1000}}, {{1000, 1000}, {0, 1000}}}, Texts({{500, 500}}),
                   nullptr, nullptr);
    EXPECT_TRUE(divider.GetOutlines().empty());
    EXPECT_EQ(divider.GetLooseSegments().size(), 3u);
}

TEST(DividePillarTextAndLine, TextsGoToTheNearestOutlineWithinTheLimitAndStraightSidesMerge)
{
    TCaDividePillarTextAndLine divider;
    // The left square's bottom is drawn in two pieces: one side of the outline.
    std::vector<GLineSeg> left{{{0, 0}, {500, 0}},     {{500, 0}, {1000, 0}},   {{1000, 0}, {1000, 1000}},
                               {{1000, 1000}, {0, 1000}}, {{0, 1000}, {0, 0}}};
    // Text centres: inside the left square, 1300 right of it, and 3100 above
    // the right square (box centre 75 right and 50 above the insertion point).
    divider.Divide(Joined(left, Square(5000, 0, 6000, 1000)),
                   Texts({{400, 400}, {2225, 450}, {5400, 4050}}), nullptr, nullptr);
    ASSERT_EQ(divider.GetOutlines().size(), 2u);
    const TCaMatchedEntity& leftOutline = divider.GetOutlines()[OutlineHolding(divider, 0)];
    EXPECT_EQ(leftOutline.Outline.size(), 4u);
    EXPECT_EQ(leftOutline.Texts.size(), 2u);
    EXPECT_TRUE(divider.GetOutlines()[OutlineHolding(divider, 5000)].Texts.empty()) << "3100 away: no outline";
}

TEST(DividePillarTextAndLine, LeadersWinOverANearerOutline)
{
    // A loose segment from 400 right of the left square to the text, which
    // lies 600 above the right square.
    const std::vector<GLineSeg> squares = Joined(Square(0, 0, 1000, 1000), Square(2000, 0, 3000, 1000));
    TCaDividePillarTextAndLine loose;
    loose.Divide(Joined(squares, {{{1400, 500}, {2500, 1650}}}), Texts({{2500, 1600}}), nullptr, nullptr);
    ASSERT_EQ(loose.GetOutlines().size(), 2u);
    EXPECT_EQ(loose.GetOutlines()[OutlineHolding(loose, 0)].Texts.size(), 1u);
    EXPECT_TRUE(loose.GetOutlines()[OutlineHolding(loose, 2000)].Texts.empty());

    // Two drawn lines: one from the left square's corner, one crossing it
    // beside the text.
    TDxfWriter lines;
    lines.Line("T", 1000, 1000, 1800, 1800).Line("T", 1700, 1700, 2550, 1700);
    const std::vector<TCadEntity> leader = Entities(lines);
    TCaDividePillarTextAndLine drawn;
    drawn.Divide(squares, Texts({{2500, 1650}}), &leader, nullptr);
    EXPECT_EQ(drawn.GetOutlines()[OutlineHolding(drawn, 0)].Texts.size(), 1u);
    TCaDividePillarTextAndLine without;
    without.Divide(squares, Texts({{2500, 1650}}), nullptr, nullptr);
    EXPECT_EQ(without.GetOutlines()[OutlineHolding(without, 2000)].Texts.size(), 1u);
}

TEST(DividePillarTextAndLine, InnerModeTakesOnlyWhollyInsideCirclesAndThinPolylines)
{
    TDxfWriter w;
    w(0, "CIRCLE")(8, "P")(10, 500.0)(20, 500.0)(30, 0.0)(40, 100.0);
    w(0, "CIRCLE")(8, "P")(10, 1950.0)(20, 1000.0)(30, 0.0)(40, 100.0);
    for (const double width : {5.0, 6.0}) {
        w(0, "LWPOLYLINE")(8, "P")(90, "4")(70, "1")(43, width);
        const double x = width == 5 ? 1000 : 1400;
        w(10, x)(20, 1400.0)(10, x + 200)(20, 1400.0)(10, x + 200)(20, 1600.0)(10, x)(20, 1600.0);
    }
    w.Line("P", 300, 300, 400, 400);
    const std::vector<TCadEntity> extras = Entities(w);
    ASSERT_EQ(extras.size(), 5u);
    EXPECT_EQ(extras[3].Width, 6);

    TCaDividePillarTextAndLine divider;
    divider.Mode = TCaDividePillarTextAndLine::kModeInner;
    divider.Divide(Square(0, 0, 2000, 2000), {}, nullptr, &extras);
    ASSERT_EQ(divider.GetOutlines().size(), 1u);
    const TCaMatchedEntity& outline = divider.GetOutlines()[0];
    std::string count;
    outline.GetInnerCountText(count);
    EXPECT_EQ(count, "2");
    TArrayGPointF centres{{9, 9}};
    ASSERT_TRUE(outline.BuildLoopOfInnerEntities(centres));
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0].X, 1100) << "visited from the last extra entity";
    EXPECT_EQ(centres[1].X, 500);

    TCaDividePillarTextAndLine none;
    none.Divide(Square(0, 0, 2000, 2000), {}, nullptr, &extras);
    EXPECT_FALSE(none.GetOutlines()[0].BuildLoopOfInnerEntities(centres)) << "mode 0 hands out nothing";
}

TEST(DividePillarTextAndLine, NestedModeRemovesInnerOutlinesInEitherOrder)
{
    for (const bool innerFirst : {false, true}) {
        const std::vector<GLineSeg> outer = Square(0, 0, 3000, 3000);
        const std::vector<GLineSeg> inner = Square(1000, 1000, 2000, 2000);
        TCaDividePillarTextAndLine divider;
        divider.Mode = TCaDividePillarTextAndLine::kModeNested;
        divider.Divide(innerFirst ? Joined(inner, outer) : Joined(outer, inner), {}, nullptr, nullptr);
        ASSERT_EQ(divider.GetOutlines().size(), 1u) << innerFirst;
        TCaOutlineBox box;
        divider.GetOutlines()[0].GetOutlineBox(box);
        EXPECT_EQ(box.Left, 0);
        EXPECT_EQ(box.Top, 3000);
    }
    TCaMatchedEntity empty;
    TCaOutlineBox box;
    empty.GetOutlineBox(box);
    EXPECT_EQ(box.Left, 2147483647);
    EXPECT_EQ(box.Right, -2147483647);
    TArrayGPointF corners;
    TCaMatchedEntity square{{{0, 0}, {400, 0}, {400, 600}, {0, 600}}, {}, {}};
    square.GetOutlineBoxPolygon(corners);
    EXPECT_EQ(corners, (TArrayGPointF{{0, 600}, {400, 600}, {400, 0}, {0, 0}}));
}

TEST(DividePillarTextAndLine, DistanceToPolygonIsZeroInsideAndOnTheBorder)
{
    const TArrayGPointF square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    EXPECT_EQ(TCaDividePillarTextAndLine::DistanceToPolygon(square, {500, 500}), 0);
    EXPECT_EQ(TCaDividePillarTextAndLine::DistanceToPolygon(square, {1000, 500}), 0);
    EXPECT_DOUBLE_EQ(TCaDividePillarTextAndLine::DistanceToPolygon(square, {-300, 500}), 300)
        << "the closing edge counts";
}

// A crowded plan, jittered: L-shaped and square outlines, names beside them,
// far off and between them, two-line leaders (some long, some crossing other
// outlines or touching two), loose segments from outlines to texts, stray
// lines on the label layer. The fold of every outline's corners and texts is
// the division's answer from when every text asked every outline, and every
// outline every line and loose segment.
TEST(DividePillarTextAndLine, ACrowdedPlanDividesAsAskingEveryOutlineLineAndSegmentDid)
{
    kvld::cad::test::TJitter jitter;
    std::vector<GLineSeg> segments;
    TDxfWriter texts;
    TDxfWriter lines;
    const auto text = [&](double X, double Y) {
        texts(0, "TEXT")(8, "T")(10, X)(20, Y)(30, 0.0)(40, 100.0)(1, "Z" + std::to_string(static_cast<int>(X + Y)));
    };
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 8; ++k) {
            const double x = k * 2500 + jitter(300), y = r * 2500 + jitter(300);
            const double a = 500 + jitter(400), b = 200 + jitter(250);
            if (jitter.OneIn(3))
                segments = Joined(segments, Square(x, y, x + a, y + a));
            else
                segments = Joined(segments, LShape(x, y, a, b));
            // Several draws for one call are made in a braced list, whose
            // elements are taken left to right on every compiler.
            const double beside[] = {jitter(static_cast<int>(a)), jitter(900)};
            text(x + a + 50 + beside[1], y + beside[0]);
            if (jitter.OneIn(3)) {
                // A leader from a corner up and right to a text nearer the
                // next outline, or long and across others.
                const double reach = jitter.OneIn(4) ? 4000 + jitter(3000) : 1500 + jitter(900);
                const double ex = x + a + reach, ey = y + a + reach / 2;
                const double at[] = {jitter(40), jitter(40), jitter(150), jitter(200)};
                lines.Line("T", x + a, y + a, ex, ey).Line("T", ex - 100, ey + at[1], ex + 900, ey + at[0]);
                text(ex + 200 + at[3], ey + at[2]);
            }
            if (jitter.OneIn(4)) {
                // A loose segment from beside the outline to a text.
                const double sx = x - 100 - jitter(300), sy = y + jitter(static_cast<int>(a));
                const double ex = sx - 600 - jitter(1500), ey = sy + 300 + jitter(1200);
                segments.push_back({{sx, sy}, {ex, ey}});
                const double at[] = {jitter(300), jitter(300)};
                text(ex - 150 + at[1], ey + at[0]);
            }
            if (jitter.OneIn(5)) {
                const double at[] = {jitter(5000), jitter(5000), jitter(5000), jitter(5000)};
                lines.Line("T", x + at[3], y + at[2], x + at[1], y + at[0]);
            }
            if (jitter.OneIn(6)) {
                const double at[] = {jitter(9000), jitter(9000)};
                text(x + at[1], y + at[0]);
            }
        }
    const std::vector<TCadEntity> labels = Entities(texts);
    const std::vector<TCadEntity> leaders = Entities(lines);
    TCaDividePillarTextAndLine divider;
    divider.Divide(segments, labels, &leaders, nullptr);
    kvld::cad::test::TResultFold fold;
    std::size_t named = 0;
    for (const TCaMatchedEntity& outline : divider.GetOutlines()) {
        for (const GPointF& p : outline.Outline)
            fold.Take(p.X), fold.Take(p.Y);
        for (const TCadEntity& t : outline.Texts)
            fold.Take(t.Text);
        named += !outline.Texts.empty();
    }
    EXPECT_EQ(divider.GetOutlines().size(), 56u);
    EXPECT_GT(named, 40u);
    EXPECT_EQ(fold.Value(), 8755243081806432627u);
}

// A crowded plan of pile caps and stepped footings, jittered: squares and
// L shapes, steps nested one or two deep, caps overlapping their neighbours,
// circles and light polylines (thin and wide) inside, across the borders and
// outside, lines among them. In inner mode every outline's corners and the
// boxes of the entities handed to it are folded, in nested mode the corners
// of the outlines kept; both folds are the answers from when every outline
// asked every entity, and every other outline.
TEST(DividePillarTextAndLine, ACrowdedPlanHandsOutAndRemovesAsAskingEveryOutlineAndEntityDid)
{
    kvld::cad::test::TJitter jitter;
    std::vector<GLineSeg> segments;
    TDxfWriter extras;
    const auto square = [&](double X, double Y, double Side) { segments = Joined(segments, Square(X, Y, X + Side, Y + Side)); };
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 8; ++k) {
            const double x = k * 2500 + jitter(400), y = r * 2500 + jitter(400);
            const double a = 700 + jitter(900), b = 200 + jitter(300);
            if (jitter.OneIn(3))
                segments = Joined(segments, LShape(x, y, a, b));
            else
                square(x, y, a);
            if (jitter.OneIn(2)) {
                const double at[] = {jitter(150), jitter(150)};
                square(x + 100 + at[1], y + 100 + at[0], a / 2);
                if (jitter.OneIn(3))
                    square(x + 150 + at[1], y + 150 + at[0], a / 4);
            }
            if (jitter.OneIn(2)) {
                // A cap over this one's corner, or its neighbour's.
                const double at[] = {jitter(static_cast<int>(a)), jitter(static_cast<int>(a)), jitter(1200)};
                square(x + at[1], y + at[0], 300 + at[2]);
            }
            for (int n = static_cast<int>(jitter(7)); n-- > 0;) {
                const double at[] = {jitter(static_cast<int>(a) + 600), jitter(static_cast<int>(a) + 600),
                                     jitter(150), jitter(4)};
                const double cx = x - 300 + at[1], cy = y - 300 + at[0], size = 30 + at[2];
                if (at[3] == 0) {
                    extras(0, "CIRCLE")(8, "P")(10, cx)(20, cy)(30, 0.0)(40, size);
                } else if (at[3] == 3) {
                    extras.Line("P", cx - size, cy - size, cx + size, cy + size);
                } else {
                    extras(0, "LWPOLYLINE")(8, "P")(90, "4")(70, "1")(43, at[3] == 1 ? 5.0 : 6.0);
                    extras(10, cx - size)(20, cy - size)(10, cx + size)(20, cy - size);
                    extras(10, cx + size)(20, cy + size)(10, cx - size)(20, cy + size);
                }
            }
        }
    // An outline across a footing's corner, and one inside it but outside
    // the footing, in either order: the inner one stays when the outline
    // holding it went first.
    for (const double x : {30000.0, 40000.0}) {
        const std::vector<GLineSeg> across = Square(x + 2000, -1000, x + 4000, 2000);
        const std::vector<GLineSeg> inside = Square(x + 3200, -800, x + 3800, -200);
        square(x, 0, 3000);
        segments = x == 30000 ? Joined(Joined(segments, across), inside) : Joined(Joined(segments, inside), across);
    }
    const std::vector<TCadEntity> entities = Entities(extras);
    const auto divided = [&](unsigned char Mode) {
        TCaDividePillarTextAndLine divider;
        divider.Mode = Mode;
        divider.Divide(segments, {}, nullptr, &entities);
        kvld::cad::test::TResultFold fold;
        std::size_t inner = 0;
        for (const TCaMatchedEntity& outline : divider.GetOutlines()) {
            for (const GPointF& p : outline.Outline)
                fold.Take(p.X), fold.Take(p.Y);
            for (const TCadEntity& e : outline.InnerEntities) {
                fold.Take(e.Extents.Left), fold.Take(e.Extents.Top);
                fold.Take(e.Extents.Right), fold.Take(e.Extents.Bottom);
            }
            inner += outline.InnerEntities.size();
        }
        return std::tuple{divider.GetOutlines().size(), inner, fold.Value()};
    };
    const auto [outlines, inner, innerFold] = divided(TCaDividePillarTextAndLine::kModeInner);
    const auto [kept, none, nestedFold] = divided(TCaDividePillarTextAndLine::kModeNested);
    EXPECT_EQ(outlines, 128u);
    EXPECT_EQ(inner, 21u);
    EXPECT_EQ(innerFold, 12002562761147467143u);
    EXPECT_EQ(kept, 82u);
    EXPECT_EQ(none, 0u) << "only inner mode hands out";
    EXPECT_EQ(nestedFold, 13337507229295464841u);
}

} // namespace
