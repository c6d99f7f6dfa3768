#pragma once
// What formula display asks of the objects that own variables: the display text
// of a variable, and whether formulas are shown fully expanded.
#include "Library/BaseItem/unInterfaceRefIntf.h"

#include <cstdint>
#include <string>
#include <string_view>

class ICaExprTransHandler : public IInterfaceRef {
public:
    // Text: how the variable Name is shown (a name such as "宽", or a value);
    // ValueText: its value as text, asked for when WithValue is set. Kind 3 asks
    // for the display text of a parameter reference; Unit is the unit wanted for
    // values, Expand whether referenced formulas are shown expanded.
    virtual void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                              bool WithValue, std::string_view Unit, bool Expand) = 0;

protected:
    ~ICaExprTransHandler() = default;
};

class ICaExprTransControl : public IInterfaceRef {
public:
    virtual bool GetExpandAllExpr() = 0;

protected:
    ~ICaExprTransControl() = default;
};
