#pragma once
// The non-modal window "工程量计算书": the tree of the project's civil
// quantities by the chosen levels with one column per calculation result and
// its expression, the components of the chosen row below it with a button that
// finds a component on the drawing board, the boxes of grouping and display
// mode, filter, expansion, export and the toggle between the designed size and
// a small one at the board's corner. What it decides lives in kvld::TCalcExpr.
#include "Forms/Summaries/kvldCalcExpr.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QToolBar;
class TThunderGrid;
class TfrmCalcExprFrame;

class TfrmCalcExpr : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCalcExpr(QWidget* Parent = nullptr, const std::filesystem::path& GroupingFile = {});
    ~TfrmCalcExpr() override;

    kvld::TCalcExpr& Logic() { return *FLogic; }
    TfrmCalcExprFrame& frmCalcExprFrame() { return *FFrame; }
    TThunderGrid& thgSubTotalReport();
    TThunderGrid& thgComp() { return *FCompGrid; }
    QComboBox& cbDisplay() { return *FDisplay; }
    QComboBox& cbCaclResult() { return *FResult; }
    QComboBox& cbSmartLayout() { return *FLayout; }
    // "actSetFormPositon", "actExpand", "actCollapse", "actClearFilter",
    // "actFilter", "actExportExcel".
    QAction* Action(const std::string& Name) const;

    // The top-left corner of the drawing board on the screen.
    std::function<QPoint()> BoardOrigin;

    bool SetProject(TCaProject* Project);
    void ClearProject();
    // 400 × 200 at the board's corner.
    void Shrink();
    bool IsShrunk() const { return FShrunk; }
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    QAction* AddAction(const char* Name, const char* Caption, const char* Hint);
    QComboBox* AddBox(const char* Label, const char* LabelName, const char* Name, bool Shown);
    void ShowChoices();
    void ShowRows();
    void ApplyColumns(bool ExtraPass);
    void SelectRow(int GridRow);
    void ToggleSize();
    void Filter();
    void Export();

    std::unique_ptr<kvld::TCalcExpr> FLogic;
    QToolBar* FToolBar;
    QComboBox* FDisplay;
    QComboBox* FResult;
    QComboBox* FLayout;
    TfrmCalcExprFrame* FFrame;
    TThunderGrid* FCompGrid;
    std::map<std::string, QAction*> FActions;
    bool FShrunk = false;
    QSize FDesignedSize;
};
