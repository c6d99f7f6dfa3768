/*
 * Checks how CAD outlines become named section parameters such as "b=400". A kind is created by
 * name from the factory, and GetSectionParams lets it measure the outline, with the drawing's
 * dimension texts and lines supplying a scale and the pile positions changing what a pile cap
 * reports. The Params helper runs that path without texts or lines, so its values come out as
 * drawn. The expected lines fix names, order and rounding together, and many outlines are repeated
 * from another starting corner or in the other direction.
 */
#include "BusiModel/Commands/PillarConversion/OutlineFigures.h"
#include "BusiModel/Commands/PillarConversion/unCaCADPolygonParams.h"
#include "BusiModel/Commands/PillarConversion/unCaCADProfileParams.h"
#include "BusiModel/Commands/PillarConversion/unCaCADRectangleParams.h"
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using kvld::test::Reversed;
using kvld::test::Turned;

using Lines = TCaSectionParamLines;
namespace cad = kvld::cad;

// Both outlines run counterclockwise with y upwards and do not repeat their first point at the
// end. The arms of kL are equally long, so it cannot show whether a kind mixes them up.
const TArrayGPointF kRect{{0, 0}, {400, 0}, {400, 600}, {0, 600}};
const TArrayGPointF kL{{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}};

Lines Params(std::string_view Name, const TArrayGPointF& Outline, bool IsPileCap = false,
             const TArrayGPointF& Piles = {})
{
    // The ASSERT macros return without a value and cannot be used in a function returning Lines.
    // An unknown name is therefore recorded as a failure and yields an empty list instead of a
    // null dereference.
    auto kind = GetCADSectionShapeFactory().CreateKind(Name);
    EXPECT_TRUE(kind) << Name;
    Lines lines;
    if (kind)
        GetSectionParams(*kind, {}, {}, Outline, lines, false, IsPileCap, Piles);
    return lines;
}

cad::TCadEntity Line(double X1, double Y1, double X2, double Y2)
{
    cad::TCadEntity e;
    e.Kind = cad::TCadEntityKind::Line;
    e.Points = {{X1, Y1}, {X2, Y2}};
    return e;
}

// The single point is where the text stands; the ratio tests vary its distance from the middle of
// the dimension line.
cad::TCadEntity Text(double X, double Y, std::string S)
{
    cad::TCadEntity e;
    e.Kind = cad::TCadEntityKind::Text;
    e.Points = {{X, Y}};
    e.Text = std::move(S);
    return e;
}

TEST(CADSectionShapeFactory, KindsAreCreatedNewByTheirExactRegisteredName)
{
    TCaCADSectionShapeFactory& factory = GetCADSectionShapeFactory();
    // Neither a near name nor a trailing space finds a kind.
    EXPECT_FALSE(factory.CreateKind("L形"));
    EXPECT_FALSE(factory.CreateKind("矩形 "));
    auto first = factory.CreateKind("矩形");
    auto second = factory.CreateKind("矩形");
    ASSERT_TRUE(first && second);
    // Two requests for one name must give separate objects, as each caller owns its own.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(dynamic_cast<TCaRectangleParam*>(first.get()));
    EXPECT_TRUE(dynamic_cast<TCaLagonShapeParam*>(factory.CreateKind("L-c形").get()));
    EXPECT_TRUE(dynamic_cast<TCaBaragonParam*>(factory.CreateKind("一字形").get()));
    for (const char* name : {"十字形", "Z字形", "L-e形", "正五边形", "等腰五边形", "正六边形", "等腰六边形",
                             "等腰直角六边形", "正八边形", "T字形", "等腰三角形", "长方体"})
        EXPECT_TRUE(factory.CreateKind(name)) << name;
    // GetKey upper-cases Latin letters and leaves other characters alone, so the result differs
    // from the registered "L-a形".
    EXPECT_EQ(factory.GetKey("l-a形"), "L-A形");

    // A local factory keeps these registrations out of the one the other tests use. The entry
    // under the empty name must not get in the way of the next.
    TCaCADSectionShapeFactory own;
    own.RegisterKind([] { return std::make_unique<TCaCuboidParam>(); }, "");
    own.RegisterKind([] { return std::make_unique<TCaCuboidParam>(); }, "方");
    EXPECT_TRUE(own.FindKindClass("方"));
    own.UnregisterKind("方");
    EXPECT_FALSE(own.CreateKind("方"));
}

