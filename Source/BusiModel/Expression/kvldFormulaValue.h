#pragma once
// The value of a length or count formula as the steel calculation reads it:
// a finite number or a failure code, never an exception.
#include "Platform/Core/kvldVariant.h"

#include <string_view>

class ICaScript;
class TCaExpr;

namespace kvld {

// Sets the formula into Expr and calculates it with Resolver (may be nullptr)
// in Unit: 0 and the number; 1 when the calculation reports an error or meets
// an unknown reference; 2 when the value is no finite number or the
// calculation raises. Value is "出错" on 1 and 2.
int EvaluateFormula(TCaExpr& Expr, std::string_view Formula, ICaScript* Resolver, std::string_view Unit,
                    TVariant& Value);

} // namespace kvld
