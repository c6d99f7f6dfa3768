#include "Forms/Placement/kvldRectangleInputBox.h"

#include "Forms/Placement/kvldRoundInputBox.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

void TRectangleInputBox::Prepare(std::string_view NewCaption, std::string_view NewPrompt, std::string_view NewUnits,
                                 std::string_view Text)
{
    Caption = NewCaption;
    Prompt = NewPrompt;
    LengthText = Text;
    WidthText = Text;
    if (!NewUnits.empty()) {
        Units = "(" + std::string(NewUnits) + ")";
        UnitsVisible = true;
    }
    edtWidthChange();
    edtHeightChange();
}

void TRectangleInputBox::edtWidthChange()
{
    if (!EvaluateSizeText(TrimText(LengthText), LengthValue))
        LengthValue = "0";
}

void TRectangleInputBox::edtHeightChange()
{
    if (!EvaluateSizeText(TrimText(WidthText), WidthValue))
        WidthValue = "0";
}

bool TRectangleInputBox::edtWidthKeyPress(char32_t Key)
{
    constexpr std::u32string_view kRefused = U"!#$%&:<>?[\\]^@\"`|";
    return KeepsSizeKey(Key) && kRefused.find(Key) == std::u32string_view::npos;
}

bool TRectangleInputBox::edtHeightKeyPress(char32_t Key) { return KeepsSizeKey(Key); }

bool TRectangleInputBox::CheckSize(const std::string& Text, std::string& Value, TField Field, const char* NotNumber,
                                   const char* NotPositive)
{
    const std::string_view typed = TrimText(Text);
    std::string shown;
    const char* refusal = nullptr;
    if (!EvaluateSizeText(typed, shown))
        refusal = NotNumber;
    else if (StrToFloatDef(shown, 0) <= 0)
        refusal = NotPositive;
    else if (typed.size() > static_cast<std::size_t>(MaxLength))
        refusal = "您输入的数值过长，请重新输入！";
    if (refusal) {
        ShowInformation(refusal);
        FFocus = Field;
        return false;
    }
    Value = shown;
    return true;
}

bool TRectangleInputBox::btnOkClick()
{
    FFocus = TField::None;
    return CheckSize(LengthText, LengthValue, TField::Length, "请输入正确的长度数值！", "长输入应大于0！") &&
           CheckSize(WidthText, WidthValue, TField::Width, "请输入正确的宽度数值！", "宽输入应大于0！");
}

} // namespace kvld