TEST(CADSectionShapeFactory, TheDimensionTextScalesTheValuesByItsRoundedRatio)
{
    // A dimension line crossed by two extension lines 10000 apart, "500" above it.
    const std::vector<cad::TCadEntity> lines{Line(0, -1000, 12000, -1000), Line(1000, -2000, 1000, 0),
                                             Line(11000, -2000, 11000, 0)};
    // The text is 200 from the line's middle at (6000, -1000). The crossings at x = 1000 and 11000
    // enclose 10000, not the line's full 12000, and 10000 / 500 = 20.
    EXPECT_EQ(GetDimensionRatio({Text(6000, -800, "500")}, lines), 20);
    // A formatting code in front of the number is skipped before it is read.
    EXPECT_EQ(GetDimensionRatio({Text(6000, -800, "\\A1;500")}, lines), 20);
    // No line's middle within 400; a text that is no whole number; a text of 0.
    EXPECT_EQ(GetDimensionRatio({Text(6000, -500, "500")}, lines), 1);
    // The last two characters are letters O, not zeros. Texts that give no usable number fall back
    // to 1, which also keeps 0 from becoming a divisor.
    EXPECT_EQ(GetDimensionRatio({Text(6000, -800, "5OO")}, lines), 1);
    EXPECT_EQ(GetDimensionRatio({Text(6000, -800, "0")}, lines), 1);
    EXPECT_EQ(GetDimensionRatio({}, lines), 1);
    // Without its two crossings the line measures itself.
    EXPECT_EQ(GetDimensionRatio({Text(6000, -800, "600")}, {lines[0]}), 20);

    const TCaRectangleParam rectangle;
    const TArrayGPointF outline{{0, 0}, {10010, 0}, {10010, 400}, {0, 400}};
    Lines scaled;
    GetSectionParams(rectangle, {Text(6000, -800, "500")}, lines, outline, scaled, true, false, {});
    // 10010 / 20 = 500.5 rounds to the even 500.
    EXPECT_EQ(scaled, (Lines{"b=500", "h=20"}));
    // Moving the text to y = -500 puts it 500 from the line's middle, so the ratio is 1 and the
    // sides stay as drawn.
    Lines unscaled;
    GetSectionParams(rectangle, {Text(6000, -500, "500")}, lines, outline, unscaled, true, false, {});
    EXPECT_EQ(unscaled, (Lines{"b=10010", "h=400"}));
    // A ratio that rounds to 0 keeps the drawn values.
    Lines zero;
    // 10000 / 30000 is about 0.33 and rounds to 0, by which nothing can be divided.
    GetSectionParams(rectangle, {Text(6000, -800, "30000")}, lines, outline, zero, true, false, {});
    EXPECT_EQ(zero, (Lines{"b=10010", "h=400"}));
}

TEST(CADSectionShapeFactory, PilesNearestToAnEdgeComeSortedByXThenY)
{
    const TArrayGPointF piles{{1200, 400}, {400, 1200}, {1200, 1200}, {400, 400}};
    TArrayGPointF result;
    // The piles at y = 1200 are 400 from this edge, the others 1200. The last argument is the
    // tolerance within which distances count as equal.
    EXPECT_TRUE(PilesNearestToEdge({{1600, 1600}, {0, 1600}}, piles, result, 1.0));
    EXPECT_EQ(result, (TArrayGPointF{{400, 1200}, {1200, 1200}}));
    // The same result variable is reused: it must hold only the new piles. They were given with
    // (400, 1200) first, so equal X is ordered by Y.
    EXPECT_TRUE(PilesNearestToEdge({{0, 0}, {0, 1600}}, piles, result, 1.0));
    EXPECT_EQ(result, (TArrayGPointF{{400, 400}, {400, 1200}}));
    // The repeated pile is kept once and (800, 900) is farther away. One pile is left, too few for
    // success, but the result is still filled.
    EXPECT_FALSE(PilesNearestToEdge({{0, 0}, {1600, 0}}, {{400, 400}, {400, 400}, {800, 900}}, result, 1.0));
    EXPECT_EQ(result, (TArrayGPointF{{400, 400}}));
}

