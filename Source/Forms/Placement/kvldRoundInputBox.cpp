/*
 * Turns the expression typed for a size into a rounded number text and lets OK judge that rounded
 * text, not the raw input. Prepare and edtTextChange keep Value in step with Text, and btnOkClick
 * evaluates once more before it decides.
 */
#include "Forms/Placement/kvldRoundInputBox.h"

#include "BusiModel/Expression/unCalcObj.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {
constexpr std::int8_t kShownDigit = -5;
} // namespace

// A failure leaves Value untouched, so the caller chooses the fallback: edtTextChange sets "0",
// btnOkClick refuses.
bool EvaluateSizeText(std::string_view Text, std::string& Value)
{
    double number = 0;
    if (Text.empty() || SharedNumericCalcObj().Calculate(nullptr, Text, number) != 0)
        return false;
    Value = FloatToStr(RoundToDigit(number, kShownDigit));
    return true;
}

bool KeepsSizeKey(char32_t Key) { return !((Key >= U'A' && Key <= U'Z') || (Key >= U'a' && Key <= U'z')); }

void TRoundInputBox::Prepare(std::string_view NewCaption, std::string_view NewPrompt, std::string_view NewUnits,
                             std::string_view NewText)
{
    Caption = NewCaption;
    Prompt = NewPrompt;
    Text = NewText;
    if (!NewUnits.empty()) {
        Units = "(" + std::string(NewUnits) + ")";
        UnitsVisible = true;
    }
    edtTextChange();
}

void TRoundInputBox::edtTextChange()
{
    if (!EvaluateSizeText(Text, Value))
        Value = "0";
}

bool TRoundInputBox::btnOkClick()
{
    FFocusText = false;
    // An empty text gets past this block and is judged by the Value already held: the "0" from
    // edtTextChange is then refused as not above 0. So is 0.000004, which rounds to 0.
    if (!EvaluateSizeText(Text, Value)) {
        if (!Text.empty()) {
            ShowInformation("请输入正确的数值！");
            FFocusText = true;
            return false;
        }
    }
    const std::string_view shown = TrimText(Value);
    if (shown.empty()) {
        ShowInformation("输入不能为空！");
        return false;
    }
    if (StrToFloatDef(shown, 0) > 0)
        return true;
    ShowInformation("输入应大于0！");
    return false;
}

} // namespace kvld
