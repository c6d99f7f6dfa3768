#include "Forms/Summaries/fmPrjListing.h"

#include "BusiModel/Project/kvldPrjQDDEWindow.h"
#include "BusiModel/Project/unCaPrjListingView.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using TColumn = kvld::TGridColumn;

const TColumn kListingColumns[] = {{"Index", "序号", 40, true},   {"DispCode", "编码", 110, true},
                                   {"Name", "清单名称", 200, true}, {"Units", "单位", 50, true},
                                   {"Code", "清单编码", 90, false},  {"Qty", "", 60, false},
                                   {"Concrete", "", 60, false}};
const TColumn kRelatedColumns[] = {{"Index", "序号", 40, true}, {"DisplayName", "名称", 200, true},
                                   {"CompCode", "", 60, false}};

void Bind(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View, std::span<const TColumn> Columns)
{
    kvld::AddSummaryColumns(Grid, Provider, Columns);
    kvld::NumberSummaryRows(Provider);
    kvld::BindSummaryGrid(Grid, Provider, View);
}

QAction* AddAction(QWidget* Owner, QLayout* Bar, const char* Name, const char* Caption)
{
    auto* action = new QAction(Caption, Owner);
    action->setObjectName(Name);
    auto* button = new QToolButton(Owner);
    button->setDefaultAction(action);
    Bar->addWidget(button);
    return action;
}

} // namespace

TfrmPrjListing::TfrmPrjListing(kvld::TPrjListing& Logic, QWidget* Parent)
    : QDialog(Parent), FLogic(Logic), FListingView(std::make_unique<TCaPrjListingView>()),
      FRelatedView(std::make_unique<kvld::TCompSummaryRowsView>(FRelated))
{
    setObjectName("frmPrjListing");
    setWindowTitle("相关工程清单");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    AcUsePrjListing = AddAction(this, bar, "AcUsePrjListing", "引用工程清单");
    AcCreateListing = AddAction(this, bar, "AcCreateListing", "新建清单");
    AcCancel = AddAction(this, bar, "AcCancel", "取消");
    rbWithQuotas = new QRadioButton("带定额", this);
    rbWithoutQuotas = new QRadioButton("不带定额", this);
    auto* options = new QButtonGroup(this);
    options->setObjectName("rgAppendOpt");
    for (QRadioButton* button : {rbWithQuotas, rbWithoutQuotas}) {
        options->addButton(button);
        bar->addWidget(button);
    }
    rbWithQuotas->setChecked(FLogic.GetWithQuotas());
    rbWithoutQuotas->setChecked(!FLogic.GetWithQuotas());
    // Only a new statistic can come with or without the bill's quotas.
    rbWithQuotas->setVisible(FLogic.GetMode() == 0);
    rbWithoutQuotas->setVisible(FLogic.GetMode() == 0);
    bar->addStretch();
    layout->addLayout(bar);

    auto* caption = new QWidget(this);
    auto* captionLine = new QHBoxLayout(caption);
    captionLine->addWidget(new QLabel("工程中前面编号为", caption));
    lblNo = new QLabel(QString::fromStdString(FLogic.GetTypedCode()), caption);
    lblNo->setObjectName("lblNo");
    captionLine->addWidget(lblNo);
    captionLine->addSpacing(8);
    captionLine->addWidget(new QLabel("的清单项列表如下: ", caption));
    captionLine->addStretch();
    // Browsing all bills names no code.
    caption->setVisible(!FLogic.GetTypedCode().empty());
    layout->addWidget(caption);
    thgPrjListing = new TThunderGrid(this);
    thgPrjListing->setObjectName("thgPrjListing");
    layout->addWidget(thgPrjListing);
    layout->addWidget(new QLabel("套用该清单的相关汇总构件", this));
    thgRelaComp = new TThunderGrid(this);
    thgRelaComp->setObjectName("thgRelaComp");
    layout->addWidget(thgRelaComp);
    Bind(*thgPrjListing, FListingProvider, *FListingView, kListingColumns);
    Bind(*thgRelaComp, FRelatedProvider, *FRelatedView, kRelatedColumns);

    // The rows the logic offers, in the project's order.
    FListingView->OnFilterRow = [this](TObject* Object, bool& Accept) {
        const auto& rows = FLogic.Rows();
        Accept = std::find(rows.begin(), rows.end(), dynamic_cast<TCaListing*>(Object)) != rows.end();
    };
    if (!FLogic.Rows().empty())
        FListingView->SetOwnerObject(FLogic.Rows().front()->GetOwner());
    FListingView->DataBind();
    FListingProvider.RefreshView();
    ShowRelated();

    thgPrjListing->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        FLogic.SelectRow(Grid->GridRowToDataRow(ARow));
        ShowRelated();
    };
    thgRelaComp->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        FLogic.SetRelatedRow(Grid->GridRowToDataRow(ARow));
    };
    connect(rbWithoutQuotas, &QRadioButton::toggled, this, [this](bool Checked) { FLogic.SetWithQuotas(!Checked); });
    connect(AcUsePrjListing, &QAction::triggered, this, [this] {
        if (FLogic.UsePrjListing())
            accept();
    });
    connect(AcCreateListing, &QAction::triggered, this, [this] {
        if (FLogic.CreateListing())
            accept();
    });
    connect(AcCancel, &QAction::triggered, this, &QDialog::reject);
}

TfrmPrjListing::~TfrmPrjListing()
{
    for (TThunderGrid* grid : {thgPrjListing, thgRelaComp})
        grid->SetDataProvider(nullptr);
    FListingView->SetDataProvider(nullptr);
    FRelatedView->SetDataProvider(nullptr);
    FListingProvider.SetDataView(nullptr);
    FRelatedProvider.SetDataView(nullptr);
}

void TfrmPrjListing::ShowRelated()
{
    FRelated = FLogic.RelatedRows();
    FRelatedView->DataBind();
    FRelatedProvider.RefreshView();
}
