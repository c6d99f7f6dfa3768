#include "Platform/Core/kvldVersion.h"

#include <gtest/gtest.h>

TEST(CompareVersion, NumericPerField)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"1.00.0006", "1.00.0012", -1}, {"1.00.0012", "1.00.0012", 0}, {"1.00.0015", "1.00.0011", 1},
        {"1.2", "1.10", -1}, {"1.00", "1.00.0000", 0}, {"1.00", "1.00.0001", -1}, {"2", "1.99.9999", 1},
        {"1.00.0006a", "1.00.0006", 1}, {"", "0", 0}, {"1.00.99999999999999999999", "1.00.100000000000000000000", -1},
    };
    for (const auto& c : cases) {
        const int r = kvld::CompareVersion(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        const int back = kvld::CompareVersion(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}
