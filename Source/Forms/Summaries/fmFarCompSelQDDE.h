#pragma once
// The bill and quota assignment window "选择清单/定额": the secondary summaries
// on the left, the statistics of the current summary and its components on
// the right. The main window makes one instance; the summary list binds it to
// a summary and shows it. What it decides lives in kvld::TFarCompSelQDDE.
#include "Forms/Summaries/kvldFarCompSelQDDE.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QWidget>

class QTabWidget;
class TThunderGrid;

class TfrmFarCompSelQDDE : public QWidget {
    Q_OBJECT

public:
    explicit TfrmFarCompSelQDDE(QWidget* Parent = nullptr);
    ~TfrmFarCompSelQDDE() override;

    kvld::TFarCompSelQDDE& Logic() { return FLogic; }
    TThunderGrid& thgFarCompSummary() { return *FTreeGrid; }
    TThunderGrid& thgCalcQty() { return *FStatGrid; }
    TThunderGrid& thgCompSumSearch() { return *FComponentGrid; }
    QTabWidget& pgcComp() { return *FPages; }
    QTabWidget& pgcSel() { return *FSelPages; }

    void Activate(TCaFartherCompSummary* FarSummary, TCaCompSummary* Summary, TCaProject* Project);
    void ResetWindow();
    void ShowRows();

private:
    kvld::TFarCompSelQDDE FLogic;
    TThunderDataProvider FTreeProvider;
    TThunderDataProvider FStatProvider;
    TThunderDataProvider FComponentProvider;
    TThunderGrid* FTreeGrid;
    TThunderGrid* FStatGrid;
    TThunderGrid* FComponentGrid;
    QTabWidget* FPages;
    QTabWidget* FSelPages;
};
