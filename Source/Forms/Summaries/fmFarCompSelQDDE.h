#pragma once
// The bill and quota assignment window "选择清单/定额": the secondary summaries
// on the left, the statistics of the current summary and its components on
// the right. The main window makes one instance; the summary list binds it to
// a summary and shows it. What it decides lives in kvld::TFarCompSelQDDE.
#include "Forms/Summaries/kvldFarCompSelQDDE.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QAction;
class QComboBox;
class QEventLoop;
class QSplitter;
class QTableWidget;
class QTabWidget;
class TCaCompQtyStat;
class TCaInputParamCond;
class TThunderGrid;
class TframSearch;

namespace kvld {
struct TTypedCodeRow;
}

class TfrmFarCompSelQDDE : public QWidget {
    Q_OBJECT

public:
    explicit TfrmFarCompSelQDDE(QWidget* Parent = nullptr);
    ~TfrmFarCompSelQDDE() override;

    kvld::TFarCompSelQDDE& Logic() { return FLogic; }
    TThunderGrid& thgFarCompSummary() { return *FTreeGrid; }
    TThunderGrid& thgCalcQty() { return *FStatGrid; }
    TThunderGrid& thgCompSumSearch() { return *FComponentGrid; }
    TThunderGrid& thgInputParamCondList() { return *FParamCondGrid; }
    TThunderGrid& thgCompSumProperty() { return *FSumCondGrid; }
    QTabWidget& pgcComp() { return *FPages; }
    QTabWidget& pgcSel() { return *FSelPages; }

    void Activate(TCaFartherCompSummary* FarSummary, TCaCompSummary* Summary, TCaProject* Project);
    void ResetWindow();
    void ShowRows();

    // The property dialogs' own copy: bound to one secondary summary, without
    // the summary tree and the guide page, the statistics 200 pixels high in a
    // 700 × 550 window, shown modally over Owner until it closes.
    static void ShowForSummary(QWidget* Owner, TCaFartherCompSummary& FarSummary, TCaProject& Project);
    void UseAsPropertyCopy();
    // Shown until it hides; the caller's work waits meanwhile.
    void ShowModal();
    QWidget& pnlComp() { return *FStatPanel; }

    // The library pages (fmFarCompSelQDDEPages.cpp): the guide items and their
    // quotas, the two library lists and the statistics grid's delete action.
    QTableWidget& thgCompList() { return *FGuideGrid; }
    QTableWidget& dbgrdCompListQ() { return *FGuideQuotaGrid; }
    QComboBox& cmbSpec() { return *FBillLibBox; }
    QComboBox& cbbQuato() { return *FQuotaLibBox; }
    QAction& actDelCompQty() { return *FDelCompQty; }
    // The statistic of the statistics grid's current row; nullptr for none.
    TCaCompQtyStat* CurrentRowStat() const;
    // The statistic of a data row of the statistics view; nullptr for none.
    TCaCompQtyStat* StatOfRow(int DataRow) const;
    // What a code typed on a data row of the statistics view makes: a new
    // bill, a new quota under a bill statistic, or a change of a statistic.
    kvld::TTypedCodeRow RowKindOf(int DataRow) const;
    // A double click on a guide item adds its bill and makes its row current;
    // one on a guide quota adds it under the current row's bill.
    // A plain list of rows selected whole, not edited.
    static QTableWidget* MakeList(QWidget* Parent, const char* Name, const QStringList& Titles);
    TframSearch& framBillSearch() { return *FBillSearch; }
    TframSearch& framQuotaSearch() { return *FQuotaSearch; }
    void AddGuideBill(int GuideRow);
    void AddGuideQuota(int QuotaRow);
    // The page "项目特征" of the current statistics row.
    QTableWidget& thgRelatedComponent() { return *FRelatedGrid; }
    QTableWidget& thgComponentParam() { return *FParamGrid; }
    QTableWidget& thgProjectCharacter() { return *FCharacterGrid; }

protected:
    void showEvent(QShowEvent* Event) override;
    // A mouse release on the tree binds its current row again, so that a
    // click on the row already current also rebinds.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The owner form takes the focus back.
    void hideEvent(QHideEvent* Event) override;

private:
    void BuildLibraryPages();
    void ShowLibraries();
    void ShowGuideItems();
    void ShowGuideQuotas();
    void SelectStatRow(TCaCompQtyStat* Stat);
    void BuildCharacteristicsPage();
    void BindStatGridEdits();
    // The related summaries, their parameters and the bill's characteristics
    // of the current statistics row.
    void ShowCharacteristics();
    void ShowComponentParams();
    void LocateInSearches();
    // The guide items and their quotas follow the statistics row.
    void FollowStatRow();

    kvld::TFarCompSelQDDE FLogic;
    TThunderDataProvider FTreeProvider;
    TThunderDataProvider FStatProvider;
    TThunderDataProvider FComponentProvider;
    TThunderDataProvider FParamCondProvider;
    TThunderDataProvider FSumCondProvider;
    TThunderGrid* FTreeGrid;
    TThunderGrid* FStatGrid;
    TThunderGrid* FComponentGrid;
    TThunderGrid* FParamCondGrid;
    TThunderGrid* FSumCondGrid;
    QTabWidget* FPages;
    QSplitter* FStatSplitter;
    QWidget* FStatPanel;
    QTabWidget* FSelPages;
    QEventLoop* FModalLoop = nullptr;
    int FStatPanelHeight = 0;
    QTableWidget* FGuideGrid = nullptr;
    QTableWidget* FGuideQuotaGrid = nullptr;
    QComboBox* FBillLibBox = nullptr;
    QComboBox* FQuotaLibBox = nullptr;
    QAction* FDelCompQty = nullptr;
    TframSearch* FBillSearch = nullptr;
    TframSearch* FQuotaSearch = nullptr;
    QTableWidget* FRelatedGrid = nullptr;
    QTableWidget* FParamGrid = nullptr;
    QTableWidget* FCharacterGrid = nullptr;
    std::vector<TObject*> FRelatedRows;
    std::vector<TCaInputParamCond*> FParamRows;
    bool FFillingLibraries = false;
};
