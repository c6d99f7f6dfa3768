#include "Platform/Core/PageMemory/kvldPageDelta.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <bit>
#include <cstring>

namespace kvld {

namespace {

// 64-bit words over page bytes that hold objects of any type.
using TWord = std::uint64_t __attribute__((may_alias));
constexpr std::size_t kWords = kPageSize / sizeof(TWord);
static_assert(kWords <= 0xFFFF);

// Record head: unchanged words to skip, then changed words that follow it.
struct TRun {
    std::uint16_t Skip;
    std::uint16_t Changed;
};

void PutRun(unsigned char* out, TRun run) noexcept { std::memcpy(out, &run, sizeof run); }

TRun GetRun(const unsigned char* in) noexcept
{
    TRun run;
    std::memcpy(&run, in, sizeof run);
    return run;
}

constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) noexcept
{
    // Each step is a bijection of the lane, so two pages that differ in one word
    // always end in different lanes.
    return std::rotl((lane ^ word) * kPrime, 29);
}

std::uint64_t Finalize(std::uint64_t h) noexcept
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

} // namespace

std::uint64_t PageDigest(const void* page) noexcept
{
    // Eight independent lanes, so that the multiplications overlap.
    constexpr std::size_t kLanes = 8;
    const auto* w = static_cast<const TWord*>(page);
    std::uint64_t lane[kLanes] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < kWords; i += kLanes)
        for (std::size_t k = 0; k < kLanes; ++k)
            lane[k] = Mix(lane[k], w[i + k]);
    std::uint64_t h = 0;
    for (std::size_t k = 0; k < kLanes; ++k)
        h ^= std::rotl(lane[k], static_cast<int>(8 * k));
    return Finalize(h);
}

std::size_t EncodePageDelta(const void* before, const void* after, unsigned char* out) noexcept
{
    const auto* x = static_cast<const TWord*>(before);
    const auto* y = static_cast<const TWord*>(after);
    std::size_t length = 0;
    std::size_t i = 0;
    while (i < kWords) {
        const std::size_t runStart = i;
        while (i < kWords && x[i] == y[i])
            ++i;
        if (i == kWords)
            break; // unchanged words at the end need no record
        const std::size_t changedStart = i;
        unsigned char* head = out + length;
        length += sizeof(TRun);
        for (; i < kWords && x[i] != y[i]; ++i) {
            const std::uint64_t word = x[i] ^ y[i];
            std::memcpy(out + length, &word, sizeof word);
            length += sizeof word;
        }
        PutRun(head, {static_cast<std::uint16_t>(changedStart - runStart), static_cast<std::uint16_t>(i - changedStart)});
    }
    return length;
}

bool CheckPageDelta(std::span<const unsigned char> delta) noexcept
{
    std::size_t at = 0, words = 0;
    while (at < delta.size()) {
        if (delta.size() - at < sizeof(TRun))
            return false;
        const TRun run = GetRun(delta.data() + at);
        at += sizeof(TRun);
        words += std::size_t{run.Skip} + run.Changed;
        if (run.Changed == 0 || words > kWords || delta.size() - at < std::size_t{run.Changed} * sizeof(TWord))
            return false;
        at += std::size_t{run.Changed} * sizeof(TWord);
    }
    return true;
}

void ApplyPageDelta(std::span<const unsigned char> delta, void* page) noexcept
{
    auto* w = static_cast<TWord*>(page);
    std::size_t at = 0, word = 0;
    while (at < delta.size()) {
        const TRun run = GetRun(delta.data() + at);
        at += sizeof(TRun);
        word += run.Skip;
        for (std::size_t k = 0; k < run.Changed; ++k, ++word, at += sizeof(std::uint64_t)) {
            std::uint64_t change;
            std::memcpy(&change, delta.data() + at, sizeof change);
            w[word] ^= change;
        }
    }
}

} // namespace kvld
