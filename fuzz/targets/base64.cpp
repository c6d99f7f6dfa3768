// Base64 texts (cipher texts, the main file's payload): strict decoding, and the
// two decoders agree with each other and with the encoder.
#include "FuzzTarget.h"

#include "Library/Text/kvldBase64.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldErrors.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view text = fuzz::AsText(Data, Size);
    const auto decoded = Base64Decode(text);
    if (decoded && Base64Encode(*decoded) != text)
        fuzz::Finding("a strict Base64 text does not encode back to itself");
    const auto back = Base64Decode(Base64Encode(text));
    if (!back || *back != text)
        fuzz::Finding("encoded bytes do not decode back");
    try {
        const std::string mime = Mime64ToStr(text);
        if (!decoded || mime != *decoded)
            fuzz::Finding("Mime64ToStr and Base64Decode disagree");
    } catch (const EConvertError&) {
        if (decoded)
            fuzz::Finding("Mime64ToStr refuses what Base64Decode reads");
    }
    return 0;
}
