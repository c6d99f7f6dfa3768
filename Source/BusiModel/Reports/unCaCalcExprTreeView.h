#pragma once
// The standard tree of the quantity calculation sheet: the civil subtotal
// tree of one quantity, as a class of the sheet's own.
#include "BusiModel/Reports/unCaSubTotalTreeView.h"

class TCaCalcExprTreeView : public TCaSubTotalTreeView {
    KVLD_CLASS(TCaCalcExprTreeView, TCaSubTotalTreeView)

public:
    TCaCalcExprTreeView() = default;
};
