#include "Library/Text/kvldBase64.h"

#include <nettle/base64.h>

#include <cstdint>

namespace kvld {

namespace {

int Sextet(char C)
{
    if (C >= 'A' && C <= 'Z')
        return C - 'A';
    if (C >= 'a' && C <= 'z')
        return C - 'a' + 26;
    if (C >= '0' && C <= '9')
        return C - '0' + 52;
    if (C == '+')
        return 62;
    if (C == '/')
        return 63;
    return -1;
}

// nettle's decoder skips white space and accepts unpadded input; the cipher
// texts we store never have either, so anything else is a damaged text.
bool IsStrictBase64(std::string_view Text)
{
    if (Text.size() % 4 != 0)
        return false;
    std::size_t padding = 0;
    while (padding < 2 && padding < Text.size() && Text[Text.size() - 1 - padding] == '=')
        ++padding;
    const std::string_view body = Text.substr(0, Text.size() - padding);
    for (char c : body)
        if (Sextet(c) < 0)
            return false;
    if (padding == 0)
        return true;
    // The bits of the last character that fall past the data must be zero.
    const int last = Sextet(body.back());
    return padding == 2 ? (last & 0x0F) == 0 : (last & 0x03) == 0;
}

} // namespace

std::string Base64Encode(std::string_view Data)
{
    std::string out(BASE64_ENCODE_RAW_LENGTH(Data.size()), '\0');
    base64_encode_raw(out.data(), Data.size(), reinterpret_cast<const std::uint8_t*>(Data.data()));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view Text)
{
    if (!IsStrictBase64(Text))
        return std::nullopt;
    std::string out(BASE64_DECODE_LENGTH(Text.size()), '\0');
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, reinterpret_cast<std::uint8_t*>(out.data()), Text.size(), Text.data())
        || !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    return out;
}

} // namespace kvld
