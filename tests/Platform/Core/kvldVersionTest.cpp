#include "Platform/Core/kvldVersion.h"

#include <gtest/gtest.h>

TEST(CompareVersion, CharacterByCharacter)
{
    const struct {
        const char* FA;
        const char* FB;
        int FSign;
    } cases[] = {
        {"1.00.0006", "1.00.0012", -1}, {"1.00.0012", "1.00.0012", 0}, {"1.00.0015", "1.00.0011", 1},
        {"1.00.0006", "1.00.0007", -1}, {"1.00", "1.00.0000", -1}, {"", "0", -1},
    };
    for (const auto& c : cases) {
        const int r = kvld::CompareVersion(c.FA, c.FB);
        EXPECT_EQ((r > 0) - (r < 0), c.FSign) << c.FA << " vs " << c.FB;
    }
}
