#pragma once
// What the rectangle opening box ("通用输入框" asking a length and a width)
// decides without its widgets: both typed expressions are evaluated as they
// change and shown brought to 5 decimals, some keys cannot be typed, and OK
// closes only on two values above 0 whose texts are not too long.
#include <climits>
#include <string>
#include <string_view>

namespace kvld {

class TRectangleInputBox {
public:
    enum class TField { None, Length, Width };

    std::string Caption = "通用输入框";
    std::string Prompt = "提示信息：";
    std::string Units;
    bool UnitsVisible = false;
    // edtWidth (the length) with lblWidth, edtHeight (the width) with lblHeigh.
    std::string LengthText;
    std::string LengthValue = "0";
    std::string WidthText;
    std::string WidthValue = "0";
    int MaxLength = INT_MAX;

    void Prepare(std::string_view Caption, std::string_view Prompt, std::string_view Units, std::string_view Text);
    void edtWidthChange();
    void edtHeightChange();
    // The length edit also refuses ! # $ % & : < > ? [ \ ] ^ @ " ` and |.
    static bool edtWidthKeyPress(char32_t Key);
    static bool edtHeightKeyPress(char32_t Key);
    // True when the box closes with OK; a refusal is shown and GetFocusField
    // names the edit the focus returns to.
    bool btnOkClick();
    TField GetFocusField() const { return FFocus; }

private:
    // One size checked; its shown value set when it passes.
    bool CheckSize(const std::string& Text, std::string& Value, TField Field, const char* NotNumber,
                   const char* NotPositive);

    TField FFocus = TField::None;
};

} // namespace kvld
