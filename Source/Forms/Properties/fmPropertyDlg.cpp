#include "Forms/Properties/fmPropertyDlg.h"

#include "Forms/Common/kvldFormRows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

} // namespace

TfrmPropertyDlg::TfrmPropertyDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmPropertyDlg");
    setWindowTitle(QString::fromUtf8("编辑属性"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    edtName = new QLineEdit(this);
    edtName->setObjectName("edtName");
    FNameStar = kvld::AddStarredRow(*form, this, "属性名", edtName);
    cbbType = kvld::NamedComboBox(this, "cbbType", kvld::TPropertyDlg::TypeNames(), false);
    form->addRow(QString::fromUtf8("数据类型"), cbbType);
    cbbGroup = kvld::NamedComboBox(this, "cbbGroup", kvld::TPropertyDlg::Groups(), false);
    FGroupStar = kvld::AddStarredRow(*form, this, "分组类型:", cbbGroup);
    cbbUnits = kvld::NamedComboBox(this, "cbbUnits", kvld::TPropertyDlg::UnitNames(), true);
    form->addRow(QString::fromUtf8("单位"), cbbUnits);
    auto* display = new QHBoxLayout;
    rbDisplay = new QRadioButton(QString::fromUtf8("是"), this);
    rbHide = new QRadioButton(QString::fromUtf8("否"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(rbDisplay);
    group->addButton(rbHide);
    display->addWidget(rbDisplay);
    display->addWidget(rbHide);
    form->addRow(QString::fromUtf8("显示表达式"), display);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(QString::fromUtf8("确定"), this);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    btnCancel->setObjectName("btnCancel");
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

int TfrmPropertyDlg::Setup(TCaCompParam& Param, int Mode)
{
    FLogic.Setup(Param, Mode);
    setWindowTitle(Q(FLogic.Caption));
    edtName->setText(Q(FLogic.Name));
    FNameStar->setVisible(FLogic.StarsVisible);
    FGroupStar->setVisible(FLogic.StarsVisible);
    cbbType->setCurrentIndex(cbbType->findText(Q(FLogic.TypeName)));
    cbbGroup->setCurrentIndex(cbbGroup->findText(Q(FLogic.Group)));
    cbbUnits->setCurrentText(Q(FLogic.Units));
    (FLogic.DisplayExpr ? rbDisplay : rbHide)->setChecked(true);
    edtName->setEnabled(FLogic.KeyFieldsEnabled);
    cbbType->setEnabled(FLogic.KeyFieldsEnabled);
    cbbUnits->setEnabled(FLogic.KeyFieldsEnabled);
    return 1;
}

void TfrmPropertyDlg::btnOkClick()
{
    FLogic.Name = edtName->text().toStdString();
    FLogic.TypeName = cbbType->currentText().toStdString();
    FLogic.Group = cbbGroup->currentText().toStdString();
    FLogic.Units = cbbUnits->currentText().toStdString();
    FLogic.DisplayExpr = !rbHide->isChecked();
    const bool accepted = FLogic.Ok();
    edtName->setText(QString::fromStdString(FLogic.Name));
    if (FLogic.Focus == kvld::TPropertyDlg::fcName)
        edtName->setFocus();
    else if (FLogic.Focus == kvld::TPropertyDlg::fcGroup)
        cbbGroup->setFocus();
    if (accepted)
        accept();
}
