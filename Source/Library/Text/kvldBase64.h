#pragma once
// Base64 (MIME64) with the standard alphabet and "=" padding. Decoding is strict:
// no line breaks or spaces, the length a multiple of four, padding only at the
// end, and no stray bits in the last character.
#include <optional>
#include <string>
#include <string_view>

namespace kvld {

std::string Base64Encode(std::string_view Data);
// The decoded bytes, or nothing when Text is no strict Base64.
std::optional<std::string> Base64Decode(std::string_view Text);

} // namespace kvld
