/*
 * Checks the transform matrices in three ways: the elementary ones on a small outline, a composed
 * one that leads back to the starting place, and determinant, cofactors and inverse on numbers
 * worked by hand. Apply maps a whole outline, and ExpectNear compares outlines point by point
 * within a tolerance, since most results carry rounding.
 */
#include "BusiModel/Geometry/unCaTransforms.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "GeometerTestSupport.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

std::vector<GPointF> Apply(const TCaTransforms& T, const std::vector<GPointF>& Points)
{
    std::vector<GPointF> out;
    for (const GPointF& p : Points)
        out.push_back(T.Apply(p));
    return out;
}

void ExpectNear(const std::vector<GPointF>& Actual, const std::vector<GPointF>& Expected)
{
    // A size mismatch ends this helper here, before the loop could index past the shorter list;
    // the calling test goes on.
    ASSERT_EQ(Actual.size(), Expected.size());
    for (std::size_t i = 0; i < Actual.size(); ++i)
        EXPECT_TRUE(PointNear(Actual[i], Expected[i])) << "at " << i;
}

} // namespace

TEST(Transforms, ElementaryTransformsOfASmallOutline)
{
    const std::vector<GPointF> l{{0, 0}, {2, 0}, {2, 1}};
    ExpectNear(Apply(TCaTransforms(), l), l);
    ExpectNear(Apply(TCaTransforms::Translation(3, -1), l), {{3, -1}, {5, -1}, {5, 0}});
    // Counter-clockwise about (1, 0); exact thanks to the snapped sine and cosine.
    EXPECT_EQ(Apply(TCaTransforms::Rotation(1, 0, std::numbers::pi / 2), l),
              (std::vector<GPointF>{{1, -1}, {1, 1}, {0, 1}}));
    // Y becomes 2 * 2 - y, so (2, 1) goes to (2, 3).
    ExpectNear(Apply(TCaTransforms::MirrorAboutHorizontalLine(2), l), {{0, 4}, {2, 4}, {2, 3}});
    // X becomes 2 * (-1) - x, so 2 goes to -4.
    ExpectNear(Apply(TCaTransforms::MirrorAboutVerticalLine(-1), l), {{-2, 0}, {-4, 0}, {-4, 1}});

    // The matrices agree with the point list's own moves.
    auto list = kvld::MakeObject<TCaPointList>();
    for (const GPointF& p : l)
        list->AddXY(nullptr, p.X, p.Y);
    // The offset is zero, which leaves a pure turn about (5, 5) to compare with the matrix.
    list->RotateAndOffset(5, 5, 0.3, 0, 0);
    ExpectNear(Apply(TCaTransforms::Rotation(5, 5, 0.3), l),
               {list->GetPoint(0)->GetGPointF(), list->GetPoint(1)->GetGPointF(), list->GetPoint(2)->GetGPointF()});
}

TEST(Transforms, ComposedMatrixTakesTheMovedOutlineBackToWhereItWasPlaced)
{
    const std::vector<GPointF> placed{{0, 0}, {4, 0}, {4, 3}};
    std::vector<GPointF> current = placed;
    TCaTransforms stored;
    const TCaTransforms steps[] = {TCaTransforms::Translation(10, 5), TCaTransforms::Rotation(10, 5, 0.7),
                                   TCaTransforms::MirrorAboutVerticalLine(2), TCaTransforms::Rotation(0, 0, 0),
                                   TCaTransforms::MirrorAboutHorizontalLine(-3)};
    for (const TCaTransforms& step : steps) {
        current = Apply(step, current);
        // Compose builds up the way back, not the way forward: after the first step, stored takes
        // (10, 5) to (0, 0). The steps must be composed in the order they are applied, as the
        // inverse of the latest one has to act first.
        stored.Compose(step);
    }
    ExpectNear(Apply(stored, current), placed);

    // A singular matrix contributes the identity.
    const TCaTransforms before = stored;
    // Scaling X by 0 flattens the outline and cannot be undone, so stored must stay as it was.
    stored.Compose(TCaTransforms::Scaling(0, 1));
    ExpectNear(Apply(stored, current), Apply(before, current));
    // After Reset the matrix is the identity, so the current outline counts as its own starting
    // place.
    stored.Reset();
    ExpectNear(Apply(stored, current), current);
}

TEST(Transforms, DeterminantAndCofactors)
{
    TCaTransforms m;
    const double v[9] = {2, -1, 0, 1, 3, 2, 0, 5, -4};
    // The values are given row by row: i = 5 goes to row 1, column 2.
    for (int i = 0; i < 9; ++i)
        m.Set(i / 3, i % 3, v[i]);
    EXPECT_EQ(m.Determinant(), -48); // 2(-12 - 10) + 1(-4 - 0)
    // The signs alternate: (0, 0) is 3 * (-4) - 2 * 5 = -22, while (0, 1) is -(1 * (-4) - 2 * 0) =
    // 4.
    EXPECT_EQ(m.Cofactor(0, 0), -22);
    EXPECT_EQ(m.Cofactor(0, 1), 4);
    EXPECT_EQ(m.Cofactor(1, 0), -4);
    EXPECT_EQ(m.Cofactor(2, 1), -4);
    // A row or column outside 0..2 gives 0 instead of reading past the matrix.
    EXPECT_EQ(m.Cofactor(3, 0), 0);
    EXPECT_EQ(m.Cofactor(0, -1), 0);
    // The determinant is -48, so the inverse exists; dividing by it rounds, hence the tolerance.
    const TCaTransforms identity = m * m.Inverse();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(identity.Get(r, c), r == c ? 1 : 0, 1e-12);
}
