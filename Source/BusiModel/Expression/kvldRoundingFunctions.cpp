/*
 * Gives an evaluator its whole-number, angle and choice functions through two hooks that have to
 * agree. The arity hook knows a name with its leading underscore (_INT) and answers its argument
 * count; the call hook knows the same name without it (INT) and computes the value. A new function
 * therefore needs an entry in both places.
 */
#include "BusiModel/Expression/kvldRoundingFunctions.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace kvld {

namespace {

constexpr std::array<std::string_view, 8> kOneArgument{"_INT",   "_ABS",     "_DTOR",  "_ARCTAN",
                                                       "_RTOD", "_ROUNDTO", "_TRUNC", "_CEIL"};

// False for a name these functions do not answer.
bool Evaluate(std::string_view Name, const std::array<double, 8>& Args, double& Value)
{
    const double a = Args[0];
    // Rounds toward minus infinity, unlike TRUNC: -2.5 gives -3 here and -2 there.
    if (Name == "INT")
        Value = std::floor(a);
    else if (Name == "ABS")
        Value = std::abs(a);
    else if (Name == "DTOR")
        Value = a / 180 * std::numbers::pi;
    else if (Name == "RTOD")
        Value = a / std::numbers::pi * 180;
    else if (Name == "ARCTAN")
        Value = std::atan(a);
    else if (Name == "IIF")
        Value = a >= 0 ? Args[1] : Args[2];
    else if (Name == "ROUNDTO")
        Value = RoundToDigit(a, 0);
    else if (Name == "TRUNC")
        Value = std::trunc(a);
    else if (Name == "CEIL")
        Value = std::ceil(a);
    else
        return false;
    return true;
}

} // namespace

void AssignRoundingFunctions(TCaCalcObj& CalcObj)
{
    CalcObj.SetOnFunctionArity([](TObject*, const std::string& Name, bool& Handled, int& Count) {
        if (std::find(kOneArgument.begin(), kOneArgument.end(), Name) != kOneArgument.end()) {
            Handled = true;
            Count = 1;
        } else if (Name == "_IIF") {
            Handled = true;
            // Condition, then, else: _IIF(0,5,7) gives 5, since a condition of zero selects the
            // first branch.
            Count = 3;
        }
    });
    CalcObj.OnFunctionCall = [](TObject*, const std::string& Name, int& Code, bool& Handled, double& Value,
                                const std::array<double, 8>& Args) {
        double value = 0;
        // For a name not known here, Handled keeps the value the caller gave it.
        if (!Evaluate(Name, Args, value))
            return;
        Handled = true;
        // An arithmetic failure (a value no double holds) fails the formula.
        if (std::isfinite(value)) {
            Value = value;
        } else {
            Value = 0;
            // The same code the evaluator gives for a division by zero.
            Code = -2;
        }
    };
}

} // namespace kvld
