#include "Forms/Settings/fmPrjUnits.h"

#include "Forms/Project/kvldSaveAs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmPrjUnits::TfrmPrjUnits(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmPrjUnits");
    setWindowTitle("工程单位");
    cmbUnits = new QComboBox(this);
    cmbUnits->setObjectName("cmbUnits");
    for (const std::string& unit : kvld::ProjectUnitTexts())
        cmbUnits->addItem(QString::fromStdString(unit));
    cmbUnits->setCurrentIndex(-1);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("选择单位：", this));
    row->addWidget(cmbUnits, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(row);
    panel->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { actOKExecute(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPrjUnits::SetUnit(std::string_view Unit) { cmbUnits->setCurrentIndex(kvld::ProjectUnitIndex(Unit)); }

void TfrmPrjUnits::actOKExecute()
{
    if (cmbUnits->currentIndex() < 0) {
        reject();
        return;
    }
    FUnitText = cmbUnits->currentText().toStdString();
    accept();
}
