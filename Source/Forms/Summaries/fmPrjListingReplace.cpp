#include "Forms/Summaries/fmPrjListingReplace.h"

#include "BusiModel/Project/kvldPrjQDDEWindow.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

struct TColumn {
    const char* FField;
    const char* FTitle;
    const char* FProp;
    bool FVisible;
    TThunderButtonStyle FButton;
};

void AddColumns(TThunderGrid& Grid, TThunderDataProvider& Provider, std::initializer_list<TColumn> Columns)
{
    for (const TColumn& c : Columns) {
        TThunderColumn* column = Grid.Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetVisible(c.FVisible);
        column->SetButtonStyle(c.FButton);
        column->SetReadOnly(c.FButton != tgbsCheckBox);
        TThunderProvField* field = Provider.AddField();
        field->SetFieldName(c.FField);
        field->SetPropName(c.FProp);
    }
}

} // namespace

TfrmPrjListingReplace::TfrmPrjListingReplace(QWidget* Parent)
    : QDialog(Parent), FRelatedView(std::make_unique<kvld::TCompSummaryRowsView>(FRelated))
{
    setObjectName("frmPrjListingReplace");
    setWindowTitle("修改工程清单编码");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addWidget(new QLabel("后三位编码：", this));
    edtSubCode = new QLineEdit(this);
    edtSubCode->setObjectName("edtSubCode");
    // Digits only; backspace always works in a line edit.
    edtSubCode->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edtSubCode));
    top->addWidget(edtSubCode);
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    top->addWidget(btnOk);
    top->addWidget(btnCancel);
    layout->addLayout(top);
    auto* caption = new QHBoxLayout();
    caption->addWidget(new QLabel("工程中前面编号为", this));
    lblNo = new QLabel(this);
    lblNo->setObjectName("lblNo");
    caption->addWidget(lblNo);
    caption->addSpacing(8);
    caption->addWidget(new QLabel("的清单项列表如下: ", this));
    caption->addStretch();
    layout->addLayout(caption);
    thgPrjListing = new TThunderGrid(this);
    thgPrjListing->setObjectName("thgPrjListing");
    layout->addWidget(thgPrjListing);
    layout->addWidget(new QLabel("套用该清单的相关汇总构件", this));
    thgRelaComp = new TThunderGrid(this);
    thgRelaComp->setObjectName("thgRelaComp");
    layout->addWidget(thgRelaComp);

    AddColumns(*thgPrjListing, FListingProvider,
               {{"Index", "序号", "", true, tgbsNone},
                {"DispCode", "编码", "DispCode", true, tgbsNone},
                {"Name", "清单名称", "Name", true, tgbsNone},
                {"Units", "单位", "Units", true, tgbsNone},
                {"Checked", "选择", "Checked", true, tgbsCheckBox}});
    AddColumns(*thgRelaComp, FRelatedProvider,
               {{"Index", "序号", "", true, tgbsNone}, {"Name", "名称", "DisplayName", true, tgbsNone}});
    kvld::NumberSummaryRows(FListingProvider);
    kvld::NumberSummaryRows(FRelatedProvider);
    FListingProvider.SetDataView(&FLogic.View());
    FLogic.View().SetDataProvider(&FListingProvider);
    thgPrjListing->SetDataProvider(&FListingProvider);
    FListingProvider.SetComponentView(thgPrjListing);
    FRelatedProvider.SetDataView(FRelatedView.get());
    FRelatedView->SetDataProvider(&FRelatedProvider);
    thgRelaComp->SetDataProvider(&FRelatedProvider);
    FRelatedProvider.SetComponentView(thgRelaComp);
    thgPrjListing->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        FLogic.SelectRow(Grid->GridRowToDataRow(ARow));
        ShowRelated();
    };

    connect(btnOk, &QPushButton::clicked, this, &TfrmPrjListingReplace::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(2); });
}

TfrmPrjListingReplace::~TfrmPrjListingReplace()
{
    thgPrjListing->SetDataProvider(nullptr);
    thgRelaComp->SetDataProvider(nullptr);
    FLogic.View().SetDataProvider(nullptr);
    FRelatedView->SetDataProvider(nullptr);
    FListingProvider.SetDataView(nullptr);
    FRelatedProvider.SetDataView(nullptr);
}

bool TfrmPrjListingReplace::PrepareForBill(TCaProject* Project, TCaListing* Bill)
{
    if (!FLogic.PrepareForBill(Project, Bill))
        return false;
    lblNo->setText(QString::fromStdString(FLogic.GetBillCode()));
    edtSubCode->setText(QString::fromStdString(FLogic.GetSubCode()));
    // The rows are bound already; binding them again would drop the tick.
    thgPrjListing->RefreshView();
    thgPrjListing->SetRow(thgPrjListing->DataRowToGridRow(FLogic.GetCurrentRow()));
    ShowRelated();
    return true;
}

void TfrmPrjListingReplace::ShowRelated()
{
    FRelated = FLogic.RelatedSummaries();
    FRelatedView->DataBind();
    FRelatedProvider.RefreshView();
}

void TfrmPrjListingReplace::btnOkClick()
{
    const std::string refused = FLogic.Confirm(edtSubCode->text().toStdString(), nullptr);
    if (!refused.empty()) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, refused, "提示");
        edtSubCode->setFocus();
        return;
    }
    FRelated.clear();
    thgPrjListing->RefreshView();
    FRelatedView->DataBind();
    FRelatedProvider.RefreshView();
    accept();
}
