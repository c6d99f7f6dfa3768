#include "Forms/Sheets/kvldCadCoordText.h"

#include "Platform/Core/kvldNumText.h"

#include <charconv>
#include <cmath>

namespace kvld {

std::string CadCoordText(double Value)
{
    if (std::fabs(Value) >= 10000000.0) {
        // Locale-free, as "%.7e" spells it in the C locale.
        char text[40];
        const auto result = std::to_chars(text, text + sizeof text, Value, std::chars_format::scientific, 7);
        return std::string(text, result.ptr);
    }
    return FloatToStrG(Value, 7);
}

std::string CadScreenPosText(int X, int Y) { return "X:" + std::to_string(X) + "  Y:" + std::to_string(Y); }

std::string CadDrawingPosText(double X, double Y, double Z)
{
    return "X:" + CadCoordText(X) + "  Y:" + CadCoordText(Y) + "  Z:" + CadCoordText(Z);
}

} // namespace kvld
