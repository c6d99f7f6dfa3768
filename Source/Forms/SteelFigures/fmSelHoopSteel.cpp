/*
 * Puts the figure tree on the shared steel store into a dialog whose OK button accepts without
 * checking the selection. After it closes, callers read the pick through the two getters, which
 * ask the still existing tree view.
 */
#include "Forms/SteelFigures/fmSelHoopSteel.h"

#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/SteelFigures/fmSelSteelView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSelHoopSteel::TFrmSelHoopSteel(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("选择钢筋图形");
    frmSelSteelView = new TfrmSelSteelView(this);
    btnOk = new QPushButton("确定", this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frmSelSteelView, 1);
    all->addLayout(buttons);
    resize(640, 440);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    frmSelSteelView->SetStore(&kvld::GetSteelStore());
}

// A selected node whose data is not a TCaSysStoreSteel counts as no pick, so preset Name before
// the call or compare it afterwards.
void TFrmSelHoopSteel::GetSelectedName(std::string& Name) const
{
    if (auto* figure = dynamic_cast<TCaSysStoreSteel*>(frmSelSteelView->SelectedData()))
        Name = figure->GetName();
}

void TFrmSelHoopSteel::GetSelectedFormula(std::string& Formula) const
{
    if (auto* figure = dynamic_cast<TCaSysStoreSteel*>(frmSelSteelView->SelectedData()))
        Formula = figure->GetFormula();
}
