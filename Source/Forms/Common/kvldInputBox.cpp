#include "Forms/Common/kvldInputBox.h"

#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldUtf16.h"

#include <cmath>

namespace kvld {

namespace {

// Characters, not bytes: the prompt counts what the user sees.
int CharacterCount(std::string_view Text)
{
    int count = 0;
    for (unsigned char c : Text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string Trimmed(std::string_view Text)
{
    const auto first = Text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = Text.find_last_not_of(" \t");
    return std::string(Text.substr(first, last - first + 1));
}

std::string Utf8Of(char32_t Key)
{
    std::u16string units;
    if (Key < 0x10000) {
        units += static_cast<char16_t>(Key);
    } else {
        const char32_t offset = Key - 0x10000;
        units += static_cast<char16_t>(0xD800 + (offset >> 10));
        units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    }
    return Utf16ToUtf8(units);
}

} // namespace

bool TInputBox::KeyPress(char32_t Key) const
{
    constexpr std::u32string_view kFileNameKeys = U"!\"#$%&*./:<=>?@[\\]^`|";
    constexpr std::u32string_view kControlKeys = U"\x03\b\r\x18\x1a";
    switch (FKind) {
    case ikFileName:
        if (Key < 256 && kFileNameKeys.find(Key) != std::u32string_view::npos)
            return false;
        break;
    case ikDigits:
    case ikBounded:
    case ikPositive:
    case ikWhole:
    case ikPositiveWhole: {
        const bool point = FKind == ikBounded || FKind == ikPositive;
        if (!((Key >= U'0' && Key <= U'9') || (point && Key == U'.') || kControlKeys.find(Key) != std::u32string_view::npos))
            return false;
        break;
    }
    default:
        break;
    }
    // UTF-8 is self-synchronising: a character's bytes match only that character.
    return FExcludedChars.find(Utf8Of(Key)) == std::string::npos;
}

std::string TInputBox::Check(std::string_view Text, double& Value) const
{
    const std::string text = Trimmed(Text);
    Value = 0;
    if (text.empty())
        return "输入不能为空！";
    if (CharacterCount(Text) > FMaxLength)
        return "您输入的字符过长，请不要输入超过" + std::to_string(FMaxLength) + "个字符！";
    if (FKind == ikText || FKind == ikDigits)
        return {};
    if (FKind == ikFileName) {
        if (text.find_first_of(kFileNameForbidden) == std::string::npos)
            return {};
        std::string warning(kFileNameWarning);
        warning += '\n';
        for (const char c : kFileNameForbidden) {
            warning += c;
            warning += ' ';
        }
        warning.pop_back();
        return warning;
    }
    double number = 0;
    const bool parsed = TryStrToFloat(text, number);
    if (FKind == ikWhole || FKind == ikPositiveWhole) {
        const bool open = FKind == ikPositiveWhole;
        if (!parsed || number != std::floor(number) || (open ? number <= 0 : number < 0) || number > FMaximum)
            return std::string(open ? "请输入(0，" : "请输入[0，") + FloatToStr(FMaximum) + "]之间的整数。";
    } else if (FKind == ikPositive) {
        if (!parsed || number <= 0 || number > FMaximum)
            return "请输入(0，" + FloatToStr(FMaximum) + "]之间的数。";
    } else if (!parsed) {
        return "请输入数字。";
    } else {
        if (number > FMaximum)
            return "请输入小于" + FloatToStr(FMaximum) + "的数。";
        if (number < FMinimum)
            return "请输入大于" + FloatToStr(FMinimum) + "的数。";
    }
    Value = number;
    return {};
}

} // namespace kvld
