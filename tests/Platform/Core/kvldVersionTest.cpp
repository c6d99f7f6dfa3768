#include "Platform/Core/kvldVersion.h"

#include <gtest/gtest.h>

TEST(CompareVersion, CharacterByCharacter)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"1.00.0006", "1.00.0012", -1}, {"1.00.0012", "1.00.0012", 0}, {"1.00.0015", "1.00.0011", 1},
        {"1.00.0006", "1.00.0007", -1}, {"1.00", "1.00.0000", -1}, {"", "0", -1},
    };
    for (const auto& c : cases) {
        const int r = kvld::CompareVersion(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}
