/*
 * Edits a project's indicator list in place and can undo the edits from a saved state.
 * ShowForProject has to succeed first, as it sets the list, takes the memento and binds the view
 * whose rows the cell methods read. Edits go through a row to its indicator, and formula changes
 * recalculate the list. Close either keeps the result or restores the memento, and drops the
 * memento in both cases.
 */
#include "Forms/Summaries/kvldPrjQtyIndicator.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaIndicatorDataView.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "BusiModel/Statistics/unCaIndicatorListMemento.h"
#include "BusiModel/Statistics/unCaIndicatorParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>

namespace kvld {

namespace {

constexpr double kMaxBuildingArea = 9999999999.999;

} // namespace

TPrjQtyIndicatorLogic::TPrjQtyIndicatorLogic() : FView(std::make_unique<TCaIndicatorDataView>()) {}

TPrjQtyIndicatorLogic::~TPrjQtyIndicatorLogic() = default;

bool TPrjQtyIndicatorLogic::ShowForProject(TCaProject* Project)
{
    if (!Project || !Project->GetIndicatorList())
        return false;
    FProject = Project;
    FList = Project->GetIndicatorList();
    // The parameters are refreshed from the project's summaries before the recalculation below, so
    // that the formulas see current values.
    DefaultIndicatorParamList().CalculateFrom(Project->GetFarCompSummaryList(), Project->GetSteelSummaryList(),
                                              &GetUnitExchanger());
    if (FList->GetCount() == 0)
        FList->Assign(&DefaultIndicatorList());
    Recalculate();
    // The state is saved after the defaults are filled in and calculated, so leaving without Ok
    // keeps those defaults in a list that was empty.
    FMemento = std::make_unique<TCaIndicatorListMemento>();
    FMemento->SaveState(FList);
    Rebind();
    return true;
}

TCaIndicatorDataViewItem* TPrjQtyIndicatorLogic::Row(int Index) const
{
    // An index without a row of this type gives nullptr, which the callers check.
    return dynamic_cast<TCaIndicatorDataViewItem*>(FView->GetRowObject(Index));
}

std::string TPrjQtyIndicatorLogic::AreaText() const { return FList ? FloatToStr(FList->GetBuildingArea()) : ""; }

bool TPrjQtyIndicatorLogic::ApplyArea(std::string_view Text)
{
    if (!FList)
        return false;
    double area = 0;
    // The message names the upper bound as included, so it is accepted; an
    // area that rounds to 0 is refused, since every indicator would read 0.
    if (!TryStrToFloat(Text, area) || !(area > 0) || area > kMaxBuildingArea || !(RoundToDigit(area, -3) > 0)) {
        Notifier().ShowMessage(TMessageKind::Information, kBuildingAreaMessage, "提示");
        return false;
    }
    FList->SetBuildingArea(RoundToDigit(area, -3));
    return true;
}

void TPrjQtyIndicatorLogic::SetPrjQty(int Row, std::string_view Expr)
{
    // The parameter Row hides the method of the same name, hence this->.
    if (TCaIndicatorDataViewItem* row = this->Row(Row)) {
        row->SetPrjQty(Expr);
        Recalculate();
    }
}

void TPrjQtyIndicatorLogic::SetUnits(int Row, std::string_view Units)
{
    if (TCaIndicatorDataViewItem* row = this->Row(Row))
        row->SetUnits(Units);
}

std::string TPrjQtyIndicatorLogic::CellText(int Row, std::string_view Field) const
{
    // The number comes from the position alone, so it is answered before the row is looked up: row
    // 0 shows "1".
    if (Field == "Index")
        return std::to_string(Row + 1);
    const TCaIndicatorDataViewItem* row = this->Row(Row);
    if (!row)
        return {};
    if (Field == "DispCode")
        return row->GetDispCode();
    if (Field == "PrjQty")
        return row->GetPrjQtyResult();
    if (Field == "Units")
        return row->GetUnits();
    if (Field == "PrjQtyIndicator")
        return FloatToStr(row->GetPrjQtyIndicator());
    return {};
}

bool TPrjQtyIndicatorLogic::IsChangedCell(int Row, std::string_view Field) const
{
    const TCaIndicatorDataViewItem* row = this->Row(Row);
    if (!row || !row->DataObject)
        return false;
    return (Field == "PrjQty" && row->DataObject->GetIsParamChanged())
        || (Field == "Units" && row->DataObject->GetIsUnitsChanged());
}

bool TPrjQtyIndicatorLogic::RestoreToDefault()
{
    if (!FList || !Notifier().ShowMessage(TMessageKind::Confirmation, "确定恢复默认值吗？", "提示"))
        return false;
    // The memento is left alone, so closing without Ok still brings back the list from before the
    // restore.
    FList->Assign(&DefaultIndicatorList());
    Recalculate();
    Rebind();
    return true;
}

void TPrjQtyIndicatorLogic::Close(bool Ok)
{
    if (!Ok && FList && FMemento) {
        // The rows point at the indicators the restore frees.
        FView->SetOwnerObject(nullptr);
        FMemento->RestoreState(FList);
    }
    // Once the memento is gone, a further Close has nothing to restore.
    FMemento.reset();
}

std::string TPrjQtyIndicatorLogic::ExportTitle() const
{
    return (FProject ? FProject->GetName() : std::string()) + "_工程量指标";
}

void TPrjQtyIndicatorLogic::Recalculate()
{
    // A circular reference only leaves the indicators uncalculated.
    try {
        // The exception stops here, so the callers go on to save or bind the list. They make sure
        // that FList is set.
        FList->CalculateAll();
    } catch (const std::exception&) {
    }
}

void TPrjQtyIndicatorLogic::Rebind()
{
    // The view has to be bound again after the list was replaced, since its rows point at single
    // indicators.
    FView->SetOwnerObject(FList);
    FView->DataBind();
}

} // namespace kvld
