#pragma once
// The form of a parameter's expression that the user reads and types: the
// references to parameters calculated before it written as their names. Shared
// by the component and the section-shape parameters.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Text without "[" and "]".
std::string WithoutBrackets(std::string Text);

// Every occurrence of What in Text (ASCII case ignored) replaced by With.
std::string ReplaceIgnoringCase(std::string_view Text, std::string_view What, std::string_view With);
bool ContainsIgnoringCase(std::string_view Text, std::string_view What);

// Text with every "[" + code + "]" (any case) of the parameters Before (those
// ahead in the dependency order) replaced by their names.
template <class TParam>
std::string NamesForCodes(std::string Text, const std::vector<TParam*>& Before)
{
    for (TParam* param : Before)
        Text = ReplaceIgnoringCase(Text, "[" + param->GetCode() + "]", param->GetName());
    return Text;
}

// The reverse: for each parameter of Before whose bracketed code the text does
// not hold yet, every occurrence of its code (any case) becomes "[" + code + "]".
template <class TParam>
std::string CodesForNames(std::string Text, const std::vector<TParam*>& Before)
{
    for (TParam* param : Before) {
        const std::string code = param->GetCode();
        const std::string bracketed = "[" + code + "]";
        if (!ContainsIgnoringCase(Text, bracketed))
            Text = ReplaceIgnoringCase(Text, code, bracketed);
    }
    return Text;
}

// Holds Flag set while one translation of a formula for display runs: a
// translation that reaches a formula already being translated (parameters that
// refer to each other) shows that reference by name instead of going round.
class TTranslationGuard {
public:
    explicit TTranslationGuard(bool& Flag) : FFlag(Flag), FFormer(Flag) { FFlag = true; }
    ~TTranslationGuard() { FFlag = FFormer; }
    TTranslationGuard(const TTranslationGuard&) = delete;
    TTranslationGuard& operator=(const TTranslationGuard&) = delete;

private:
    bool& FFlag;
    bool FFormer;
};

} // namespace kvld
