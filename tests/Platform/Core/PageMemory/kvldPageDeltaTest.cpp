#include "Platform/Core/PageMemory/kvldPageDelta.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kvld {
namespace {

struct TPage {
    alignas(16) unsigned char Bytes[kPageSize] = {};
};

// Encoding the change and applying it to the page before gives the page after;
// applying it again gives the page before (XOR).
TEST(PageDelta, RoundTripsAndCostsWhatChanged)
{
    struct TCase {
        const char* Name;
        std::vector<std::size_t> Changed; // byte offsets
        std::size_t MaxLength;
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
        SCOPED_TRACE(c.Name);
        TPage before, after;
        for (std::size_t i = 0; i < kPageSize; ++i)
            before.Bytes[i] = after.Bytes[i] = static_cast<unsigned char>(i * 7);
        for (auto offset : c.Changed)
            after.Bytes[offset] ^= 0x5A;
        unsigned char delta[kMaxPageDelta];
        TPageDigests digests{};
        const auto length = EncodePageDelta(before.Bytes, after.Bytes, delta, &digests);
        EXPECT_LE(length, c.MaxLength);
        EXPECT_EQ(digests.FBefore, PageDigest(before.Bytes));
        EXPECT_EQ(digests.FAfter, PageDigest(after.Bytes));
        const std::span<const unsigned char> encoded(delta, length);
        ASSERT_TRUE(CheckPageDelta(encoded));
        EXPECT_EQ(PageDigest(before.Bytes) == PageDigest(after.Bytes), c.Changed.empty());
        TPage page = before;
        ApplyPageDelta(encoded, page.Bytes);
        EXPECT_EQ(std::memcmp(page.Bytes, after.Bytes, kPageSize), 0);
        ApplyPageDelta(encoded, page.Bytes);
        EXPECT_EQ(std::memcmp(page.Bytes, before.Bytes, kPageSize), 0);
    }
}

TEST(PageDelta, DamagedDeltasAreRefused)
{
    TPage before, after;
    after.Bytes[8] = 1;
    after.Bytes[4000] = 2;
    unsigned char delta[kMaxPageDelta];
    const auto length = EncodePageDelta(before.Bytes, after.Bytes, delta);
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
