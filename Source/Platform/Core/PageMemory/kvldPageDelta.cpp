/*
 * Compares two pages in one pass that marks changed words in a bitmap and can digest both pages,
 * then walks the bitmap to write records of skip count, changed count and XOR words.
 * CheckPageDelta tests such bytes for shape and range; ApplyPageDelta relies on that and tests
 * nothing itself. As XOR undoes itself, one delta leads from before to after and back.
 */
#include "Platform/Core/PageMemory/kvldPageDelta.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <bit>
#include <cstring>

namespace kvld {

namespace {

// 64-bit words over page bytes that hold objects of any type.
using TWord = std::uint64_t __attribute__((may_alias));
constexpr std::size_t kWords = kPageSize / sizeof(TWord);
// Both counts of a record go up to 512 and must fit 16 bits.
static_assert(kWords <= 0xFFFF);

// Record head: unchanged words to skip, then changed words that follow it.
struct TRun {
    std::uint16_t FSkip;
    std::uint16_t FChanged;
};

// Copied bytewise, since a head can follow at any multiple of 4 and the buffer promises no
// alignment.
void PutRun(unsigned char* Out, TRun Run) noexcept { std::memcpy(Out, &Run, sizeof Run); }

TRun GetRun(const unsigned char* In) noexcept
{
    TRun run;
    std::memcpy(&run, In, sizeof run);
    return run;
}

// Must stay odd: only then is the multiplication in Mix reversible modulo 2^64.
constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t Lane, std::uint64_t First, std::uint64_t Second) noexcept
{
    // Two words per multiplication. Each step is a bijection of the lane and of
    // either word, so two pages that differ in one word always end in different
    // lanes.
    return std::rotl(((Lane ^ First) * kPrime) ^ Second, 29);
}

// Shifts with XOR and odd factors are reversible, so different inputs keep different results.
std::uint64_t Finalize(std::uint64_t H) noexcept
{
    H ^= H >> 33;
    H *= 0xFF51AFD7ED558CCDull;
    H ^= H >> 33;
    H *= 0xC4CEB9FE1A85EC53ull;
    return H ^ (H >> 33);
}

} // namespace

namespace {

constexpr std::size_t kLanes = 8; // independent lanes, so that the multiplications overlap

// One differing lane always changes the XOR; differences in several lanes could cancel out, so
// equal digests don't prove equal pages.
std::uint64_t Combine(const std::uint64_t (&Lane)[kLanes]) noexcept
{
    std::uint64_t h = 0;
    for (std::size_t k = 0; k < kLanes; ++k)
        h ^= std::rotl(Lane[k], static_cast<int>(8 * k));
    return Finalize(h);
}

} // namespace

std::uint64_t PageDigest(const void* Page) noexcept
{
    const auto* w = static_cast<const TWord*>(Page);
    // EncodePageDelta must start its lanes with these same values, or its digests would no longer
    // match this function's.
    std::uint64_t lane[kLanes] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < kWords; i += 2 * kLanes)
        for (std::size_t k = 0; k < kLanes; ++k)
            lane[k] = Mix(lane[k], w[i + k], w[i + kLanes + k]);
    return Combine(lane);
}

std::size_t EncodePageDelta(const void* Before, const void* After, unsigned char* Out, TPageDigests* Digests) noexcept
{
    const auto* x = static_cast<const TWord*>(Before);
    const auto* y = static_cast<const TWord*>(After);
    // One pass over both pages: the digests and which words changed.
    std::uint64_t changed[kWords / 64] = {};
    std::uint64_t laneBefore[kLanes] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::uint64_t laneAfter[kLanes] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < kWords; i += 2 * kLanes) {
        std::uint64_t bits = 0;
        for (std::size_t k = 0; k < kLanes; ++k) {
            const std::uint64_t a = x[i + k], b = y[i + k];
            const std::uint64_t c = x[i + kLanes + k], d = y[i + kLanes + k];
            laneBefore[k] = Mix(laneBefore[k], a, c);
            laneAfter[k] = Mix(laneAfter[k], b, d);
            // Bit k stands for word i + k, bit 8 + k for word i + 8 + k: with i = 16 and k = 3,
            // words 19 and 27.
            bits |= (std::uint64_t{a != b} << k) | (std::uint64_t{c != d} << (kLanes + k));
        }
        // As i is a multiple of 16, the 16 bits never straddle two bitmap entries.
        changed[i / 64] |= bits << (i % 64);
    }
    if (Digests)
        *Digests = {Combine(laneBefore), Combine(laneAfter)};
    // Then the records, visiting only the changed words.
    std::size_t length = 0;
    std::size_t i = 0;
    auto nextChanged = [&](std::size_t From) {
        for (std::size_t block = From / 64; block < kWords / 64; ++block) {
            std::uint64_t bits = changed[block];
            // Drops the bits below From in its own block; From = 512 skips the loop and yields
            // kWords.
            if (block == From / 64)
                bits &= ~std::uint64_t{0} << (From % 64);
            if (bits)
                return block * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        }
        return kWords;
    };
    auto isChanged = [&](std::size_t Word) { return (changed[Word / 64] >> (Word % 64)) & 1; };
    // With words 3, 4 and 10 changed, the records are {3, 2} plus 16 bytes and {5, 1} plus 8
    // bytes, 32 in all. The longest result is a fully changed page, 4 + 4096 bytes.
    while (true) {
        const std::size_t changedStart = nextChanged(i);
        if (changedStart == kWords)
            break; // unchanged words at the end need no record
        // Space is left for the head, whose changed count is known only after the run.
        unsigned char* head = Out + length;
        length += sizeof(TRun);
        std::size_t end = changedStart;
        for (; end < kWords && isChanged(end); ++end) {
            const std::uint64_t word = x[end] ^ y[end];
            std::memcpy(Out + length, &word, sizeof word);
            length += sizeof word;
        }
        PutRun(head, {static_cast<std::uint16_t>(changedStart - i), static_cast<std::uint16_t>(end - changedStart)});
        i = end;
    }
    return length;
}

bool CheckPageDelta(std::span<const unsigned char> Delta) noexcept
{
    std::size_t at = 0, words = 0;
    while (at < Delta.size()) {
        if (Delta.size() - at < sizeof(TRun))
            return false;
        const TRun run = GetRun(Delta.data() + at);
        at += sizeof(TRun);
        words += std::size_t{run.FSkip} + run.FChanged;
        // The running sum of skipped and changed words keeps ApplyPageDelta inside the page. An
        // empty delta passes and changes nothing.
        if (run.FChanged == 0 || words > kWords || Delta.size() - at < std::size_t{run.FChanged} * sizeof(TWord))
            return false;
        at += std::size_t{run.FChanged} * sizeof(TWord);
    }
    return true;
}

// Page must be aligned for 8-byte words.
void ApplyPageDelta(std::span<const unsigned char> Delta, void* Page) noexcept
{
    auto* w = static_cast<TWord*>(Page);
    std::size_t at = 0, word = 0;
    while (at < Delta.size()) {
        const TRun run = GetRun(Delta.data() + at);
        at += sizeof(TRun);
        word += run.FSkip;
        for (std::size_t k = 0; k < run.FChanged; ++k, ++word, at += sizeof(std::uint64_t)) {
            std::uint64_t change;
            std::memcpy(&change, Delta.data() + at, sizeof change);
            w[word] ^= change;
        }
    }
}

} // namespace kvld
