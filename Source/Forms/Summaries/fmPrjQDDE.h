#pragma once
// The docked window "工程清单/定额": the project's bill and quota items as a tree
// grid with the commands to reorder, renumber, delete and export them. What it
// decides lives in kvld::TPrjQDDEWindow; the widget shows it.
#include "BusiModel/Project/kvldExchangeExport.h"
#include "BusiModel/Project/kvldPrjQDDEWindow.h"
#include "Forms/Summaries/kvldPrjQDDEObserver.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QWidget>

#include <filesystem>
#include <map>
#include <string>

class ICompSumListForm;
class QAction;
class QComboBox;
class QTabWidget;
class QToolBar;
class TThunderGrid;

class TfrmPrjQDDE : public QWidget {
    Q_OBJECT

public:
    explicit TfrmPrjQDDE(QWidget* Parent = nullptr);
    ~TfrmPrjQDDE() override;

    kvld::TPrjQDDEWindow& Logic() { return FLogic; }
    // Told of the open project's changes; rebuilds the window while it shows.
    kvld::TPrjQDDEObserver& Observer() { return FObserver; }
    TThunderGrid& thgPrjQDDE() { return *FGrid; }
    // The command of that name ("actMoveUp", …); nullptr for an unknown name.
    QAction* Action(const std::string& Name) const;

    void SetProject(TCaProject* Project);
    void ClearAll();
    // The rows let go of before a recalculation; the current row kept.
    void ClearRows();
    void RefreshAll();
    void RebuildTree();
    // The enabling of every command, as the action list's update does it.
    void UpdateActions();
    // The specialty filter "cbb1": "工程数据" and the project's specialties.
    QComboBox& cbb1() { return *FSpecialties; }
    // The detail pages below the tree.
    TThunderGrid& thgStatCompSubtotal() { return *FSubtotalGrid; }
    TThunderGrid& thgStatCompSummary() { return *FSummaryGrid; }
    // The window that a click on a "反查汇总构件" cell asks to show its summary.
    void SetFarSummaryForm(ICompSumListForm* Form) { FFarSummaryForm = Form; }

    // The folder below which "系统数据\窗体控件数据\frmPrjQDDE.xml" keeps the
    // tree grid's layout: the user's data folder unless set.
    void SetLayoutFolder(const std::filesystem::path& Folder) { FLayoutFolder = Folder; }
    // Applies the remembered layout: the user's file, else the shipped one.
    void LoadLayout();
    void SaveLayout();

private:
    QAction* AddAction(const char* Name, const char* Caption, const char* Hint);
    void ShowTree();
    void Export(kvld::TExchangeFile Kind);
    // The tree grid as a spreadsheet named after the project.
    void ExportExcel();
    void SpecialtyChanged(int Index);
    void WireGridEvents();
    TThunderGrid* AddDetailPage(QTabWidget* Pages, const char* Page, const char* Caption, const char* Grid,
                                TThunderDataProvider& Provider, bool Subtotal);
    void ShowDetails();

    kvld::TPrjQDDEWindow FLogic;
    kvld::TPrjQDDEObserver FObserver;
    TThunderDataProvider FProvider;
    TThunderGrid* FGrid;
    QToolBar* FToolBar;
    QComboBox* FSpecialties;
    TThunderDataProvider FSubtotalProvider;
    TThunderDataProvider FSummaryProvider;
    TThunderGrid* FSubtotalGrid;
    TThunderGrid* FSummaryGrid;
    ICompSumListForm* FFarSummaryForm = nullptr;
    std::filesystem::path FLayoutFolder;
    std::map<std::string, QAction*> FActions;
};
