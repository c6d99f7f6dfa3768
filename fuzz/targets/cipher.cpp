// The settings cipher: the key on the first line, then a cipher text to
// decipher; any text enciphers and deciphers back.
#include "FuzzTarget.h"

#include "Library/Cipher/EnCryption.h"
#include "Platform/Core/kvldErrors.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = fuzz::AsText(Data, Size);
    const std::string_view key = fuzz::TakeFirstLine(text);
    TEnCryption cipher;
    cipher.InitKey(key, "TCipher_1DES");
    try {
        (void)cipher.DecryptString(text);
    } catch (const EConvertError&) {
    }
    if (cipher.DecryptString(cipher.EncryptString(text)) != text)
        fuzz::Finding("an enciphered text does not decipher back");
    return 0;
}
