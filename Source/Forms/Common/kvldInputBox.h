#pragma once
// The checks of the general input box "通用输入框": a number within bounds
// (type 3: [minimum, maximum]; type 4: (0, maximum]; a whole number in
// type 5: [0, maximum], type 6: (0, maximum]) and an optional limit on
// the text's length. Widget-free, so that the refusals are tested directly.
#include <limits>
#include <string>
#include <string_view>

namespace kvld {

class TInputBox {
public:
    // Type 0: any text, empty too (a bar figure's formula); type 1: a file
    // name (the names of user-defined section shapes).
    enum TKind : int { ikText = 0, ikFileName = 1, ikBounded = 3, ikPositive = 4, ikWhole = 5, ikPositiveWhole = 6 };
    static constexpr std::string_view kFileNameForbidden = "\\/:*?<>|\"";

    void SetKind(int Kind) { FKind = Kind; }
    void SetMaximum(double Value) { FMaximum = Value; }
    void SetMinimum(double Value) { FMinimum = Value; }
    // 0: no limit.
    void SetMaxLength(int Value) { FMaxLength = Value; }
    double GetMaximum() const { return FMaximum; }
    double GetMinimum() const { return FMinimum; }
    int GetMaxLength() const { return FMaxLength; }

    int GetKind() const { return FKind; }
    // In a file name the characters of kFileNameForbidden are not typed.
    bool KeyPress(char32_t Key) const;
    // Empty when the text is accepted, and Value holds its number (0 for a
    // file name); else the message that refuses it.
    std::string Check(std::string_view Text, double& Value) const;

private:
    int FKind = ikBounded;
    double FMaximum = 2147483647;
    double FMinimum = -99999999;
    int FMaxLength = 0;
};

} // namespace kvld
