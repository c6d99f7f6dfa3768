#pragma once
// The checks of the general input box "通用输入框": free text, a file name,
// digits, a number within bounds (type 3: [minimum, maximum]; type 4:
// (0, maximum]; a whole number in type 5: [0, maximum], type 6:
// (0, maximum]), a limit on the text's length, and the keys each kind takes.
// Widget-free, so that the refusals are tested directly.
#include <limits>
#include <string>
#include <string_view>

namespace kvld {

class TInputBox {
public:
    enum TKind : int {
        ikText = 0,
        ikFileName = 1,
        ikDigits = 2,
        ikBounded = 3,
        ikPositive = 4,
        ikWhole = 5,
        ikPositiveWhole = 6
    };
    // What no file name may hold, in the order the warning lists them.
    static constexpr std::string_view kFileNameForbidden = "\\/:*?<>|\"";
    static constexpr std::string_view kFileNameWarning = "文件名中不能包含下列任何字符之一：";

    void SetKind(int Kind) { FKind = Kind; }
    void SetMaximum(double Value) { FMaximum = Value; }
    void SetMinimum(double Value) { FMinimum = Value; }
    // In characters.
    void SetMaxLength(int Value) { FMaxLength = Value; }
    // Characters that are never typed, whatever the kind (UTF-8).
    void SetExcludedChars(std::string_view Value) { FExcludedChars = Value; }
    double GetMaximum() const { return FMaximum; }
    double GetMinimum() const { return FMinimum; }
    int GetMaxLength() const { return FMaxLength; }
    const std::string& GetExcludedChars() const { return FExcludedChars; }

    int GetKind() const { return FKind; }
    // Whether a typed character reaches the box: a file name takes none of
    // ! " # $ % & * . / : < = > ? @ [ \ ] ^ ` |; the number kinds take only
    // digits, "." (types 3 and 4) and the control keys Ctrl+C, Backspace,
    // Enter, Ctrl+X and Ctrl+Z; no kind takes an excluded character.
    bool KeyPress(char32_t Key) const;
    // Empty when the text is accepted, and Value holds its number (0 for the
    // text kinds); else the message that refuses it.
    std::string Check(std::string_view Text, double& Value) const;
    // The refusal of a file name is a warning; every other one information.
    static bool IsWarning(std::string_view Refusal) { return Refusal.starts_with(kFileNameWarning); }

private:
    int FKind = ikText;
    double FMaximum = 2147483647;
    double FMinimum = -99999999;
    int FMaxLength = std::numeric_limits<int>::max();
    std::string FExcludedChars;
};

} // namespace kvld
