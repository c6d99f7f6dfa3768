#pragma once
// What the further shapes' tests read of a shape beyond its outline: the codes
// of its rows, a result's formula, and an input set and evaluated.
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <string>

namespace kvld::test {

// Evaluated values are rounded to two decimals.
inline constexpr double kTwoDecimals = 0.005;

// The codes of the rows, each followed by a blank.
inline std::string Codes(TCaParameterizeShapeParamList& List)
{
    std::string codes;
    for (int i = 0; i < List.Count(); ++i)
        codes += List.Items(i)->GetCode() + " ";
    return codes;
}

inline std::string SteelCodes(TCaListParameterizeShape& Shape)
{
    std::string codes;
    TCaCompSteelParamList& steel = *Shape.GetSteelParamList();
    for (int i = 0; i < steel.Count(); ++i)
        codes += steel.Items(i)->GetCode() + " ";
    return codes;
}

inline std::string ResultExpr(TCaListParameterizeShape& Shape, const char* Code)
{
    TCaParameterizeShapeParam* row = Shape.GetShapeResultList()->FindParamByCode(Code);
    return row ? row->GetParamExpr() : "(none)";
}

inline void SetInput(TCaListParameterizeShape& Shape, const char* Code, const char* Expr)
{
    Shape.GetShapeParamList()->SetParamExprByCode(Code, Expr);
    Shape.Calculate();
}

} // namespace kvld::test
