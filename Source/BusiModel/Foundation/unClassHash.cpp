/*
 * Turns a name into the number that picks its chain, and gives the object table its clearing and
 * on-demand buckets. NameHashOf decodes the UTF-8 name one character at a time and mixes in UTF-16
 * units; the table takes the result modulo its bucket count.
 */
#include "BusiModel/Foundation/unClassHash.h"

#include "Platform/Core/kvldUtf8Char.h"

KVLD_DEFINE_CLASS(TClassHash, kvld::TNameHashBase<const kvld::TClassInfo*>, nullptr, {})
KVLD_DEFINE_CLASS(TObjectHash, kvld::TNameHashBase<TObject*>, nullptr, {})

namespace kvld {

namespace {

// The code point of the UTF-8 character of Size bytes at Text; a byte that
// starts no well-formed character stands for U+FFFD.
std::uint32_t CodePoint(std::string_view Text, std::size_t Size)
{
    const auto b = [&](std::size_t I) { return static_cast<std::uint32_t>(static_cast<unsigned char>(Text[I])); };
    switch (Size) {
    case 1: return b(0) < 0x80 ? b(0) : 0xFFFD;
    case 2: return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3: return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default: return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

} // namespace

std::uint32_t NameHashOf(std::string_view Name)
{
    std::uint32_t h = 0;
    // For "AB" h is 65, then 260 xor 66 = 326, which falls into bucket 6 of 64.
    const auto mix = [&h](std::uint32_t Unit) { h = ((h << 2) | (h >> 30)) ^ Unit; };
    for (std::size_t i = 0; i < Name.size();) {
        const std::size_t size = Utf8CharSize(Name, i);
        const std::uint32_t cp = CodePoint(Name.substr(i, size), size);
        if (cp > 0xFFFF) { // a surrogate pair in UTF-16
            // U+1F600 gives the units 0xD83D and 0xDE00.
            mix(0xD800 + ((cp - 0x10000) >> 10));
            mix(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            mix(cp);
        }
        i += size;
    }
    return h;
}

} // namespace kvld

void TObjectHash::Clear()
{
    // Values are emptied first, so DisposeItem, called by the inherited Clear, meets no object.
    for (TLink& chain : FBuckets)
        for (TEntry* entry = chain.get(); entry; entry = entry->FNext.get())
            entry->FValue = nullptr;
    inherited::Clear();
}

void TObjectHash::PrepareBuckets()
{
    // Only an empty table is sized: a new count would change the bucket of entries already filed.
    if (FBuckets.empty())
        FBuckets.resize(kDefaultBucketCount);
}
