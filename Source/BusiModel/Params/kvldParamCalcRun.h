#pragma once
// One calculation pass over a parameter list, as the parameterized shape's and
// the steel, dig-shape and hoop parameter lists run it: every parameter once in
// a given order, the list's in-calculation flag set meanwhile, and what stays
// uncalculated handed to the calculation pool above the list.
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "Platform/Core/kvldFlagScope.h"

#include <exception>
#include <vector>

class TObject;

namespace kvld {

// The pool of the nearest item, from Owner itself up its owners, that has an
// owner of its own; nullptr when none is a pool.
ICaCalcPool* CalcPoolOfOwnedAncestor(TObject* Owner);

// Calculates ParamAt(index) for every index of Order (nullptr is passed over),
// InCalc set until the pass ends; a parameter that stays uncalculated goes to
// the pool above Owner. Raises nothing: what fails stays in the parameters'
// error codes.
template <class TParamAt>
void CalculateInOrder(TObject* Owner, const std::vector<int>& Order, bool& InCalc, TParamAt ParamAt)
{
    const TFlagScope inCalc(InCalc);
    try {
        ICaCalcPool* pool = CalcPoolOfOwnedAncestor(Owner);
        for (int index : Order) {
            auto* param = ParamAt(index);
            if (!param)
                continue;
            param->Calculate();
            if (!param->GetIsCalculated() && pool)
                pool->AddToCalcPool(param);
        }
    } catch (const std::exception&) {
        // What fails stays in the parameters' error codes.
    }
}

} // namespace kvld
