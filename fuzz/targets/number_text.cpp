// Number texts as stored files and formulas hold them: strict parses, the
// stored float spellings, and the general form reading back to itself.
#include "FuzzTarget.h"

#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

using namespace kvld;

namespace {

// Texts are compared, not doubles: the value may lose digits in the first writing, but writing
// what was read back must give the same text again.
void CheckFloat(double Value, int Precision)
{
    const std::string text = FloatToStr(Value);
    double back = 0;
    if (!TryXmlStrToFloat(text, back))
        fuzz::Finding("FloatToStr writes a text that does not read back", text);
    if (FloatToStr(back) != text)
        fuzz::Finding("FloatToStr of the read-back value differs", text);
    (void)FloatToStrG(Value, Precision);
    // The bound lies just below 2^63, about 9.223e18, so the rounded value fits a signed 64-bit
    // integer; infinities and NaN are kept out.
    if (std::isfinite(Value) && std::fabs(Value) < 9.2e18) {
        (void)Round(Value);
        (void)Trunc(Value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view text = fuzz::AsText(Data, Size);
    // Gives 1 to 20, for example 6 for a first byte of 45; empty input has no byte to read and
    // takes 15.
    const int precision = Size == 0 ? 15 : 1 + Data[0] % 20;
    double value = 0;
    if (TryStrToFloat(text, value))
        CheckFloat(value, precision);
    // Runs for every input, also when the strict parse refused the text, and outside any try
    // block, so an exception here counts as a failure.
    CheckFloat(XmlStrToFloat(text), precision);
    std::int32_t i32 = 0;
    if (TryStrToInt(text, i32) && StrToInt(IntToStr(i32)) != i32)
        fuzz::Finding("an integer does not read back");
    std::int64_t i64 = 0;
    if (TryStrToInt64(text, i64)) {
        std::int64_t back = 0;
        if (!TryStrToInt64(IntToStr(i64), back) || back != i64)
            fuzz::Finding("a 64-bit integer does not read back");
    }
    std::uint32_t u32 = 0;
    (void)TryStrToUInt32(text, u32);
    (void)StrToIntDef(text, -1);
    // The throwing parse may refuse a text with EConvertError only.
    try {
        (void)StrToFloat(text);
    } catch (const EConvertError&) {
    }
    return 0;
}
