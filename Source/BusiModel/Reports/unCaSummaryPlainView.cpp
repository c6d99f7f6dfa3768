/*
 * Flattens the component summaries of the owner list into rows that are read by property name. A
 * bind first drops the rows of the last one, then walks the list, lets OnFilterRow refuse
 * elements, and fills one new row from each condition of the summaries left. If an exception
 * breaks the walk, the rows made so far are dropped too, so a partial report is not kept.
 */
#include "BusiModel/Reports/unCaSummaryPlainView.h"

#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "Platform/Core/kvldProps.h"

#include <exception>

namespace {

const kvld::TPropInfo kPlainItemProps[] = {
    kvld::Prop<&TCaSummaryPlainViewItem::GetTotalQty, &TCaSummaryPlainViewItem::SetTotalQty>("TotalQty"),
    kvld::Prop<&TCaSummaryPlainViewItem::GetUnits, &TCaSummaryPlainViewItem::SetUnits>("Units"),
    kvld::Prop<&TCaSummaryPlainViewItem::GetCalcExpr, &TCaSummaryPlainViewItem::SetCalcExpr>("CalcExpr"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSummaryPlainViewItem, TCaBaseItem, nullptr, kPlainItemProps)
KVLD_DEFINE_CLASS(TCaSummaryPlainView, TBaseDataView, kvld::NewOnHeap<TCaSummaryPlainView>, {})

TCaSummaryPlainView::~TCaSummaryPlainView() { ClearRows(); }

int TCaSummaryPlainView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

// DataBind releases each row from its unique_ptr into FRows, so deleting the object here is what
// frees it.
void TCaSummaryPlainView::ReleaseRow(TObject* Object) { delete Object; }

int TCaSummaryPlainView::DataBind()
{
    ClearRows();
    auto* list = dynamic_cast<IList*>(GetOwnerObject());
    if (!list)
        return -1;
    try {
        for (int i = 0; i < list->GetCount(); ++i) {
            TObject* element = list->GetItem(i);
            bool accept = element != nullptr;
            if (OnFilterRow)
                OnFilterRow(element, accept);
            // The filter is called for null elements too, with accept already false. Even if it
            // sets accept to true, the cast of null gives null and the element is skipped.
            auto* summary = accept ? dynamic_cast<TCaCompSummary*>(element) : nullptr;
            if (!summary)
                continue;
            TCaCompSumCondList& conds = summary->GetCompSumCondList();
            for (int c = 0; c < conds.GetCount(); ++c) {
                const TCaCompSumCond* cond = conds.GetCond(c);
                if (!cond)
                    continue;
                auto row = kvld::MakeObject<TCaSummaryPlainViewItem>();
                row->SetName(summary->GetName());
                row->SetCalcExpr(summary->GetCondRemarkExpr(cond->GetName()));
                // The column holds text, not a number: a condition named "V" with the result "2.5"
                // shows as "V:2.5".
                row->SetTotalQty(cond->GetName() + ":" + cond->GetCalResult());
                row->SetUnits(cond->GetUnits());
                FRows.push_back(row.release());
            }
        }
    } catch (const std::exception&) {
        // A summary that cannot be read spoils the report, not the program.
        ClearRows();
        return -1;
    }
    return 0;
}
