#include "BusiModel/Cad/kvldCadLineIntersections.h"

#include <gtest/gtest.h>

using namespace kvld::cad;

namespace {
TCadEntity LineOn(int Layer, TCadPoint From, TCadPoint To)
{
    TCadEntity e;
    e.Kind = TCadEntityKind::Line;
    e.Layer = Layer;
    e.Points = {From, To};
    return e;
}

const auto kEvery = [](std::size_t) { return true; };
} // namespace

TEST(CadLineIntersections, LinesCrossOnlyWithinTheirLayerAndNotWhenParallel)
{
    TCadDocument d;
    d.Layers = {{"A"}, {"B"}};
    d.Entities.push_back(LineOn(0, {0, 0}, {100, 0}));
    // The infinite lines cross even where the drawn segments stop short.
    d.Entities.push_back(LineOn(0, {30, 20}, {30, 80}));
    d.Entities.push_back(LineOn(0, {0, 10}, {100, 10}));  // parallel to the first
    d.Entities.push_back(LineOn(1, {60, -50}, {60, 50}));  // another layer
    const auto crossings = LayerLineIntersections(d, kEvery);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0], (TCadPoint{30, 0}));
    EXPECT_EQ(crossings[1], (TCadPoint{30, 10}));
    // Lines left out by the caller (hidden, outside the work area) pair with nothing.
    EXPECT_TRUE(LayerLineIntersections(d, [](std::size_t Index) { return Index != 1; }).empty());
}

TEST(CadLineIntersections, ALayerOfAThousandLinesOrMoreGivesNone)
{
    // Every line runs through the origin, so each pair crosses once there.
    struct TCase {
        std::size_t Lines;
        std::size_t Crossings;
    };
    for (const TCase c : {TCase{999, 999 * 998 / 2}, TCase{1000, 0}, TCase{1001, 0}, TCase{1500, 0}}) {
        TCadDocument d;
        d.Layers = {{"A"}, {"B"}};
        for (std::size_t i = 0; i < c.Lines; ++i)
            d.Entities.push_back(LineOn(0, {0, 0}, {1000, static_cast<double>(i + 1)}));
        // A small layer beside the full one still gives its crossing.
        d.Entities.push_back(LineOn(1, {0, 5}, {10, 5}));
        d.Entities.push_back(LineOn(1, {5, 0}, {5, 10}));
        const auto crossings = LayerLineIntersections(d, kEvery);
        EXPECT_EQ(crossings.size(), c.Crossings + 1) << c.Lines;
        EXPECT_EQ(crossings.back(), (TCadPoint{5, 5})) << c.Lines;
    }
}
