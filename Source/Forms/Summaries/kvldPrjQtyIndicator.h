#pragma once
// What the quantity indicators window decides: the project's indicators
// filled from the defaults when it has none, the building area checked and
// rounded, formulas and units written back with everything recalculated, and
// the list put back as it was when the window is left without "确定".
#include <memory>
#include <string>
#include <string_view>

class TCaIndicatorDataView;
class TCaIndicatorDataViewItem;
class TCaIndicatorList;
class TCaIndicatorListMemento;
class TCaProject;

namespace kvld {

inline constexpr const char* kBuildingAreaMessage = "建筑面积应为(0,9999999999.999]之间的具体数值！";

class TPrjQtyIndicatorLogic {
public:
    TPrjQtyIndicatorLogic();
    ~TPrjQtyIndicatorLogic();
    TPrjQtyIndicatorLogic(const TPrjQtyIndicatorLogic&) = delete;
    TPrjQtyIndicatorLogic& operator=(const TPrjQtyIndicatorLogic&) = delete;

    // False without a project or an indicator list. Otherwise refreshes the
    // indicator parameters, copies the default indicators into an empty list,
    // recalculates, saves the list's state and binds the view.
    bool ShowForProject(TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }
    TCaIndicatorList* GetIndicatorList() const { return FList; }
    TCaIndicatorDataView& View() const { return *FView; }
    TCaIndicatorDataViewItem* Row(int Index) const;

    // The stored building area as text.
    std::string AreaText() const;
    // A number in (0, 9999999999.999] is stored rounded to three decimals;
    // anything else shows the area message and keeps the old area (false).
    bool ApplyArea(std::string_view Text);
    // A new formula, then every indicator recalculated.
    void SetPrjQty(int Row, std::string_view Expr);
    void SetUnits(int Row, std::string_view Units);
    // What a cell shows: the row number, the code, the result (not the
    // formula), the units and the indicator value.
    std::string CellText(int Row, std::string_view Field) const;
    // The formula or unit of the cell was changed by the user.
    bool IsChangedCell(int Row, std::string_view Field) const;
    // Asks "确定恢复默认值吗？"; on yes the defaults (and their area) replace
    // the list and are recalculated and bound. True when restored.
    bool RestoreToDefault();
    // Without Ok the list gets back the state it had when the window opened.
    void Close(bool Ok);
    std::string ExportTitle() const;

private:
    void Recalculate();
    void Rebind();

    TCaProject* FProject = nullptr;
    TCaIndicatorList* FList = nullptr;
    std::unique_ptr<TCaIndicatorDataView> FView;
    std::unique_ptr<TCaIndicatorListMemento> FMemento;
};

} // namespace kvld
