#pragma once
// UTF-16 texts of outside libraries, converted at the call boundary. Bytes that
// are no valid UTF-8, and unpaired surrogates, become U+FFFD.
#include <string>
#include <string_view>

namespace kvld {

std::u16string Utf8ToUtf16(std::string_view Text);
std::string Utf16ToUtf8(std::u16string_view Text);

} // namespace kvld
