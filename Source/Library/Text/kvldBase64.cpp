#include "Library/Text/kvldBase64.h"

#include <nettle/base64.h>

#include <cstdint>

namespace kvld {

namespace {

int Sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// nettle's decoder skips white space and accepts unpadded input; the cipher
// texts we store never have either, so anything else is a damaged text.
bool IsStrictBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return false;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const std::string_view body = text.substr(0, text.size() - padding);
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
