#pragma once
// The civil summary list window "汇总构件": the secondary summaries and their
// component summaries above, the components of the selected summary below,
// shown by the main window in the drawing board's pane. What it decides lives
// in kvld::TFarCompSummaryList; the widget shows it.
#include "Forms/Summaries/kvldFarCompSummaryList.h"
#include "Forms/Summaries/unCompSumListFormIntf.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ICaProjectObserver;
class QAction;
class QComboBox;
class QToolBar;
class TCaBaseComponent;
class TCaFartherCompSummary;
class TfrmImage;
class TfrmPrjQDDE;
class TThunderGrid;

class TfrmFarCompSummaryList : public QWidget, public ICompSumListForm {
    Q_OBJECT

public:
    explicit TfrmFarCompSummaryList(QWidget* Parent = nullptr);
    ~TfrmFarCompSummaryList() override;

    kvld::TFarCompSummaryList& Logic() { return FLogic; }
    TThunderGrid& thgCompSummaryList() { return *FSummaryGrid; }
    TThunderGrid& thgComp() { return *FCompGrid; }
    QComboBox& cbCustomDisplay() { return *FDisplayModes; }
    QComboBox& cbbNode() { return *FNodes; }
    // The command of that name ("actExpand", …); nullptr for an unknown name.
    QAction* Action(const std::string& Name) const;

    void SetProject(TCaProject* Project);
    void ClearProject();
    // The grids again from the logic's rows, the selected row current.
    void ShowRows();
    void UpdateActions();
    // A click on a title cell of the upper grid: sorts by its column.
    void SortByColumn(int Column, int Kind);
    // The upper grid shows the display mode's columns.
    void ApplyDisplayColumns(bool RefreshNames);

    // ICompSumListForm: the summary's row selected, its components below; a
    // hidden window asks the main window to show it first, and a summary the
    // filter hides asks "反查的汇总构件已被过滤，是否清除过滤条件？".
    void LocateSummary(TCaCompSummary* Summary) override;
    // Shows the window in its pane (the main window's "土建汇总"); installed
    // by the main window.
    std::function<void()> OnShowRequest;

    // "过滤": the dialog "过滤条件" over the project and the filter; on OK its
    // conditions become the filter. The list is rebuilt either way.
    void Filter();

    // The grid layouts: the program's file at start-up and destruction (its
    // version not compared on reading), the project's at open and close (a
    // file older than "1.00.0007" is not applied). Errors are ignored.
    void LoadProgramLayout();
    void SaveProgramLayout();
    void LoadProjectLayout();
    void SaveProjectLayout();
    // A new file holding "构件汇总" with "VER" and both grids' elements empty;
    // true when it was written.
    static bool CreateLayoutFile(const std::filesystem::path& File);

    // The windows told when the order of the summaries changes.
    bool SetDrawingBoard(TfrmImage* Board);
    bool SetProjectItemsWindow(TfrmPrjQDDE* Window);
    void SetSubtotalObserver(ICaProjectObserver* Observer) { FSubtotalObserver = Observer; }
    // The project items window refreshed and the subtotal window told that
    // the project changed.
    void NotifyLinkedWindows();
    void MoveSummary(int Direction);
    // The display modes from the project's display-column file.
    void FillDisplayModes();
    // "单个展示", "动态列展示" or "定制动态列" chosen in cbCustomDisplay.
    void DisplayModeChanged(int Index);
    // The mode shown and the display columns into the project's file.
    void SaveDisplayChoice();
    // The columns chosen in "展示列设置" over the available and the chosen
    // ones; nothing when cancelled. The dialog unless replaced.
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& Available,
                                                          const std::vector<std::string>& Chosen)>
        ChooseColumns;
    // "套清单定额": the assignment window bound to the current row's secondary
    // summary (and member) and shown; with no row to the project alone. A
    // member whose group is not found shows the window unchanged.
    void AssignBillsAndQuotas();
    // Binds the assignment window (nil summaries: the project alone; Bind
    // false only shows it); installed by the main window.
    std::function<void(TCaFartherCompSummary* FarSummary, TCaCompSummary* Summary, bool Bind)> OnAssign;
    // Locates a component on the drawing board; false when it has no shape.
    // The drawing board's own locate unless replaced.
    std::function<bool(TCaBaseComponent*)> LocateComponent;

private:
    QAction* AddAction(const char* Name, const char* Caption);
    void BuildColumns();
    void WireEvents();
    void LocateRowComponent(int Row);
    void ExportExcel();
    // 名称 widens to its longest name, indent included.
    void FitNameColumn();

    kvld::TFarCompSummaryList FLogic;
    TThunderDataProvider FSummaryProvider;
    TThunderDataProvider FCompProvider;
    TThunderGrid* FSummaryGrid;
    TThunderGrid* FCompGrid;
    QToolBar* FToolBar;
    QComboBox* FDisplayModes;
    QComboBox* FNodes;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

    std::map<std::string, QAction*> FActions;
    int FModeIndex = 0;
    QPointer<TfrmImage> FDrawingBoard;
    QPointer<TfrmPrjQDDE> FProjectItems;
    ICaProjectObserver* FSubtotalObserver = nullptr;
    // A sort lets the title's double click pass; a press on a data row makes
    // the double click assign again.
    bool FAssignOnDblClick = true;
    // The width the names needed when 名称 was last fitted to them.
    int FFittedNameWidth = 0;
};
