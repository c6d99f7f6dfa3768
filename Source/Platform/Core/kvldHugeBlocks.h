#pragma once
// Large blocks of memory that the system may back with huge pages: filling a
// fresh block of 2 MB then costs one page fault instead of 512. For memory
// that is taken in bulk and never protected page by page (the undo pages are
// not: each of their 4096-byte pages is protected on its own).
#include <cstddef>

namespace kvld {

inline constexpr std::size_t kHugeBlockSize = std::size_t{2} << 20;

// A block of Bytes (a multiple of kHugeBlockSize) aligned to kHugeBlockSize,
// zero-filled, pages taken on first touch; nullptr when the system has no
// room for it.
void* MapHugeBlock(std::size_t Bytes) noexcept;
// Gives back a block MapHugeBlock answered for the same Bytes.
void UnmapHugeBlock(void* Block, std::size_t Bytes) noexcept;

} // namespace kvld
