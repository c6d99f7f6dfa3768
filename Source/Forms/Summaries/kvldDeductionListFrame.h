#pragma once
// The deduction-list frame's logic: for one component, its bill or quota
// quantities and, for the chosen quantity, the increase/decrease lines that
// make it up; the user switches lines on and off, adds and deletes own lines
// and asks the board to show a line's neighbouring component. The widget
// (fmDeductionListFrame) only shows what this decides.
#include "Library/DataView/unBaseDataView.h"
#include "Library/DataView/unPlainDataView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class IImageForm;
class TCaBaseRuleResultList;
class TCaCompParam;
class TCaCompParamList;
class TCaComponent;
class TCaRuleItem;

namespace kvld {

// The lines of a rule result list that pass the row filter.
class TRuleLineView : public TBaseDataView {
    KVLD_CLASS(TRuleLineView, TBaseDataView)

public:
    int DataBind() override;
};

class TDeductionListFrame {
public:
    static constexpr std::string_view kBillKind = "清单工程量";
    static constexpr std::string_view kQuotaKind = "定额工程量";

    TDeductionListFrame();
    TDeductionListFrame(const TDeductionListFrame&) = delete;
    TDeductionListFrame& operator=(const TDeductionListFrame&) = delete;

    TPlainDataView& QuantityView() { return FQuantityView; }
    TRuleLineView& LineView() { return FLineView; }

    // Takes the component's parameters and result lists (none for nullptr)
    // and shows its quantities; answers true.
    bool BindComponent(TCaComponent* Component);
    // Both views emptied and the three lists forgotten.
    void ClearBinding();
    // The board that shows a line's component; the frame never keeps it alive.
    void SetLocator(std::weak_ptr<IImageForm> Locator) { FLocator = std::move(Locator); }
    const std::weak_ptr<IImageForm>& GetLocator() const { return FLocator; }

    // The radio group's chosen text (empty: none chosen); "清单工程量" at start.
    const std::string& GetKindChoice() const { return FKindChoice; }
    // The choice changed: the quantities filtered again, the first one chosen.
    void ChooseKind(std::string_view Kind);
    const std::string& GetShownKind() const { return FShownKind; }
    // The quantity view rebuilt over the parameters; the first quantity row
    // chosen when there is one.
    void ShowQuantities();
    // The quantity of that data row becomes the chosen one (none outside the
    // rows); its lines are shown.
    void SelectQuantity(int DataRow);
    const std::string& GetQuantityName() const { return FQuantityName; }
    const std::string& GetQuantityUnits() const { return FQuantityUnits; }
    // The bill lines for "清单工程量", the quota lines for "定额工程量".
    TCaBaseRuleResultList* ShownResultList() const;
    void ShowLines();

    // The current line row (data row; -1: none).
    int GetCurrentLine() const { return FCurrentLine; }
    // Choosing another row starts a new edit: it may get one new own line.
    void SetCurrentLine(int DataRow)
    {
        if (DataRow != FCurrentLine)
            FAppend = true;
        FCurrentLine = DataRow;
    }
    TCaRuleItem* LineAt(int DataRow);
    // "添加": an own line of the chosen quantity; nothing without one.
    void AddRuleItem();
    // "删除": the current own line, after the question; system lines stay.
    void DeleteRuleItem();
    // Before the editor opens on a line cell: a row without a line first gets
    // a new own line, at most one per started edit however often the grid
    // asks. Then whether the cell may be edited.
    bool PrepareEdit(int DataRow, std::string_view FieldName);
    // Whether an edited text may be stored; a refused result tells the user why.
    static bool AcceptDeductionResult(std::string_view Text);
    // After an accepted edit: the quantity's totals follow the changed lines.
    void LineEdited() const { RefreshGrids(); }
    // "反查图元": the board shows the line's neighbouring component.
    void LocateLine(int DataRow);
    // Whether the line's locate cell shows the locate button.
    static bool ShowsLocate(const TCaRuleItem* Line);

    // After a change of what the grids show: the widget redraws both.
    std::function<void()> OnRefreshGrids;
    // The line grid's editor closes before the rows it edits change.
    std::function<void()> OnCloseLineEditor;

private:
    bool AcceptsQuantity(TObject* Object) const;
    void RefreshGrids() const;
    void CloseLineEditor() const;

    TPlainDataView FQuantityView;
    TRuleLineView FLineView;
    TCaComponent* FComponent = nullptr;
    TCaCompParamList* FParams = nullptr;
    TCaBaseRuleResultList* FQuotaLines = nullptr;
    TCaBaseRuleResultList* FBillLines = nullptr;
    std::string FKindChoice{kBillKind};
    std::string FShownKind;
    std::string FQuantityName;
    std::string FQuantityUnits;
    int FCurrentLine = -1;
    bool FAppend = true;
    std::weak_ptr<IImageForm> FLocator;
};

} // namespace kvld
