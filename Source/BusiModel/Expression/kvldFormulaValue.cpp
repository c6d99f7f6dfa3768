/*
 * Runs a formula through an expression object and reduces the outcome to a code, with the number
 * or an error text in Value.
 */
#include "BusiModel/Expression/kvldFormulaValue.h"

#include "BusiModel/Expression/unCaExpr.h"

#include <cmath>
#include <exception>
#include <string>

namespace kvld {

int EvaluateFormula(TCaExpr& Expr, std::string_view Formula, ICaScript* Resolver, std::string_view Unit,
                    TVariant& Value)
{
    Expr.SetExpr(Formula);
    int code = 0;
    try {
        code = Expr.Calculate(Resolver, Unit) != 0 || Expr.GetHasErrField() ? 1 : 0;
        // The number is read only after a calculation without errors; an infinity or NaN gives 2
        // and never reaches Value.
        if (code == 0) {
            const double number = Expr.GetValue().AsDouble();
            code = std::isfinite(number) ? 0 : 2;
            if (code == 0)
                Value = TVariant(number);
        }
    } catch (const std::exception&) {
        code = 2;
    }
    if (code != 0)
        Value = TVariant(std::string("出错"));
    return code;
}

} // namespace kvld
