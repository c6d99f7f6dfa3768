#include "Platform/Core/PageMemory/kvldPageDelta.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kvld {
namespace {

struct TPage {
    alignas(16) unsigned char FBytes[kPageSize] = {};
};

// Encoding the change and applying it to the page before gives the page after;
// applying it again gives the page before (XOR).
TEST(PageDelta, RoundTripsAndCostsWhatChanged)
{
    struct TCase {
        const char* FName;
        std::vector<std::size_t> FChanged; // byte offsets
        std::size_t FMaxLength;
    };
    std::vector<std::size_t> every;
    for (std::size_t i = 0; i < kPageSize; ++i)
        every.push_back(i);
    std::vector<std::size_t> alternate;
    for (std::size_t i = 0; i < kPageSize; i += 16)
        alternate.push_back(i);
    const TCase cases[] = {
        {"nothing", {}, 0},
        {"first byte", {0}, 12},
        {"last byte", {kPageSize - 1}, 12},
        {"two words apart", {100, 2000}, 24},
        {"every byte", every, 4 + kPageSize},
        {"every other word", alternate, kMaxPageDelta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FName);
        TPage before, after;
        for (std::size_t i = 0; i < kPageSize; ++i)
            before.FBytes[i] = after.FBytes[i] = static_cast<unsigned char>(i * 7);
        for (auto offset : c.FChanged)
            after.FBytes[offset] ^= 0x5A;
        unsigned char delta[kMaxPageDelta];
        TPageDigests digests{};
        const auto length = EncodePageDelta(before.FBytes, after.FBytes, delta, &digests);
        EXPECT_LE(length, c.FMaxLength);
        EXPECT_EQ(digests.FBefore, PageDigest(before.FBytes));
        EXPECT_EQ(digests.FAfter, PageDigest(after.FBytes));
        const std::span<const unsigned char> encoded(delta, length);
        ASSERT_TRUE(CheckPageDelta(encoded));
        EXPECT_EQ(PageDigest(before.FBytes) == PageDigest(after.FBytes), c.FChanged.empty());
        TPage page = before;
        ApplyPageDelta(encoded, page.FBytes);
        EXPECT_EQ(std::memcmp(page.FBytes, after.FBytes, kPageSize), 0);
        ApplyPageDelta(encoded, page.FBytes);
        EXPECT_EQ(std::memcmp(page.FBytes, before.FBytes, kPageSize), 0);
    }
}

TEST(PageDelta, DamagedDeltasAreRefused)
{
    TPage before, after;
    after.FBytes[8] = 1;
    after.FBytes[4000] = 2;
    unsigned char delta[kMaxPageDelta];
    const auto length = EncodePageDelta(before.FBytes, after.FBytes, delta);
    ASSERT_TRUE(CheckPageDelta({delta, length}));
    EXPECT_FALSE(CheckPageDelta({delta, length - 1})) << "cut short";
    EXPECT_FALSE(CheckPageDelta({delta, 3})) << "a part of a record head";
    unsigned char beyond[kMaxPageDelta];
    std::memcpy(beyond, delta, length);
    beyond[0] = 0xFF; // skips past the end of the page
    beyond[1] = 0xFF;
    EXPECT_FALSE(CheckPageDelta({beyond, length}));
    const unsigned char noChange[] = {1, 0, 0, 0};
    EXPECT_FALSE(CheckPageDelta(noChange)) << "a record without changed words";
}

} // namespace
} // namespace kvld
