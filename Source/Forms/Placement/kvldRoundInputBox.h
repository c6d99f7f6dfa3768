#pragma once
// What the round opening box ("通用输入框" asking a radius) decides without
// its widgets: the typed expression is evaluated as it changes and shown
// brought to 5 decimals, letters cannot be typed, and OK closes only on a
// value above 0.
#include <string>
#include <string_view>

namespace kvld {

// The typed expression evaluated and brought to 5 decimals, as text; false
// when it is no expression.
bool EvaluateSizeText(std::string_view Text, std::string& Value);
// Whether a key typed into a size edit is kept: letters never are.
bool KeepsSizeKey(char32_t Key);

class TRoundInputBox {
public:
    std::string Caption = "通用输入框";
    std::string Prompt = "提示信息：";
    // Shown as "(" + units + ")" when units are given.
    std::string Units;
    bool UnitsVisible = false;
    // edtText and Label1.
    std::string Text;
    std::string Value = "0";

    void Prepare(std::string_view Caption, std::string_view Prompt, std::string_view Units, std::string_view Text);
    // Label1 follows edtText: "0" for what is no expression.
    void edtTextChange();
    static bool edtTextKeyPress(char32_t Key) { return KeepsSizeKey(Key); }
    // True when the box closes with OK; a refusal is shown, FocusText then
    // asks the focus back into edtText.
    bool btnOkClick();
    bool FocusText() const { return FFocusText; }

private:
    bool FFocusText = false;
};

} // namespace kvld
