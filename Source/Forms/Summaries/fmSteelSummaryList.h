#pragma once
// The docked window "钢筋汇总": the project's steel summary lines with their
// weights in tonnes, sorted by a column title or the sort commands, moved up
// and down, and exported. What it decides lives in kvld::TSteelSummaryListLogic.
#include "Forms/Summaries/kvldSteelSummaryList.h"

#include <QWidget>

#include <map>
#include <string>

class QAction;
class QToolBar;
class TThunderGrid;

class TfrmSteelSummaryList : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSteelSummaryList(QWidget* Parent = nullptr);
    ~TfrmSteelSummaryList() override;

    kvld::TSteelSummaryListLogic& Logic() { return FLogic; }
    TThunderGrid& thgSteelSummaryList() { return *FSummaryGrid; }
    TThunderGrid& thgSteel() { return *FSteelGrid; }
    // "actMoveUp", "actMoveDown", "actSortAToZ", "actSortZToA", "actExportExcel".
    QAction* Action(const std::string& Name) const;

    void SetProject(TCaProject* Project);
    void ClearProject();
    // Column Column of the title row sorted: Kind 0 a title click, 1 "升序", 2 "降序".
    void SortByColumn(int Column, int Kind);
    void UpdateActions();
    bool IsShowing() const;

private:
    QAction* AddAction(const char* Name, const char* Caption, bool Shown);
    void ShowRows();
    void Export();

    kvld::TSteelSummaryListLogic FLogic;
    QToolBar* FToolBar;
    TThunderGrid* FSummaryGrid;
    TThunderGrid* FSteelGrid;
    std::map<std::string, QAction*> FActions;
};
