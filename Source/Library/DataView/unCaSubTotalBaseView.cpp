/*
 * Supplies do-nothing defaults, so a subclass overrides just the operations it supports. Binding
 * leaves no rows and answers 0 even without an owner.
 */
#include "Library/DataView/unCaSubTotalBaseView.h"

KVLD_DEFINE_CLASS(TCaSubTotalBaseView, TBaseDataView, kvld::NewOnHeap<TCaSubTotalBaseView>, {})

void TCaSubTotalBaseView::CollapseAll(bool) {}
void TCaSubTotalBaseView::ExpandAll(bool) {}
void TCaSubTotalBaseView::SetLevels(const std::vector<std::string>&) {}

int TCaSubTotalBaseView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaSubTotalBaseView::DataBind()
{
    ClearRows();
    return 0;
}
