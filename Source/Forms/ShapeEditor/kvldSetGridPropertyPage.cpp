/*
 * Holds the four grid values as text from loading to reading back, so half-typed input can stay in
 * a field until it is saved. Saving checks the trimmed texts in field order and stops at the first
 * error; reading converts a text only when its value is asked for.
 */
#include "Forms/ShapeEditor/kvldSetGridPropertyPage.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

namespace kvld {

namespace {

constexpr int kMaxLength = 5000;

struct TFieldTexts {
    const char* Empty;
    const char* Zero;
    // Lengths have a limit; spacings have none.
    const char* TooLong;
};

// Indexed by TField, so the rows must keep the order of that enum; a null TooLong also selects the
// stricter spacing check.
constexpr TFieldTexts kTexts[] = {
    {"水平方向总长不能为空！", "水平方向总长不能为0！", "水平方向总长不能超过5000！"},
    {"水平方向间距不能为空！", "水平方向间距不能为0！", nullptr},
    {"垂直方向总长不能为空！", "垂直方向总长不能为0！", "垂直方向总长不能超过5000！"},
    {"垂直方向间距不能为空！", "垂直方向间距不能为0！", nullptr},
};

// The message of the field's first failed check, nullptr when it passes.
const char* FieldError(std::string_view Text, const TFieldTexts& Texts)
{
    const std::string_view trimmed = TrimText(Text);
    if (trimmed.empty())
        return Texts.Empty;
    std::int32_t value = 0;
    const bool integer = TryStrToInt(trimmed, value);
    // A spacing that does not parse gets the zero message too, so "abc" is refused like "0".
    if (!Texts.TooLong)
        return !integer || value == 0 ? Texts.Zero : nullptr;
    // A length that is no integer passes here; the editor then takes its default.
    if (integer && value == 0)
        return Texts.Zero;
    // The limit itself is allowed: 5000 passes and 5001 is refused.
    if (integer && value > kMaxLength)
        return Texts.TooLong;
    return nullptr;
}

} // namespace

void TSetGridPropertyPage::SetValues(int HorizontalLengthValue, int HorizontalSpacingValue, int VerticalLengthValue,
                                     int VerticalSpacingValue)
{
    FTexts = {IntToStr(HorizontalLengthValue), IntToStr(HorizontalSpacingValue), IntToStr(VerticalLengthValue),
              IntToStr(VerticalSpacingValue)};
}

bool TSetGridPropertyPage::EditKeyPress(char32_t Key)
{
    return (Key >= U'0' && Key <= U'9') || Key == 3 || Key == 8 || Key == 13 || Key == 24 || Key == 26;
}

int TSetGridPropertyPage::btnSaveClick() const
{
    for (int field = HorizontalLength; field <= VerticalSpacing; ++field)
        if (const char* message = FieldError(FTexts[field], kTexts[field])) {
            ShowInformation(message);
            return field;
        }
    return -1;
}

int TSetGridPropertyPage::GetValue(TField Field, int Fallback) const
{
    // Fallback also serves a length that passed the save check without being an integer: "12a"
    // with Fallback 1000 gives 1000.
    return StrToIntDef(TrimText(FTexts[Field]), Fallback);
}

} // namespace kvld
