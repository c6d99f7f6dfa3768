/*
 * Holds the words of a split text in order and measures and compares UTF-8 texts as if they were
 * UTF-16. Copying goes through Add, which numbers the words afresh from 0. CompareUtf16 reads both
 * texts one code point at a time and compares keys, without converting either text.
 */
#include "BusiModel/CadTables/unWordsDataList.h"

#include <cstdint>

void TWordsDataList::Add(std::string_view Words, bool IsDefineWords)
{
    FItems.push_back({GetCount(), std::string(Words), IsDefineWords});
}

const TWordsData* TWordsDataList::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? &FItems[static_cast<std::size_t>(Index)] : nullptr;
}

void TWordsDataList::Assign(const TWordsDataList& Source)
{
    // Clearing first would empty the source when a list is assigned to itself.
    if (&Source == this)
        return;
    Clear();
    for (const TWordsData& w : Source.FItems)
        Add(w.Words, w.IsDefineWords);
}

void TWordsDataList::AssignStrings(const std::vector<std::string>& Strings)
{
    Clear();
    for (const std::string& s : Strings)
        Add(s, false);
}

std::string TWordsDataList::JoinedText() const
{
    std::string text;
    for (const TWordsData& w : FItems)
        text += w.Words;
    return text;
}

int kvld::Utf16Length(std::string_view Text)
{
    int length = 0;
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes count nothing, and a four-byte character counts as its two
        // surrogates: characters of 1, 3 and 4 bytes give 1 + 1 + 2 = 4.
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

namespace {

// The code point at Pos, Pos moved past it; a byte that starts no valid
// sequence stands for itself.
char32_t NextCodePoint(std::string_view Text, std::size_t& Pos)
{
    const auto lead = static_cast<unsigned char>(Text[Pos++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask strips the length bits of the lead byte; with two bytes to follow it is 0x0F.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && Pos < Text.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(Text[Pos++]) & 0x3F);
    return cp;
}

// A key that orders code points as their UTF-16 code units order: characters
// beyond the basic plane sort by their surrogates, below U+E000.
std::uint64_t Utf16Key(char32_t Cp)
{
    if (Cp < 0x10000)
        return static_cast<std::uint64_t>(Cp) << 16;
    const char32_t v = Cp - 0x10000;
    // U+10000 gets the key 0xD800DC00, below 0xE0000000 for U+E000, although its code point is
    // higher.
    return (static_cast<std::uint64_t>(0xD800 + (v >> 10)) << 16) | (0xDC00 + (v & 0x3FF));
}

} // namespace

int kvld::CompareUtf16(std::string_view A, std::string_view B)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < A.size() && j < B.size()) {
        const std::uint64_t a = Utf16Key(NextCodePoint(A, i));
        const std::uint64_t b = Utf16Key(NextCodePoint(B, j));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // One text begins the other here, and the shorter sorts first.
    if (i < A.size())
        return 1;
    return j < B.size() ? -1 : 0;
}
