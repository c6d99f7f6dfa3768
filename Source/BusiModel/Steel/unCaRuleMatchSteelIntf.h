#pragma once
// What the steel rule lists ask of a bar while they match it: its steel type
// word (the code of the rule that serves it), its picture numbers, and the
// picture number a matched rule gives it. The component bars answer it.
#include <string>
#include <string_view>

class ICaRuleMatchSteel {
public:
    virtual std::string GetSteelTypeChs() const = 0;
    virtual void SetSteelPicNum(std::string_view Value) = 0;
    // The picture numbers of the bar's left and right end variants.
    virtual std::string GetLeftPicNo() const = 0;
    virtual std::string GetRightPicNo() const = 0;

protected:
    ~ICaRuleMatchSteel() = default;
};
