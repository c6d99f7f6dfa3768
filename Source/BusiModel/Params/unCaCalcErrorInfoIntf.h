#pragma once
// The calculation state of an object whose evaluation can fail: a code (the
// texts of CalcStateToText), its text and where the failure arose.
#include <cstdint>
#include <string>

// Calculation states (the texts of CalcStateToText).
enum : std::uint8_t {
    csCorrect = 0,
    csCannotCalculate = 1,
    csDivideByZero = 2,
    csScriptNotCompiled = 3,
    csScriptRunError = 4,
};

class ICaCalcErrorInfo {
public:
    virtual void ErrorHook() = 0;
    virtual std::uint8_t GetErrorCode() = 0;
    virtual std::string GetErrorText() = 0;
    // "ParamExpr" or "CalcScript"; empty when there is no error.
    virtual std::string GetErrorPlace() = 0;

protected:
    ~ICaCalcErrorInfo() = default;
};