TEST(CADSectionShapeFactory, TheLClassifierPlacesTheLongLegAndTheFoot)
{
    const TCaLagonShapeKind classifier;
    struct Case {
        double Sx, Sy;
        const char* Name;
    };
    // Mirrored copies of the L whose long leg is left and foot below.
    for (const Case& c : {Case{1, 1, "L-a形"}, Case{-1, 1, "L-b形"}, Case{-1, -1, "L-c形"}, Case{1, -1, "L-d形"}}) {
        TArrayGPointF mirrored;
        for (const GPointF& p : kL)
            mirrored.push_back({p.X * c.Sx, p.Y * c.Sy});
        // Starting from a wrong name shows that Classify overwrites it.
        std::string name = "x";
        classifier.Classify(mirrored, name);
        EXPECT_EQ(name, c.Name) << c.Sx << " " << c.Sy;
        classifier.Classify(Reversed(mirrored), name);
        EXPECT_EQ(name, c.Name);
    }
    std::string name;
    // An empty outline throws and leaves the name empty.
    EXPECT_THROW(classifier.Classify({}, name), kvld::Exception);
    EXPECT_EQ(name, "");
}

TEST(CADSectionShapeKinds, RectangleBarAndCuboidMeasureTheirSides)
{
    EXPECT_EQ(Params("矩形", kRect), (Lines{"b=400", "h=600"}));
    // The outline now starts along the 600 side. In these cases b is the side nearer to the
    // horizontal, neither the first nor the shorter one: the 10010 by 400 outline above gives
    // b=10010.
    EXPECT_EQ(Params("矩形", {{0, 0}, {0, 600}, {400, 600}, {400, 0}}), (Lines{"b=400", "h=600"}));
    EXPECT_EQ(Params("矩形", Turned(kRect, 30)), (Lines{"b=400", "h=600"}));
    EXPECT_EQ(Params("一字形", {{0, 0}, {0, 600}, {400, 600}, {400, 0}}), (Lines{"b=400", "h=600"}));
    EXPECT_EQ(Params("长方体", {{0, 0}, {500, 0}, {500, 300}, {0, 300}}), (Lines{"a=500", "b=300"}));
    EXPECT_EQ(Params("长方体", {{0, 0}, {500, 0}, {500, 300}, {0, 300}}, true), (Lines{"a=500", "b=300"}));
    // As a pile cap without piles, the rectangle reports the same sides under the names a and b.
    EXPECT_EQ(Params("矩形", kRect, true), (Lines{"a=400", "b=600"}));
    EXPECT_EQ(Params("矩形", {{0, 0}, {0, 600}, {400, 600}, {400, 0}}, true), (Lines{"a=400", "b=600"}));

    // A broken outline keeps the defaults and says why.
    Lines lines;
    // Written out because EXPECT_THROW cannot check the message. The list is filled with defaults
    // before the error is thrown, so it is not empty afterwards.
    try {
        TCaRectangleParam().ComputeParams({{5, 5}}, lines, false, {});
        ADD_FAILURE() << "no error";
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "矩形参数数据异常，匹配失败！");
    }
    EXPECT_EQ(lines, (Lines{"b=100", "h=100"}));
}

