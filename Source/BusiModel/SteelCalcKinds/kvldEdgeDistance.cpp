#include "BusiModel/SteelCalcKinds/kvldEdgeDistance.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>
#include <string>

namespace kvld {

double EvaluateEdgeSetting(TCaComponent* Component, std::string_view Setting, double Spacing)
{
    const std::string expression =
        ReplaceAllText(ReplaceAllText(Setting, "MIN", "_Min"), "S", FloatToStr(Spacing));
    try {
        TCaExpr expr;
        expr.SetExpr(expression);
        if (expr.Calculate(dynamic_cast<ICaScript*>(Component), "mm") != 0 || expr.GetHasErrField())
            return 0;
        const TVariant value = expr.GetValue();
        return value.IsNumeric() ? value.AsDouble() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace kvld
