#pragma once
// Bytes as the hexadecimal digits of an SQL blob literal (x'...'), for the
// build tools that write the scripts of the system databases.
#include <string>
#include <string_view>

namespace kvld {

inline std::string SqlHex(std::string_view Bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(Bytes.size() * 2);
    for (const unsigned char c : Bytes) {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

} // namespace kvld
