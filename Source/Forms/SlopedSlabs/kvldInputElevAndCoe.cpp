/*
 * Decides whether the typed base elevation and slope coefficient are acceptable, and which
 * characters may be typed at all. btnOkClick checks the elevation first and stops at the first
 * refusal, leaving the edit to return to in FFocus. On success it replaces the coefficient text
 * with its plain number.
 */
#include "Forms/SlopedSlabs/kvldInputElevAndCoe.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

constexpr double kLowestElevation = -250;
constexpr double kHighestElevation = 500;
constexpr double kCoefficientBound = 10;

} // namespace

bool TInputElevAndCoe::ParseCoefficient(std::string_view Text, double& Value)
{
    // A "/" wins over a ":", so "1:2/4" splits at the slash and fails because "1:2" is no number.
    // "1:2" alone gives 1 / 2 = 0.5.
    std::size_t split = Text.find('/');
    if (split == std::string_view::npos)
        split = Text.find(':');
    if (split == std::string_view::npos)
        return TryStrToFloat(Text, Value);
    double rise = 0, run = 0;
    if (!TryStrToFloat(Text.substr(0, split), rise) || !TryStrToFloat(Text.substr(split + 1), run) || run == 0)
        return false;
    Value = rise / run;
    return true;
}

bool TInputElevAndCoe::btnOkClick()
{
    FFocus = TField::None;
    double elevation = 0;
    if (!TryStrToFloat(Elevation, elevation) || elevation < kLowestElevation || elevation > kHighestElevation) {
        ShowInformation("标高值不正确，请输入[-250,500]之间的实数！");
        FFocus = TField::Elevation;
        return false;
    }
    // An empty coefficient counts as 0, whereas an empty elevation gets no such default.
    if (Coefficient.empty())
        Coefficient = "0";
    double coefficient = 0;
    if (!ParseCoefficient(Coefficient, coefficient) || coefficient < -kCoefficientBound ||
        coefficient > kCoefficientBound) {
        ShowInformation("请输入[-10,10]之间的实数！\n输入模式：1：X、1/Y、X.Y，X、Y为数字");
        FFocus = TField::Coefficient;
        return false;
    }
    Coefficient = FloatToStr(coefficient);
    return true;
}

bool TInputElevAndCoe::AcceptsElevationKey(char32_t Key)
{
    // Key 8 is the backspace character, which must pass for the edit to allow corrections.
    return Key == 8 || Key == '*' || Key == '+' || Key == '-' || Key == '.' || Key == '/' || (Key >= '0' && Key <= '9');
}

bool TInputElevAndCoe::AcceptsCoefficientKey(char32_t Key) { return Key == ':' || AcceptsElevationKey(Key); }

} // namespace kvld
