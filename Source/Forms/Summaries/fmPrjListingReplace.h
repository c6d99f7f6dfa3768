#pragma once
// The dialog "修改工程清单编码": the project's bill items of one national code,
// the ones ticked taking a new three-digit suffix. What it decides lives in
// kvld::TPrjListingReplace.
#include "BusiModel/Project/kvldPrjListingReplace.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TBaseDataView;
class TThunderGrid;

class TfrmPrjListingReplace : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPrjListingReplace(QWidget* Parent = nullptr);
    ~TfrmPrjListingReplace() override;

    kvld::TPrjListingReplace& Logic() { return FLogic; }
    // False (and the dialog is not to be shown) without a project or rows.
    bool PrepareForBill(TCaProject* Project, TCaListing* Bill);
    // "确定": a refused suffix is named and the edit takes the focus.
    void btnOkClick();

    QLineEdit* edtSubCode;
    QLabel* lblNo;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    TThunderGrid* thgPrjListing;
    TThunderGrid* thgRelaComp;

private:
    void ShowRelated();

    kvld::TPrjListingReplace FLogic;
    TThunderDataProvider FListingProvider;
    TThunderDataProvider FRelatedProvider;
    std::unique_ptr<TBaseDataView> FRelatedView;
    std::vector<TCaCompSummary*> FRelated;
};
