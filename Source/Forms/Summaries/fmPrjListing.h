#pragma once
// The dialog "相关工程清单": the project's bill items of a typed code, offered
// for reuse when a bill is assigned to a secondary summary, with the member
// summaries that use the chosen one. What it decides lives in
// kvld::TPrjListing; the caller prepares that and shows this when it offers rows.
#include "Forms/Summaries/kvldPrjListing.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QRadioButton;
class TBaseDataView;
class TCaCompSummary;
class TCaPrjListingView;
class TThunderGrid;

class TfrmPrjListing : public QDialog {
    Q_OBJECT

public:
    // Over a prepared logic, which outlives the dialog.
    explicit TfrmPrjListing(kvld::TPrjListing& Logic, QWidget* Parent = nullptr);
    ~TfrmPrjListing() override;

    QAction* AcUsePrjListing;
    QAction* AcCreateListing;
    QAction* AcCancel;
    QRadioButton* rbWithQuotas;    // "带定额" of rgAppendOpt
    QRadioButton* rbWithoutQuotas; // "不带定额"
    QLabel* lblNo;
    TThunderGrid* thgPrjListing;
    TThunderGrid* thgRelaComp;

private:
    void ShowRelated();

    kvld::TPrjListing& FLogic;
    TThunderDataProvider FListingProvider;
    TThunderDataProvider FRelatedProvider;
    std::unique_ptr<TCaPrjListingView> FListingView;
    std::unique_ptr<TBaseDataView> FRelatedView;
    std::vector<TCaCompSummary*> FRelated;
};
