#pragma once
// The adapter of the report "机械锚固汇总表": its data set "dstAnchoringList"
// walks the mechanical anchorage view of the project's steel summaries, and
// its cross view gets one cell per row and named value, headed by the row's
// kind, floor, category, grade and diameter.
#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"

#include <memory>
#include <string>
#include <string_view>

class TCaSteelAnchorReportView;

class TCaSteelAnchorDataAdapter : public TCaSteelReportAdapter {
    KVLD_CLASS(TCaSteelAnchorDataAdapter, TCaSteelReportAdapter)

public:
    TCaSteelAnchorDataAdapter();
    ~TCaSteelAnchorDataAdapter() override;

    std::string GetCaption() const override { return "机械锚固汇总表"; }
    bool UsesCrossTab() const override { return true; }

    TCaSteelAnchorReportView* GetAnchorView() const { return FView.get(); }

protected:
    // The view reads the project's steel summaries and takes a row only when
    // one of its values is above 0.
    void Prepare() override;
    std::string GetDataSetName() const override { return "dstAnchoringList"; }
    IThunderDataView* CreateView() override;
    double GetViewBzDate() const override;
    // Per row and named value: the row's kind, printed floor, category, grade
    // and diameter, the value's name, the value.
    void AddCells(kvld::TReportCrossView& Cross) override;

private:
    std::unique_ptr<TCaSteelAnchorReportView> FView;
};

namespace kvld {

// How the report prints a floor number text: "0" "基础层", "1" "首层", "整层"
// itself, any other n "第" n "层".
std::string AnchorFloorText(std::string_view FloorName);

} // namespace kvld

// Registers the adapter with the report registry.
void RegisterSteelAnchorReportClasses();
// Takes the adapter out of the report registry again (at shut-down).
void UnregisterSteelAnchorReportClasses();
