#pragma once
// What the dialog "输入基准边标高和坡度系数" decides without its widgets: the
// checks of its OK button, the coefficient typed as a number or as a ratio
// ("1/2", "1:2"), and the keys each edit takes.
#include <string>
#include <string_view>

namespace kvld {

class TInputElevAndCoe {
public:
    enum class TField { None, Elevation, Coefficient };

    // edtElev, m.
    std::string Elevation;
    // edtCoe.
    std::string Coefficient;

    // True when the dialog may close with OK; Coefficient is then the plain
    // number. A refusal shows its information box; GetFocusField names the
    // edit the focus returns to.
    bool btnOkClick();
    TField GetFocusField() const { return FFocus; }

    // A number, or two numbers around the first "/" (else ":") giving their
    // quotient; false for anything else and for a zero denominator.
    static bool ParseCoefficient(std::string_view Text, double& Value);
    // Backspace, "*", "+", "-", ".", "/" and digits; the coefficient also ":".
    static bool AcceptsElevationKey(char32_t Key);
    static bool AcceptsCoefficientKey(char32_t Key);

private:
    TField FFocus = TField::None;
};

} // namespace kvld
