#include "BusiModel/Foundation/unCaIDGenerator.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <cerrno>
#include <sys/random.h>

KVLD_DEFINE_CLASS(TCaIDGenerator, TCaUndoRedoObject, kvld::NewModelObject<TCaIDGenerator>, {})

std::uint32_t TCaIDGenerator::NextID()
{
    if (FCounter >= Limit)
        return 0;
    return ++FCounter;
}

void TCaIDGenerator::LoadFromString(std::string_view Text)
{
    std::uint32_t value = 0;
    if (!kvld::TryStrToUInt32(Text, value)) {
        FCounter = 0;
        throw kvld::EConvertError("TRdIDGenerator LoadFromString Type Error: Not A Integer.");
    }
    FCounter = value;
}

std::string TCaIDGenerator::SaveToString() const { return std::to_string(FCounter); }

std::string NewGUIDString()
{
    // A random (version 4) GUID from the system's random source.
    std::array<unsigned char, 16> bytes{};
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t n = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        filled += static_cast<std::size_t>(n);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text + '}';
}
