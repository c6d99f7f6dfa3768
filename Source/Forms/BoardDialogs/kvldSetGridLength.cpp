/*
 * Turns either a scale denominator or a typed precision into a matching pair of texts, one unit of
 * precision standing for ten of the denominator. The change handlers keep the raw edit text, and
 * the exit handlers report a zero or write the pair. OK checks that the edit of the chosen mode
 * parses and sets the result; it does not compute the pair.
 */
#include "Forms/BoardDialogs/kvldSetGridLength.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

namespace kvld {

namespace {

constexpr double kPrecisionPerDenominator = 0.1;
constexpr double kDenominatorPerPrecision = 10;
constexpr double kDefaultPrecision = 10;

} // namespace

double GridPrecisionValue(std::string_view Text) { return StrToFloatDef(Text, kDefaultPrecision); }

void TSetGridLength::Setup(std::string_view UnitText)
{
    FScaleText.clear();
    FPrecisionText.clear();
    FUnitText = UnitText;
    FScaleMode = true;
    FResult = TResult::None;
}

void TSetGridLength::SetFromDenominator(double Denominator)
{
    FPrecisionText = FloatToStr(Denominator * kPrecisionPerDenominator);
    FScaleText = "1:" + FloatToStr(Denominator);
}

void TSetGridLength::edt1Change(std::string_view Text)
{
    FScaleEdit = Text;
    std::int32_t denominator = 0;
    if (!TryStrToInt(Text, denominator))
        return;
    // A typed 50 gives "1:50" and precision 5 at once. Zero changes nothing here and is reported
    // on leaving the edit.
    if (denominator > 0) {
        SetFromDenominator(denominator);
        FPreview = FPrecisionText;
    } else if (denominator < 0) {
        ShowInformation("请输入正数！");
    }
}

void TSetGridLength::edt1Exit()
{
    std::int32_t denominator = 0;
    // In precision mode, leaving this edit must not replace the texts with ones derived from the
    // scale.
    if (!FScaleMode || !TryStrToInt(FScaleEdit, denominator))
        return;
    if (denominator == 0)
        return ShowInformation("精度不能为0！");
    SetFromDenominator(denominator);
}

void TSetGridLength::edt2Change(std::string_view Text)
{
    FPrecisionEdit = Text;
    double precision = 0;
    if (TryStrToFloat(Text, precision) && precision < 0)
        ShowInformation("请输入正数！");
}

void TSetGridLength::edt2Exit()
{
    double precision = 0;
    if (!TryStrToFloat(FPrecisionEdit, precision))
        return;
    if (precision == 0)
        return ShowInformation("精度不能为0！");
    // A precision of 2.5 becomes the scale 1:25.
    FScaleText = "1:" + FloatToStr(precision * kDenominatorPerPrecision);
    FPrecisionText = FloatToStr(precision);
}

void TSetGridLength::btnOKClick()
{
    std::int32_t denominator = 0;
    double precision = 0;
    if (FScaleMode && !TryStrToInt(FScaleEdit, denominator))
        return ShowInformation("请输入整数！");
    if (!FScaleMode && !TryStrToFloat(FPrecisionEdit, precision))
        return ShowInformation("请输入数字！");
    FResult = TResult::Ok;
}

} // namespace kvld
