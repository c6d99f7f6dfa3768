// The THEDATA payload of an enciphered and compressed main file.
#include "FuzzTarget.h"

#include "BusiModel/Project/unCaDocument.h"
#include "Platform/Core/kvldErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    try {
        (void)kvld::DecodeMainFilePayload(kvld::fuzz::AsText(Data, Size));
    } catch (const kvld::EReadError&) {
    }
    return 0;
}
