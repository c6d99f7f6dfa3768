/*
 * Makes and checks the stored form of a password. MakePasswordDigest draws a salt, writes it as
 * hex and hashes that text with the password; PasswordMatches cuts the salt out of the stored
 * text, repeats the hash and compares the results. IsPasswordDigest decides between that path and
 * plain comparison, so the layout it tests must stay in step with what MakePasswordDigest builds.
 */
#include "Library/Cipher/kvldPasswordDigest.h"

#include "Platform/Core/kvldErrors.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdint>
#include <sys/random.h>

namespace kvld {

namespace {

constexpr std::string_view kPrefix = "SHA256$";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kSaltHex = 2 * kSaltBytes;
constexpr std::size_t kDigestHex = 2 * SHA256_DIGEST_SIZE;

// High half of the byte first: 0xA3 becomes "a3".
std::string ToHex(const std::uint8_t* Bytes, std::size_t Count)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * Count);
    for (std::size_t i = 0; i < Count; ++i) {
        text += kDigits[Bytes[i] >> 4];
        text += kDigits[Bytes[i] & 0x0F];
    }
    return text;
}

// Capitals are refused because ToHex writes small letters and digests are compared as text.
bool IsLowerHex(std::string_view Text)
{
    for (char c : Text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The digest of the salt text followed by the password.
std::string Digest(std::string_view SaltHex, std::string_view Password)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    // The 32 hex characters are hashed, not the 16 raw bytes; making and checking must both pass
    // the text.
    sha256_update(&ctx, SaltHex.size(), reinterpret_cast<const std::uint8_t*>(SaltHex.data()));
    sha256_update(&ctx, Password.size(), reinterpret_cast<const std::uint8_t*>(Password.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&ctx, digest.size(), digest.data());
    return ToHex(digest.data(), digest.size());
}

// Compares without stopping at the first difference.
bool SameBytes(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    // Gathers every differing bit, so the loop runs through the whole text wherever the difference
    // lies.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < A.size(); ++i)
        diff |= static_cast<unsigned char>(A[i] ^ B[i]);
    return diff == 0;
}

} // namespace

std::string MakePasswordDigest(std::string_view Password)
{
    if (Password.empty())
        return {};
    std::array<std::uint8_t, kSaltBytes> salt{};
    // A short read counts as failure too, so a partly filled salt is not used.
    if (::getrandom(salt.data(), salt.size(), 0) != static_cast<ssize_t>(salt.size()))
        throw Exception("无法生成密码摘要");
    const std::string saltHex = ToHex(salt.data(), salt.size());
    return std::string(kPrefix) + saltHex + "$" + Digest(saltHex, Password);
}

bool IsPasswordDigest(std::string_view Stored)
{
    // The length must be 7 + 32 + 1 + 64 = 104. Testing it first keeps the indexing and cuts below
    // in range.
    if (Stored.size() != kPrefix.size() + kSaltHex + 1 + kDigestHex || Stored.substr(0, kPrefix.size()) != kPrefix)
        return false;
    const std::string_view rest = Stored.substr(kPrefix.size());
    return rest[kSaltHex] == '$' && IsLowerHex(rest.substr(0, kSaltHex)) && IsLowerHex(rest.substr(kSaltHex + 1));
}

bool PasswordMatches(std::string_view Stored, std::string_view Password)
{
    if (!IsPasswordDigest(Stored))
        return SameBytes(Stored, Password);
    const std::string_view rest = Stored.substr(kPrefix.size());
    return SameBytes(rest.substr(kSaltHex + 1), Digest(rest.substr(0, kSaltHex), Password));
}

} // namespace kvld
