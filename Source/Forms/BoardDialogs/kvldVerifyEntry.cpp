/*
 * Converts a segment between its two end points and the values a user can type: distances with
 * direction switches, or an angle and a length. FillFromPoints goes from points to fields, and
 * ComputeEndPoint goes back, reading only the fields of the current page. Scales multiply on the
 * way in and divide on the way out, so neither may be zero.
 */
#include "Forms/BoardDialogs/kvldVerifyEntry.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/BoardDialogs/kvldScaleDialog.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace kvld {

namespace {

constexpr std::int8_t kShownDigit = -5;

double Rounded(double Value) { return RoundToDigit(Value, kShownDigit); }

// The expression's value; 0 when it does not evaluate.
double ExpressionValue(std::string_view Text)
{
    double value = 0;
    return EvaluateScaleText(Text, value) ? value : 0;
}

std::string ValueLabel(std::string_view Text) { return FloatToStr(Rounded(ExpressionValue(Text))); }

double ToRadians(double Degrees) { return Degrees / 180 * std::numbers::pi; }

} // namespace

std::string FormatAngle(double Degrees)
{
    // Whole hundredths, so that no locale decides the decimal point.
    const long long hundredths = Round(Degrees * 100);
    const long long whole = std::llabs(hundredths) / 100;
    const long long fraction = std::llabs(hundredths) % 100;
    // The sign comes from the rounded hundredths, because the whole part of -0.5 is 0 and would
    // lose it: -50 gives "-0.50".
    return (hundredths < 0 ? "-" : "") + IntToStr(whole) + (fraction < 10 ? ".0" : ".") + IntToStr(fraction);
}

double TVerifyEntry::DirectionAngle(const TPoint& Start, const TPoint& End)
{
    const double dx = End.X - Start.X;
    const double dy = End.Y - Start.Y;
    // A vertical segment has no slope to divide by; coinciding points also land here and give 90.
    if (dx == 0)
        return End.Y <= Start.Y ? 90 : 270;
    const double degrees = std::atan(-dy / dx) * 180 / std::numbers::pi;
    // atan covers only -90 to 90 degrees, so the quadrant is restored here: an offset of (-1, -1)
    // gives -45, then 135, and (1, 1) gives -45, then 315.
    if (dx < 0)
        return degrees + 180;
    return dy <= 0 ? degrees : degrees + 360;
}

void TVerifyEntry::FillFromPoints()
{
    const double sx = FEndPoint.X * FScaleX - FStartPoint.X * FScaleX;
    const double sy = FEndPoint.Y * FScaleY - FStartPoint.Y * FScaleY;
    FVerifyRight = sx > 0;
    FVerifyDown = sy > 0;
    FAngleText = FormatAngle(DirectionAngle(FStartPoint, FEndPoint));
    FLength = std::hypot(sx, sy);
    edtXVerifyChange(FloatToStr(Rounded(std::abs(sx))));
    edtYVerifyChange(FloatToStr(Rounded(std::abs(sy))));
}

void TVerifyEntry::edtXVerifyChange(std::string_view Text)
{
    FXText = Text;
    FXLabel = ValueLabel(Text);
}

void TVerifyEntry::edtYVerifyChange(std::string_view Text)
{
    FYText = Text;
    FYLabel = ValueLabel(Text);
}

bool TVerifyEntry::ExpressionKeyPress(char32_t Key) { return TScaleDialog::edtNumKeyPress(Key); }

void TVerifyEntry::actOKExecute()
{
    ComputeEndPoint();
    TCaDrawSetting& setting = GetDrawSetting();
    setting.VerifyMiddlePoint = !FDontAskAgain;
    setting.SaveSysDef();
}

void TVerifyEntry::ComputeEndPoint()
{
    if (FPage == TPage::Angle) {
        // Text that is not a number counts as angle 0. The sine is subtracted below because Y
        // grows downwards.
        const double angle = ToRadians(StrToFloatDef(TrimText(FAngleText), 0));
        FEndPoint = {FStartPoint.X + std::cos(angle) * FLength / FScaleX,
                     FStartPoint.Y - std::sin(angle) * FLength / FScaleY};
    } else {
        // With start X 100, text "50" and scale 2, the end X is 125 to the right or 75 to the
        // left. An expression that does not evaluate leaves its coordinate at the start.
        const double h = ExpressionValue(FXText) / FScaleX;
        const double v = ExpressionValue(FYText) / FScaleY;
        FEndPoint = {FVerifyRight ? FStartPoint.X + h : FStartPoint.X - h,
                     FVerifyDown ? FStartPoint.Y + v : FStartPoint.Y - v};
    }
}

} // namespace kvld
