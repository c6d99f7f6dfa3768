#include "Library/Cipher/EnCryption.h"

#include "Library/Text/kvldBase64.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldSettings.h"

#include <algorithm>

#include <nettle/cfb.h>
#include <nettle/des.h>
#include <nettle/sha2.h>

namespace {

constexpr std::string_view kDesAlgorithm = "TCipher_1DES";

const kvld::TPropInfo kEnCryptionProps[] = {
    kvld::Prop<&TEnCryption::GetKey, &TEnCryption::SetKey>("key"),
    kvld::Prop<&TEnCryption::GetContext, &TEnCryption::SetContext>("Context"),
};

void DesBlock(const void* Ctx, std::size_t Length, std::uint8_t* Dst, const std::uint8_t* Src)
{
    des_encrypt(static_cast<const des_ctx*>(Ctx), Length, Dst, Src);
}

} // namespace

KVLD_DEFINE_CLASS(TEnCryption, TObject, nullptr, kEnCryptionProps)

// The DES key schedule and the initial vector; both follow from the key text.
// CFB mode keeps the cipher text as long as the plain text, so an empty text
// stays empty and no padding has to be told apart from data.
struct TEnCryption::TManager {
    des_ctx FCipher{};
    std::array<std::uint8_t, DES_BLOCK_SIZE> FIV{};
    bool FKeyed = false;

    void SetKey(std::string_view Key)
    {
        // Hashing turns a key text of any length into the 8 key bytes and the IV.
        std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
        sha256_ctx hash;
        sha256_init(&hash);
        sha256_update(&hash, Key.size(), reinterpret_cast<const std::uint8_t*>(Key.data()));
        sha256_digest(&hash, digest.size(), digest.data());
        // A weak key (1 in 2^52) still gives a working, if weak, schedule.
        des_set_key(&FCipher, digest.data());
        std::copy_n(digest.begin() + DES_KEY_SIZE, FIV.size(), FIV.begin());
        FKeyed = true;
    }

    std::string Run(std::string_view Input, bool Encrypt) const
    {
        if (!FKeyed)
            throw kvld::Exception("Cipher is not initialized.");
        std::string out(Input.size(), '\0');
        auto iv = FIV;
        auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
        const auto* src = reinterpret_cast<const std::uint8_t*>(Input.data());
        if (Encrypt)
            cfb_encrypt(&FCipher, &DesBlock, DES_BLOCK_SIZE, iv.data(), Input.size(), dst, src);
        else
            cfb_decrypt(&FCipher, &DesBlock, DES_BLOCK_SIZE, iv.data(), Input.size(), dst, src);
        return out;
    }
};

TEnCryption::TEnCryption(TObject*) : FManager(std::make_unique<TManager>()) {}

TEnCryption::~TEnCryption() = default;

void TEnCryption::InitKey(std::string_view Key, std::string_view AlgorithmName)
{
    if (!kvld::SameText(AlgorithmName, kDesAlgorithm))
        throw kvld::Exception("Cipher class \"" + std::string(AlgorithmName) + "\" is not registered.");
    FManager->SetKey(Key);
}

std::string TEnCryption::EncryptString(std::string_view Plain) const
{
    return kvld::Base64Encode(FManager->Run(Plain, true));
}

std::string TEnCryption::DecryptString(std::string_view Cipher) const
{
    const auto bytes = kvld::Base64Decode(Cipher);
    if (!bytes)
        throw kvld::EConvertError("Input can not be convert to MIME64 Format.");
    return FManager->Run(*bytes, false);
}

namespace kvld {

TEnCryption& SettingsCipher() { return ContextCore().Part<TEnCryption>(); }

void StartSettingsCipher(TContextCore& Context)
{
    Context.AddPart<TEnCryption>().InitKey(SettingValue(kSettingsCipherKeySetting), kDesAlgorithm);
}

} // namespace kvld
