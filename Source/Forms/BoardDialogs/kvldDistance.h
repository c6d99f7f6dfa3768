#pragma once
// What the offset dialog ("偏移距离") decides without its widgets: the typed
// distance or the choice to measure it on the plan, and, when the span offset
// shows its limit label, the check against the span's section width.
#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {

class TDistance {
public:
    // 0, or a whole number of at most seven digits.
    static constexpr std::string_view kMaskPattern = "(0|[1-9]{0,1}[0-9]{0,6})";
    static constexpr std::uint8_t kTypedMode = 1;
    static constexpr std::uint8_t kMeasuredMode = 2;

    double GetDistance() const { return FDistance; }
    void SetDistance(double Value) { FDistance = Value; }
    std::uint8_t GetMode() const { return FMode; }
    double GetMaximum() const { return FMaximum; }
    void SetMaximum(double Value) { FMaximum = Value; }
    // Label1 ("偏移距离表示当前跨左边线到梁中线的距离"): shown only for the
    // span offset, which lifts the mask and checks the maximum.
    bool GetLimitShown() const { return FLimitShown; }
    void SetLimitShown(bool Value) { FLimitShown = Value; }
    bool UsesMask() const { return !FLimitShown; }
    std::int8_t GetDisplayDigit() const { return FDisplayDigit; }

    // The edit's text on show: the distance rounded to the display digit.
    std::string FormShowText() const;
    // OK: false (after the message) when the limit is shown and the typed
    // number exceeds the maximum; else the typed distance is taken.
    bool btnOkClick(std::string_view Text);
    // "画线取距离": the distance is measured on the plan.
    void BitBtn1Click() { FMode = kMeasuredMode; }
    // The maximum check of btnOkClick when the edit loses the focus.
    bool cxMaskEdit1Exit(std::string_view Text) const;
    // With the limit shown only backspace, Enter, the decimal point and the
    // digits pass.
    bool cxMaskEdit1KeyPress(char32_t Key) const;

private:
    bool ExceedsMaximum(std::string_view Text) const;

    double FDistance = 0;
    std::uint8_t FMode = kTypedMode;
    double FMaximum = 0;
    bool FLimitShown = false;
    // A multiple of 10 (FormCreate).
    std::int8_t FDisplayDigit = 1;
};

} // namespace kvld
