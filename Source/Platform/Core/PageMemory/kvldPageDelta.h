#pragma once
// The change of one undo page between two states, kept as the XOR of before and
// after in a zero-run form: runs of unchanged 8-byte words cost a 4-byte record,
// changed words their own bytes. Encoding, checking and applying all cost what
// changed, not the page size. A digest of a page tells whether it holds the state
// a delta was made against.
#include <cstddef>
#include <cstdint>
#include <span>

namespace kvld {

// Bytes an encoded delta may take at most.
inline constexpr std::size_t kMaxPageDelta = 4096 + 1024;

// A 64-bit digest of the 4096 bytes at `page`; a change of one word always
// changes it.
std::uint64_t PageDigest(const void* Page) noexcept;

struct TPageDigests {
    std::uint64_t FBefore;
    std::uint64_t FAfter;
};

// Writes the XOR of `before` and `after` (4096 bytes each) to `out` (room for
// kMaxPageDelta bytes) and answers its length; 0 when the pages are equal. With
// `digests` the PageDigest of both pages comes from the same pass.
std::size_t EncodePageDelta(const void* Before, const void* After, unsigned char* Out,
                            TPageDigests* Digests = nullptr) noexcept;

// True when `delta` is a whole encoded delta of one page.
bool CheckPageDelta(std::span<const unsigned char> Delta) noexcept;

// XORs a checked delta into the 4096 bytes at `page`.
void ApplyPageDelta(std::span<const unsigned char> Delta, void* Page) noexcept;

} // namespace kvld
