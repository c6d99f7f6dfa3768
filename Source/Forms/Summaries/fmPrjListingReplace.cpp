#include "Forms/Summaries/fmPrjListingReplace.h"

#include "BusiModel/Project/kvldPrjQDDEWindow.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Forms/Common/kvldGridColumns.h"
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

// A column of the dialog's grids and the property of the row object its
// provider field reads ("" for none).
struct TListingColumn {
    kvld::TGridColumn FColumn;
    const char* FProp;
};

// Width and alignment stay a grid column's own (100, left-justified).
constexpr TListingColumn Column(const char* Field, const char* Title, const char* Prop,
                                TThunderButtonStyle Button = tgbsNone)
{
    return {{Field, Title, 100, true, Button, taLeftJustify}, Prop};
}

// Only a check box column can be edited.
void AddColumns(TThunderGrid& Grid, TThunderDataProvider& Provider, std::initializer_list<TListingColumn> Columns)
{
    for (const TListingColumn& c : Columns) {
        kvld::AddGridColumn(Grid, c.FColumn)->SetReadOnly(c.FColumn.Button != tgbsCheckBox);
        kvld::AddProviderField(Provider, c.FColumn.Field, c.FProp);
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
               {Column("Index", "序号", ""), Column("DispCode", "编码", "DispCode"), Column("Name", "清单名称", "Name"),
                Column("Units", "单位", "Units"), Column("Checked", "选择", "Checked", tgbsCheckBox)});
    AddColumns(*thgRelaComp, FRelatedProvider, {Column("Index", "序号", ""), Column("Name", "名称", "DisplayName")});
    kvld::NumberSummaryRows(FListingProvider);
    kvld::NumberSummaryRows(FRelatedProvider);
    kvld::BindSummaryGrid(*thgPrjListing, FListingProvider, FLogic.View());
    kvld::BindSummaryGrid(*thgRelaComp, FRelatedProvider, *FRelatedView);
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
