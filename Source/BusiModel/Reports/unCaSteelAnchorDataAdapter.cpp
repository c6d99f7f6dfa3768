/*
 * Feeds the steel anchor report, a cross-tab of joint values, from the project's steel summary
 * list. Prepare installs a row filter and gives the view its list; AddCells then walks the view's
 * rows and passes every column of a row to the cross-tab as one cell. Both use the view that
 * CreateView makes, so that must have run first.
 */
#include "BusiModel/Reports/unCaSteelAnchorDataAdapter.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaSteelAnchorReportView.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaSteelAnchorDataAdapter, TCaSteelReportAdapter, kvld::NewOnHeap<TCaSteelAnchorDataAdapter>, {})

namespace kvld {

// Matches the whole text, not a number: "0" and "1" have names of their own, "整层" stays as it is,
// and "3" becomes "第3层".
std::string AnchorFloorText(std::string_view FloorName)
{
    if (FloorName == "0")
        return "基础层";
    if (FloorName == "1")
        return "首层";
    if (FloorName == "整层")
        return std::string(FloorName);
    return "第" + std::string(FloorName) + "层";
}

} // namespace kvld

TCaSteelAnchorDataAdapter::TCaSteelAnchorDataAdapter() = default;
TCaSteelAnchorDataAdapter::~TCaSteelAnchorDataAdapter() = default;

IThunderDataView* TCaSteelAnchorDataAdapter::CreateView()
{
    TCaSteelReportAdapter::CreateView();
    FView = std::make_unique<TCaSteelAnchorReportView>();
    return FView.get();
}

void TCaSteelAnchorDataAdapter::Prepare()
{
    // A row passes at its first column with a joint value above zero: values 0, 0, 2 pass at the
    // third. All zeros, no columns or an object of another class are refused. The filter is set
    // before the owner so that it is in place when the list arrives.
    FView->OnFilterRow = [](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<TCaSteelAnchorReportViewItem*>(Object);
        Accept = false;
        for (int i = 0; row && i < row->GetColumnCount() && !Accept; ++i)
            Accept = row->GetColumn(i)->GetJointValue() > 0;
    };
    FView->SetOwnerObject(GetProject() ? GetProject()->GetSteelSummaryList() : nullptr);
}

double TCaSteelAnchorDataAdapter::GetViewBzDate() const { return FView->GetBzDate(); }

void TCaSteelAnchorDataAdapter::AddCells(kvld::TReportCrossView& Cross)
{
    for (int i = 0; i < FView->GetRowCount(); ++i) {
        const auto* row = dynamic_cast<TCaSteelAnchorReportViewItem*>(FView->GetRowObject(i));
        if (!row)
            continue;
        for (int c = 0; c < row->GetColumnCount(); ++c) {
            const TCaSteelAnchorColItem* column = row->GetColumn(c);
            // Five row headings, one column heading and the value make a cell. Zero values of an
            // accepted row are added too.
            Cross.AddValue({row->GetJointType(), kvld::AnchorFloorText(row->GetFloorName()), row->GetCompCategory(),
                             row->GetSteelLevel(), row->GetSteelDiameter()},
                            column->GetColumnName(), column->GetJointValue());
        }
    }
}

void RegisterSteelAnchorReportClasses()
{
    // A repeated call changes nothing, as the registry returns the index it already has.
    GetReportDataAdapterFactory().RegisterClass(TCaSteelAnchorDataAdapter::StaticClassInfo());
}

void UnregisterSteelAnchorReportClasses()
{
    GetReportDataAdapterFactory().UnregisterClass(TCaSteelAnchorDataAdapter::StaticClassInfo());
}
