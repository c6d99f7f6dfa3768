/*
 * Asks for the range of a vertical deduction and, once confirmed, passes the project and the
 * chosen range on to RunVerticalDeduction.
 */
#include "Forms/MainWindow/fmSelectDeductionHeight.h"

#include "BusiModel/Rules/unCaDeductionHeight.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmSelectDeductionHeight::TfrmSelectDeductionHeight(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("选择垂直方向扣减范围");
    rgDeductionHeightType = new QGroupBox("垂直方向扣减范围", this);
    // Sharing the group box as parent makes the two radio buttons exclude each other. Neither is
    // checked at the start.
    rbAll = new QRadioButton("全部", rgDeductionHeightType);
    rbChanged = new QRadioButton("有改动", rgDeductionHeightType);
    auto* items = new QVBoxLayout(rgDeductionHeightType);
    items->addWidget(rbAll);
    items->addWidget(rbChanged);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    rgDeductionHeightType->setGeometry(12, 10, 220, 80);
    btnOk->setGeometry(60, 102, 75, 25);
    btnCancel->setGeometry(150, 102, 75, 25);
    resize(245, 140);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

int TfrmSelectDeductionHeight::GetDeductionHeightType() const
{
    return rbAll->isChecked() ? TCaDeductionHeight::kAllComponents : TCaDeductionHeight::kChangedComponents;
}

void kvld::ExecuteDeductionHeight(TObject* Project, QWidget* Parent)
{
    TfrmSelectDeductionHeight form(Parent);
    // Closing the window counts as a cancel too. The form lives on the stack until the function
    // ends, so its radio buttons can still be read after exec returns.
    if (form.exec() != QDialog::Accepted)
        return;
    RunVerticalDeduction(Project, form.GetDeductionHeightType());
}
