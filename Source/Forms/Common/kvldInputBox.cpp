#include "Forms/Common/kvldInputBox.h"

#include "Platform/Core/kvldNumText.h"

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

} // namespace

bool TInputBox::KeyPress(char32_t Key) const
{
    return FKind != ikFileName || Key > 0x7F || kFileNameForbidden.find(static_cast<char>(Key)) == std::string_view::npos;
}

std::string TInputBox::Check(std::string_view Text, double& Value) const
{
    const std::string text = Trimmed(Text);
    if (FKind == ikText) {
        Value = 0;
        return {};
    }
    if (text.empty())
        return "输入不能为空！";
    if (FMaxLength > 0 && CharacterCount(Text) > FMaxLength)
        return "您输入的字符过长，请不要输入超过" + std::to_string(FMaxLength) + "个字符！";
    if (FKind == ikFileName) {
        if (text.find_first_of(kFileNameForbidden) != std::string::npos)
            return "输入不能包含以下字符：\\ / : * ? < > | \"";
        Value = 0;
        return {};
    }
    double number = 0;
    const bool parsed = TryStrToFloat(text, number);
    if (FKind == ikWhole || FKind == ikPositiveWhole) {
        const bool open = FKind == ikPositiveWhole;
        if (!parsed || number != std::floor(number) || (open ? number <= 0 : number < 0) || number > FMaximum)
            return std::string(open ? "请输入(0，" : "请输入[0，") + FloatToStr(FMaximum) + "]之间的整数。";
    } else if (!parsed) {
        return "请输入数字。";
    } else if (FKind == ikPositive) {
        if (number <= 0 || number > FMaximum)
            return "请输入(0，" + FloatToStr(FMaximum) + "]之间的数。";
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
