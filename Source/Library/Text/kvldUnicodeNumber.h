#pragma once
// Whether a code point is a number character: the general categories decimal
// digit (Nd), letter number (Nl) and other number (No).
namespace kvld {

bool IsUnicodeNumber(char32_t C);

} // namespace kvld
