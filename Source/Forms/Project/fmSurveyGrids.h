#pragma once
// The survey and steel-setting grids that the project wizards share: one
// property row per survey property over the wizard's project survey, pick
// lists as drop-down cells, the date with its calendar, and every edit
// written straight into the survey.
#include "Forms/Project/kvldPrjSurvey.h"
#include "Library/DataView/unObjPropDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <memory>
#include <vector>

class QWidget;

namespace kvld {

class TNewProjectWizard;

// A property grid whose editor mode is off while a mouse button pressed
// outside the data cells is held, so a press on a title or the empty area
// does not leave an editor open on the current cell.
class TSurveyGrid : public TThunderGrid {
public:
    explicit TSurveyGrid(QWidget* Parent) : TThunderGrid(Parent) {}

protected:
    void GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double) override;
    void GridMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;

private:
    bool FEditingHeld = false;
};

// The rows of one grid: the table's properties in table order.
class TSurveyPropView : public TObjPropDataView {
public:
    explicit TSurveyPropView(const std::vector<TPrjSurveyPage::TRow>& Rows) : FRows(Rows) {}
    int DataBind() override;

private:
    const std::vector<TPrjSurveyPage::TRow>& FRows;
};

class TSurveyGrids {
public:
    using TRow = TPrjSurveyPage::TRow;

    TSurveyGrids(QWidget* Parent, TNewProjectWizard& Logic);
    ~TSurveyGrids();

    // Columns "Index" (序号, hidden in the survey grid), "Caption" (名称) and
    // "PropValue" (内容).
    TSurveyGrid* FSurvey;
    TSurveyGrid* FSteel;

    // The rows of both grids over the wizard's project.
    void Fill();

private:
    struct TBinding {
        TBinding(TSurveyGrid* Grid, const std::vector<TRow>& Rows) : FGrid(Grid), FRows(Rows), FView(Rows) {}
        TSurveyGrid* FGrid;
        const std::vector<TRow>& FRows;
        TSurveyPropView FView;
        TThunderDataProvider FProvider;
    };
    void Bind(TBinding& Binding, bool Editable);
    const TRow* RowOf(const TBinding& Binding, int DataRow) const;
    // False when the survey refused the text (the cell shows the survey's value again).
    bool Store(const TRow& Row, const std::string& Text);

    TNewProjectWizard& FLogic;
    TPrjSurveyPage FPage;
    std::unique_ptr<TBinding> FSurveyBinding;
    std::unique_ptr<TBinding> FSteelBinding;
};

} // namespace kvld
