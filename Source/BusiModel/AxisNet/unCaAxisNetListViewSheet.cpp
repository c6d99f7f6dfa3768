// The sheet through which the axis-net list sees its nets: its scales and the
// reference point of its link. The list keeps it as view state outside the
// undo pages and answers it only while the project's sheet list still holds
// it, so a sheet deleted meanwhile is never touched.
#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include "BusiModel/BluePrint/unCaBluePrintAxisLinkIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "Library/BaseItem/unListIntf.h"

ICaBluePrint* TCaAxisNetList::GetViewSheet() const
{
    TObject* sheet = FViewSheet.Get();
    if (!sheet)
        return nullptr;
    auto* project = AsIntf<ICaProject>(const_cast<TCaAxisNetList*>(this)->GetRoot());
    auto* sheets = project ? dynamic_cast<IList*>(project->GetBluePrintListItem()) : nullptr;
    if (!sheets || sheets->IndexOf(sheet) < 0)
        return nullptr;
    return dynamic_cast<ICaBluePrint*>(sheet);
}

double TCaAxisNetList::GetScaleX() { return kvld::HorzScaleOf(GetViewSheet()); }

double TCaAxisNetList::GetScaleY() { return kvld::VertScaleOf(GetViewSheet()); }

void TCaAxisNetList::GetRefPoint(double& X, double& Y)
{
    ICaBluePrint* sheet = GetViewSheet();
    if (auto* link = sheet ? dynamic_cast<ICaBluePrintAxisLink*>(sheet->GetAxisNetListLink()) : nullptr)
        link->GetRefPoint(X, Y);
}
