#include "BusiModel/Statistics/unCaIndicatorConst.h"

#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldUtf8Char.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kInputErrorTexts[] = {
    "不能为空！", "不能包含特殊符号，请重新输入！", "请输入整数！", "请输入正确的数字！", "您输入的字符过长，请重新输入！",
    "只能为 1 ！",
};
constexpr std::string_view kDefaultInputErrorText = "输入有误！";

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view Text)
{
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t size = kvld::Utf8CharSize(Text, i);
        characters.push_back(Text.substr(i, size));
        i += size;
    }
    return characters;
}

bool IsDigit(std::string_view Character) { return Character.size() == 1 && Character[0] >= '0' && Character[0] <= '9'; }

void Trim(std::string& Text) { Text = std::string(TrimText(Text)); }

} // namespace

void AppendInputErrorText(int Index, std::string& Text)
{
    if (Index >= 0 && Index < static_cast<int>(std::size(kInputErrorTexts)))
        Text += kInputErrorTexts[Index];
    else
        Text = kDefaultInputErrorText;
}

bool TrimIsNotEmpty(std::string& Text)
{
    Trim(Text);
    return !Text.empty();
}

bool TrimIsInteger(std::string& Text)
{
    Trim(Text);
    std::int32_t value = 0;
    return kvld::TryStrToInt(Text, value);
}

bool TrimIsFloat(std::string& Text)
{
    Trim(Text);
    double value = 0;
    return kvld::TryStrToFloat(Text, value);
}

std::string AsciiUpperCase(std::string_view Text) { return kvld::UpperCase(Text); }

std::string RemoveLeadingZeros(std::string_view Text)
{
    const std::vector<std::string_view> characters = Characters(Text);
    if (characters.size() <= 1)
        return std::string(Text);
    std::string result;
    bool atNumberStart = true;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view c = characters[i];
        const bool last = i + 1 == characters.size();
        if (IsDigit(c) && c != "0") {
            result += c;
            atNumberStart = false;
        } else if (c == "0" && !atNumberStart) {
            result += c;
        } else if (c == "0") {
            if (last && result.empty()) {
                result += c; // the whole text was zeros
            } else if (!last && characters[i + 1] == ".") {
                result += c;
                atNumberStart = false;
            }
        } else {
            result += c;
            if (!atNumberStart && c != ".")
                atNumberStart = true;
        }
    }
    return result;
}

std::string NormalizeFloatText(std::string_view Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value) ? kvld::FloatToStr(value) : std::string(Text);
}

std::string ReplaceChar(std::string_view Text, std::string_view Find, std::string_view Replacement)
{
    if (Characters(Find).size() != 1)
        return std::string(Text);
    std::string result;
    for (std::string_view c : Characters(Text))
        result += c == Find ? Replacement : c;
    return result;
}

bool IsSteelGradeCode(std::string_view Text)
{
    static const kvld::TRegexMatch kGradeCode("^([A-E]|([BCE]F))$");
    return kGradeCode.Matches(Text);
}
