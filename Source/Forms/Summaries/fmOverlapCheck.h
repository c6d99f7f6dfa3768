#pragma once
// The window "重叠检查": one row per pair of overlapping placed components
// that the project's overlap check found, with a button that finds the first
// of the pair on the drawing board; refresh, export and exit. What it decides
// lives in kvld::TOverlapCheck.
#include "Forms/Summaries/kvldOverlapCheck.h"

#include <QWidget>

#include <map>
#include <string>

class QAction;
class TThunderGrid;

class TFrmOverlapCheck : public QWidget {
    Q_OBJECT

public:
    explicit TFrmOverlapCheck(QWidget* Parent = nullptr);
    ~TFrmOverlapCheck() override;

    kvld::TOverlapCheck& Logic() { return FLogic; }
    TThunderGrid& thgOverlap() { return *FGrid; }
    // "actExportExcel", "actExit", "actRefresh".
    QAction* Action(const std::string& Name) const;

    void ShowOverlaps(TObject* OverlapList);
    // The rows let go and the window closed.
    void CloseOverlaps();
    void UpdateActions();

private:
    QAction* AddAction(const char* Name, const char* Caption, const char* Button);
    void ShowRows();
    void Export();

    kvld::TOverlapCheck FLogic;
    TThunderGrid* FGrid;
    std::map<std::string, QAction*> FActions;
};
