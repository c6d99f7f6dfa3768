#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

std::string UpperCase(std::string_view Text)
{
    std::string out(Text);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

std::string LowerCase(std::string_view Text)
{
    std::string out(Text);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

bool SameText(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && CompareText(A, B) == 0;
}

int CompareText(std::string_view A, std::string_view B)
{
    const auto n = std::min(A.size(), B.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(AsciiUpper(A[i]));
        const auto cb = static_cast<unsigned char>(AsciiUpper(B[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

int CompareStr(std::string_view A, std::string_view B)
{
    const int c = A.compare(B);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool StartsText(std::string_view Prefix, std::string_view Text)
{
    return Text.size() >= Prefix.size() && SameText(Prefix, Text.substr(0, Prefix.size()));
}

} // namespace kvld