TEST(CADSectionShapeKinds, RectangularPileCapsMeasureEdgeDistancesAndSpacings)
{
    const TArrayGPointF cap{{0, 0}, {2000, 0}, {2000, 800}, {0, 800}};
    // Both piles stand 400 above the lower edge and 500 from their nearer short side.
    EXPECT_EQ(Params("矩形", cap, true, {{500, 400}, {1500, 400}}), (Lines{"b=400", "d=500", "e=500"}));
    EXPECT_EQ(Params("矩形", {{2000, 0}, {2000, 800}, {0, 800}, {0, 0}}, true, {{500, 400}, {1500, 400}}),
              (Lines{"b=400", "d=500", "e=500"}));
    // Three or seven piles match no supported arrangement and give no lines at all, unlike piles
    // that merely fit badly.
    EXPECT_TRUE(Params("矩形", cap, true, {{500, 400}, {1500, 400}, {1000, 600}}).empty());
    EXPECT_TRUE(Params("矩形", cap, true, TArrayGPointF(7, GPointF{1, 1})).empty());

    const TArrayGPointF square{{0, 0}, {1600, 0}, {1600, 1600}, {0, 1600}};
    TArrayGPointF four{{400, 400}, {1200, 400}, {400, 1200}, {1200, 1200}};
    EXPECT_EQ(Params("矩形", square, true, four), (Lines{"b=400", "c=400", "d=400", "e=400"}));
    // A fifth pile in the centre changes none of the four values.
    four.push_back({800, 800});
    EXPECT_EQ(Params("矩形", square, true, four), (Lines{"b=400", "c=400", "d=400", "e=400"}));
    // Piles that do not fit the outline keep the defaults.
    EXPECT_EQ(Params("矩形", square, true, {{400, 400}, {1200, 500}, {400, 1300}, {1100, 1200}}),
              (Lines{"b=300", "c=550", "d=300", "e=550"}));

    // The columns of piles are 1000 apart, as e reports; every pile is 500 from its nearest long
    // edge. Starting the outline at another corner must not swap the directions.
    const TArrayGPointF six{{500, 500}, {1500, 500}, {2500, 500}, {500, 1500}, {1500, 1500}, {2500, 1500}};
    EXPECT_EQ(Params("矩形", {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true, six),
              (Lines{"b=500", "c=500", "d=500", "e=1000"}));
    EXPECT_EQ(Params("矩形", {{3000, 0}, {3000, 2000}, {0, 2000}, {0, 0}}, true, six),
              (Lines{"b=500", "c=500", "d=500", "e=1000"}));
}

TEST(CADSectionShapeKinds, ProfilesReadTheEdgesAroundTheirAnchor)
{
    EXPECT_EQ(Params("L-a形", kL), (Lines{"a=200", "b=400", "c=400", "d=200"}));
    EXPECT_EQ(Params("L-b形", Reversed(kL)), (Lines{"a=200", "b=400", "c=400", "d=200"}));
    // Unequal arms separate the four values: the leg is 200 thick, the foot reaches 600 - 200 =
    // 400 beyond it, the leg rises 800 - 300 = 500 above the foot, and the foot is 300 high.
    const TArrayGPointF uneven{{0, 0}, {600, 0}, {600, 300}, {200, 300}, {200, 800}, {0, 800}};
    EXPECT_EQ(Params("L-a形", uneven), (Lines{"a=200", "b=400", "c=500", "d=300"}));

    const TArrayGPointF cross{{400, 0},   {600, 0},   {600, 300}, {1000, 300}, {1000, 500}, {600, 500},
                              {600, 900}, {400, 900}, {400, 500}, {0, 500},    {0, 300},    {400, 300}};
    // Across, 400 + 200 + 400 gives the width of 1000; upwards, 300 + 200 + 400 gives the height
    // of 900.
    EXPECT_EQ(Params("十字形", cross), (Lines{"a=400", "b=200", "c=400", "d=300", "e=200", "f=400"}));
    const TArrayGPointF z{{0, 800}, {600, 800}, {600, 200}, {1000, 200}, {1000, 0}, {400, 0}, {400, 600}, {0, 600}};
    EXPECT_EQ(Params("Z字形", z), (Lines{"a=200", "b=400", "c=200", "d=400", "e=200", "f=400"}));

    // The C values are half thicknesses, 300 / 2 for the foot and 200 / 2 for the leg. Walking the
    // outline the other way changes the sign of jd and swaps the two pairs.
    EXPECT_EQ(Params("L-e形", uneven), (Lines{"jd=90", "C1=150", "C2=150", "C3=100", "C4=100", "L1=450", "L2=700"}));
    EXPECT_EQ(Params("L-e形", Reversed(uneven)),
              (Lines{"jd=-90", "C1=100", "C2=100", "C3=150", "C4=150", "L1=750", "L2=900"}));

    Lines unchanged{"x=1"};
    // The six-point L is no T: the list stays untouched, without defaults or an error, whereas an
    // empty outline throws for the cross.
    TCaTagonParam().ComputeParams(kL, unchanged, false, {});
    EXPECT_EQ(unchanged, (Lines{"x=1"}));
    EXPECT_TRUE(Params("T字形", kL).empty());
    EXPECT_THROW(TCaCrossagonParam().ComputeParams({}, unchanged, false, {}), kvld::Exception);
}

TEST(CADSectionShapeKinds, PolygonsAndTrianglesFindTheirAxisOrParallelSides)
{
    TArrayGPointF hexagon;
    for (int i = 0; i < 6; ++i)
        hexagon.push_back({300 * std::cos(i * std::numbers::pi / 3), 300 * std::sin(i * std::numbers::pi / 3)});
    // In a regular hexagon the side equals the radius, here 300.
    EXPECT_EQ(Params("正六边形", hexagon), (Lines{"a=300"}));
    EXPECT_EQ(Params("正六边形", hexagon, true), (Lines{"a=300"}));

    const TArrayGPointF house{{500, 1300}, {0, 800}, {0, 0}, {1000, 0}, {1000, 800}};
    // This pentagon is measured only as a pile cap; as a plain section it gives no lines.
    EXPECT_TRUE(Params("等腰五边形", house).empty());
    EXPECT_EQ(Params("等腰五边形", house, true), (Lines{"b=500", "c=800", "d=1000", "e=1000"}));

    // The slanted sides are about 999.98 long, so the base of 1000 still stands apart, and the
    // height is 866. With the tip at x = 300 the sides are about 916 and 1114, no two match, and
    // fixed defaults come back.
    EXPECT_EQ(Params("等腰三角形", {{0, 0}, {1000, 0}, {500, 866}}, true), (Lines{"b=1000", "c=866"}));
    EXPECT_EQ(Params("等腰三角形", {{0, 0}, {1000, 0}, {300, 866}}, true), (Lines{"b=800", "c=800"}));

    // The longer of the parallel sides first: it still answers as "c".
    const TArrayGPointF cut{{0, 0}, {3000, 0}, {3000, 1000}, {2000, 2000}, {1000, 2000}, {0, 1000}};
    EXPECT_EQ(Params("等腰六边形", cut, true), (Lines{"a=1000", "b=3000", "c=3000", "d=1000", "e=1000"}));

    const TArrayGPointF right{{1000, 2000}, {2000, 2000}, {3000, 1000}, {3000, 0}, {0, 0}, {0, 1000}};
    EXPECT_EQ(Params("等腰直角六边形", right, true), (Lines{"a=1000", "c=3000", "d=1000", "e=1000"}));
    // With piles, the values follow their positions instead of the sides: the lower row is 500
    // above the base, the single pile 500 below the top, and the rows are 1000 apart.
    EXPECT_EQ(Params("等腰直角六边形", right, true, {{1000, 500}, {2000, 500}, {1500, 1500}}),
              (Lines{"a=500", "b=500", "c=500", "d=1000", "e=500"}));
    // Equally long parallel sides are not measured.
    const TArrayGPointF even{{0, 0}, {1000, 0}, {1500, 500}, {1000, 1000}, {0, 1000}, {-500, 500}};
    // Both parallel sides are 1000, so neither is the longer one and the four values are defaults.
    EXPECT_EQ(Params("等腰直角六边形", even, true), (Lines{"a=400", "c=800", "d=460", "e=230"}));
}

} // namespace
