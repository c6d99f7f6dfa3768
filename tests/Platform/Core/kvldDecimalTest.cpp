/*
 * Checks that a product is rounded up as if its factors were the short decimals they are written
 * as, so that binary error does not lift a whole result to the next number.
 */
#include "Platform/Core/kvldDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kvld::RoundUpProduct;

TEST(RoundUpProduct, ExactDecimalProducts)
{
    ASSERT_EQ(std::ceil(50 * 1.1), 56); // what plain doubles give
    // Up means towards positive infinity: -2.5 gives -2, and the tiny product 1e-50 still gives 1.
    const struct {
        double FA, FB, FUp;
    } cases[] = {
        {50, 1.1, 55}, {30, 1.1, 33}, {20, 1.15, 23}, {30, 1.15, 35}, {1.2, 35, 42}, {35, 1.4, 49},
        {55, 1, 55}, {0.1, 0.2, 1}, {3, 1.0 / 3.0, 1}, {0, 1.1, 0}, {-50, 1.1, -55}, {-2.5, 1, -2},
        {-0.5, 1, 0}, {1e20, 1.1, 1.1e20}, {1e-30, 1e-20, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundUpProduct(c.FA, c.FB), c.FUp) << c.FA << " x " << c.FB;
    EXPECT_EQ(RoundUpProduct({30, 1.1, 1.15}), 38); // 37.95
    // Rounding happens once, at the end: rounding up after each factor would go 44, 51, 62.
    EXPECT_EQ(RoundUpProduct({40, 1.1, 1.15, 1.2}), 61); // 60.72
    EXPECT_EQ(RoundUpProduct({}), 1);
    EXPECT_TRUE(std::isnan(RoundUpProduct(std::nan(""), 2)));
    EXPECT_EQ(RoundUpProduct(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}
