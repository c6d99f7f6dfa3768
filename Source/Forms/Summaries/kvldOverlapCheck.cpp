/*
 * Connects an overlap view and its data provider, and fills them from the list handed in or from a
 * fresh check of the project. The project is only pointed to, not owned.
 */
#include "Forms/Summaries/kvldOverlapCheck.h"

#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaOverlapItem.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

TOverlapCheck::TOverlapCheck()
{
    FProvider.SetDataView(&FView);
    FView.SetDataProvider(&FProvider);
}

TOverlapCheck::~TOverlapCheck()
{
    // Both links are undone before the members are destroyed, so neither is left pointing at the
    // other.
    FView.SetDataProvider(nullptr);
    FProvider.SetDataView(nullptr);
}

void TOverlapCheck::ShowOverlaps(TObject* OverlapList)
{
    FView.SetOwnerObject(OverlapList);
    FProvider.DataBind();
}

void TOverlapCheck::CloseOverlaps()
{
    FView.SetOwnerObject(nullptr);
    // The rows go before the provider binds again, so it picks up an empty view.
    FView.ClearRows();
    FProvider.DataBind();
}

void TOverlapCheck::Refresh()
{
    if (!FProject)
        return;
    FProject->CheckOverlaps();
    ShowOverlaps(FProject->GetOverlapList());
}

bool TOverlapCheck::CanExport() { return FProject && FView.GetRowCount() > 0; }

void TOverlapCheck::LocateRow(int DataRow)
{
    auto* finding = dynamic_cast<TCaOverlapItem*>(FView.GetRowObject(DataRow));
    if (!finding || !FProject || !Locate)
        return;
    // The path is looked up afresh: the component may have been deleted since.
    auto* component = dynamic_cast<TCaBaseItem*>(FProject->FindByIDPath(finding->GetConvLocate()));
    // Without a component the search is skipped and the message appears directly.
    if (!component || !Locate(component))
        ShowInformation("该构件找不到对应的图形！");
}

} // namespace kvld
