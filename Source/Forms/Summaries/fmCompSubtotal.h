#pragma once
// The docked panel "构件小计" of the civil quantities: the upper tree grid of
// floors and component summaries, the lower grid of the selected row's
// components with a button that finds a component on the drawing board, and
// the boxes and commands of grouping, quantity, layout, filter, expansion and
// export. What it decides lives in kvld::TCompSubtotal.
#include "Forms/Summaries/kvldCompSubtotal.h"

#include <QWidget>

#include <map>
#include <vector>
#include <string>

class QAction;
class QComboBox;
class QToolBar;
class TThunderGrid;

class TfrmCompSubtotal : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCompSubtotal(QWidget* Parent = nullptr,
                              const std::filesystem::path& GroupingFile = {});
    ~TfrmCompSubtotal() override;

    kvld::TCompSubtotal& Logic() { return *FLogic; }
    TThunderGrid& thgSubTotalReport() { return *FTreeGrid; }
    TThunderGrid& thgComp() { return *FCompGrid; }
    QComboBox& cbDisplay() { return *FDisplay; }
    QComboBox& cbCaclResult() { return *FQuantity; }
    QComboBox& cbSmartLayout() { return *FLayout; }
    // "actExpand", "actCollapse", "actFilter", "actClearFilter", "actExportExcel", "actPrint".
    QAction* Action(const std::string& Name) const;

    void OpenProject(TCaProject* Project);
    // The project's quantities over a summary list of the caller's.
    void OpenSummaries(TCaProject* Project, TCaCompSummaryList* Summaries);
    void CloseProject();
    // The grids' layouts in the project's "窗体控件数据\frmCompSubtotal.xml",
    // kept with the program's form layout version; a file of an older version
    // is not applied. Errors are ignored.
    void LoadGridLayouts(const std::string& FormVersion);
    void SaveGridLayouts(const std::string& FormVersion);
    // The enabling of the commands, as the action list's update does it.
    void UpdateActions();
    // Whether the panel shows: visible, and its pane and the pane's site too.
    bool IsShowing() const;

private:
    QAction* AddAction(const char* Name, const char* Caption);
    QComboBox* AddBox(const char* Label, const char* LabelName, const char* Name);
    void ShowChoices();
    void ShowRows();
    void ApplyColumns(bool RebuildColumns);
    void SetQuantityCaptions();
    void SelectRow(int GridRow);
    void Filter();
    void Export();
    std::filesystem::path GridLayoutFile() const;

    std::unique_ptr<kvld::TCompSubtotal> FLogic;
    QToolBar* FToolBar;
    QComboBox* FDisplay;
    QComboBox* FQuantity;
    QComboBox* FLayout;
    // The tool bar entries of "计算结果" and its box, hidden in the dynamic layout.
    std::vector<QAction*> FQuantityEntries;
    TThunderGrid* FTreeGrid;
    TThunderGrid* FCompGrid;
    std::map<std::string, QAction*> FActions;
};
