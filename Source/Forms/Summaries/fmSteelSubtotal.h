#pragma once
// The docked window "钢筋小计": on top the steel subtotal tree in the report
// frame's grid (serial number, node, total kg), below the bars of the
// selected node with a button that finds their component on the drawing
// board, and the commands of expansion, filter, export, grouping and the
// diameter-band view. What it decides lives in kvld::TSteelSubtotal.
#include "Forms/Summaries/kvldSteelSubtotal.h"

#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QToolBar;
class TThunderGrid;

// The frame that holds the report grid of the tree.
class TFrmSteelSubTotalReportFrame : public QWidget {
    Q_OBJECT

public:
    explicit TFrmSteelSubTotalReportFrame(QWidget* Parent = nullptr);
    TThunderGrid& thgSubTotalReport() { return *FGrid; }

private:
    TThunderGrid* FGrid;
};

class TfrmSteelSubtotal : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSteelSubtotal(QWidget* Parent = nullptr, const std::filesystem::path& GroupingFile = {});
    ~TfrmSteelSubtotal() override;

    kvld::TSteelSubtotal& Logic() { return *FLogic; }
    TFrmSteelSubTotalReportFrame& frmSteelSubTotalReportFrame() { return *FFrame; }
    TThunderGrid& thgSubTotalReport() { return FFrame->thgSubTotalReport(); }
    TThunderGrid& thgComp() { return *FCompGrid; }
    QComboBox& cbDisplay() { return *FDisplay; }
    QCheckBox& ckbRange() { return *FRange; }
    // "actExpand", "actCollapse", "actFilter", "actClearFilter", "actExportExcel", "actShowRange".
    QAction* Action(const std::string& Name) const;

    void SetProject(TCaProject* Project);
    void ClearProject();
    // The grids' layouts in the project's "窗体控件数据\frmSteelSubtotal.xml"
    // under "钢筋小计", as the civil subtotal keeps its own.
    void LoadGridLayouts(const std::string& FormVersion);
    void SaveGridLayouts(const std::string& FormVersion);
    // The enabling of the commands, as the action list's update does it.
    void UpdateActions();
    // Whether the window shows: visible, and its pane and the pane's site too.
    bool IsShowing() const;

private:
    QAction* AddAction(const char* Name, const char* Caption);
    void ShowChoices();
    void ShowRows();
    void SelectRow(int GridRow);
    void Filter();
    void Export();
    std::filesystem::path GridLayoutFile() const;

    std::unique_ptr<kvld::TSteelSubtotal> FLogic;
    QToolBar* FToolBar;
    QComboBox* FDisplay;
    QCheckBox* FRange;
    TFrmSteelSubTotalReportFrame* FFrame;
    TThunderGrid* FCompGrid;
    std::map<std::string, QAction*> FActions;
};
