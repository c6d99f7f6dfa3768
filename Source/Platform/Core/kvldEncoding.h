#pragma once
// Text encodings at the file boundary. The model holds UTF-8; the system's
// 8-bit texts (settings files, text tables, CAD texts, ZIP names) are GBK on disk.
// They are read as GB18030, which contains GBK and GB2312, and written as GBK.
#include <cstddef>
#include <string>
#include <string_view>

namespace kvld {

// GBK (read as GB18030) to UTF-8. The single byte 0x80 is the euro sign, as GBK
// writes it; any other byte that starts no valid character becomes U+FFFD, so
// damaged files still load.
std::string GbkToUtf8(std::string_view Bytes);

// UTF-8 to GBK. A character GBK cannot hold, and a byte that is no valid UTF-8,
// becomes "?", the platform's default character.
std::string Utf8ToGbk(std::string_view Text);

// Bytes of the GBK form of the text (Utf8ToGbk(text).size()).
std::size_t GbkLength(std::string_view Text);

// The longest leading part of the text whose GBK form fits maxBytes, cut between
// characters: byte limits the system states in its code page are measured here.
std::string_view CutToGbkBytes(std::string_view Text, std::size_t MaxBytes);

} // namespace kvld
