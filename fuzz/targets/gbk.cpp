// The code page boundary: GBK bytes (read as GB18030) to UTF-8 and back, GBK
// lengths and cuts of UTF-8 texts.
#include "FuzzTarget.h"

#include "Platform/Core/kvldEncoding.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view bytes = fuzz::AsText(Data, Size);
    const std::string text = GbkToUtf8(bytes);
    const std::string gbk = Utf8ToGbk(text);
    if (GbkLength(text) != gbk.size())
        fuzz::Finding("GbkLength differs from the size of the GBK form");
    // Texts that arrive as UTF-8 (damaged or not) take the same routines.
    if (GbkLength(bytes) != Utf8ToGbk(bytes).size())
        fuzz::Finding("GbkLength differs from the size of the GBK form of raw bytes");
    const std::size_t limit = Size == 0 ? 0 : Data[0];
    for (const std::string_view source : {std::string_view(text), bytes}) {
        const std::string_view cut = CutToGbkBytes(source, limit);
        if (!source.starts_with(cut))
            fuzz::Finding("CutToGbkBytes answers no leading part");
        if (GbkLength(cut) > limit)
            fuzz::Finding("CutToGbkBytes answers more bytes than allowed");
    }
    return 0;
}
