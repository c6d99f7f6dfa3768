#pragma once
// What the rotate-by-point dialog ("设置旋转角度") decides without its
// widgets: the angle typed in degrees, handed to the board in radians.
#include <string>
#include <string_view>

namespace kvld {

class TRotateByPoint {
public:
    enum class TResult { None, Ok, Cancel };

    void SetAngleText(std::string_view Text) { FAngleText = Text; }
    const std::string& GetAngleText() const { return FAngleText; }
    // The trimmed text in degrees (0 when it is no number) becomes the angle.
    void btnOKClick();
    // Enter in the angle edit acts as OK.
    void edtVerifyAngleKeyDown(int Key);
    void btnCancelClick() { FResult = TResult::Cancel; }
    TResult GetResult() const { return FResult; }
    double GetAngleRadians() const { return FAngleRadians; }

private:
    std::string FAngleText = "0";
    double FAngleRadians = 0;
    TResult FResult = TResult::None;
};

} // namespace kvld
