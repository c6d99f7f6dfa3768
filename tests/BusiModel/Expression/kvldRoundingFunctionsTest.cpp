/*
 * Checks the rounding functions that are added to the formula evaluator, first on the shared
 * evaluator and then on one set up by AssignRoundingFunctions.
 */
#include "BusiModel/Expression/kvldRoundingFunctions.h"

#include "BusiModel/Expression/unCaCalcObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using kvld::TVariant;

TEST(RoundingFunctions, EachFunctionOfTheSharedEvaluator)
{
    // The negative rows tell the functions apart: for -1.5, _Int goes down to -2 while _Trunc and
    // _Ceil give -1. _RoundTo takes halves away from zero, and _IIF picks its second argument for
    // 0 and its third for -1.
    const struct {
        std::string FFormula;
        double FValue;
    } cases[] = {
        {"_Int(-1.5)", -2},           {"_INT(2.7)", 2},          {"_Abs(0-3.5)", 3.5},
        {"_Ceil(4001/200)", 21},      {"_Ceil(0-1.5)", -1},      {"_Trunc(0-1.5)", -1},
        {"_Trunc(4001/200)", 20},     {"_RoundTo(2.5)", 3},      {"_RoundTo(0-2.5)", -3},
        {"_RoundTo(2.4999)", 2},      {"_DToR(180)", std::numbers::pi}, {"_RToD(_ArcTan(1))", 45},
        {"_IIF(0,7,9)", 7},           {"_IIF(0-1,7,9)", 9},      {"_Ceil(3000/200)+1", 16},
    };
    for (const auto& c : cases) {
        TVariant v;
        ASSERT_EQ(kvld::SharedCalcObj().Calculate(nullptr, c.FFormula, v), 0) << c.FFormula;
        EXPECT_NEAR(v.AsDouble(), c.FValue, 1e-9) << c.FFormula;
    }
}

TEST(RoundingFunctions, OtherNamesStayWithTheBuiltInsAndFailuresFail)
{
    TCaCalcObj calc;
    // The hooks must be assigned before the first formula; built-in names such as _Max still work
    // beside them.
    kvld::AssignRoundingFunctions(calc);
    TVariant v;
    ASSERT_EQ(calc.Calculate(nullptr, "_Max(2,5)+_Sqrt(9)", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 8);
    EXPECT_NE(calc.Calculate(nullptr, "_Floor(2.5)", v), 0) << "no such function";
    // A value no double holds makes the formula fail instead of answering it.
    EXPECT_NE(calc.Calculate(nullptr, "_Abs(1e308*10)", v), 0);
}
