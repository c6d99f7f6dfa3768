#pragma once
// The numeric calculator of typed numbers and small arithmetic formulas in
// dialogs: numbers, + - * / ^, parentheses, the built-in functions and [PI].
// Anything else rejects the formula; errors of function calls are shown to the
// user instead of raised.
#include "BusiModel/Expression/kvldCalcCore.h"
#include "BusiModel/Expression/unScriptIntf.h"

#include <string_view>

class TCalcObj : public kvld::TCalcCore {
public:
    TCalcObj();

    // Answers 0 done, -1 error, -2 division by zero or failed function; Value is
    // 0 after every error.
    int Calculate(IScript* Resolver, std::string_view Formula, double& Value);

    // Value of a reference from the current resolver: always 0, an unknown
    // variable giving the number 0 and setting UnknownField.
    virtual int GetFieldValue(std::string_view Name, double& Number);

private:
    int EvaluatePostfix(std::string_view Postfix, double& Value, TScratch& S);

    IScript* FContext = nullptr;
};

namespace kvld {

// The program's one numeric calculator.
TCalcObj& SharedNumericCalcObj();

} // namespace kvld
