// Before a recalculation frees the summaries they show, the civil subtotal
// window, the calculation sheet and the project's bill and quota items let go of their rows; the
// notice that follows the recalculation fills them again.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/Summaries/fmCompSubtotal.h"
#include "Forms/Summaries/fmPrjQDDE.h"

void TfrmMain::ClearRecalculatedResultWindows()
{
    if (TfrmCompSubtotal* subtotal = GetCompSubtotalForm())
        subtotal->Logic().ClearRows();
    if (TfrmPrjQDDE* items = GetPrjQDDEForm())
        items->ClearRows();
    ClearCalcExprRows();
}
