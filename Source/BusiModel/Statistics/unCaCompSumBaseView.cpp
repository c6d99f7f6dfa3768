/*
 * Gives the base summary view no name or text: both getters clear the string and return 0.
 */
#include "BusiModel/Statistics/unCaCompSumBaseView.h"

KVLD_DEFINE_CLASS(TCompSummaryBaseViewItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaCompSumBaseView, TBaseDataView, nullptr, {})

int TCaCompSumBaseView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaCompSumBaseView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}
