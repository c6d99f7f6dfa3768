#include "Forms/Properties/fmPropertyDlg.h"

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

void Fill(QComboBox& Box, const std::vector<std::string>& Items)
{
    Box.clear();
    for (const std::string& item : Items)
        Box.addItem(Q(item));
}

} // namespace

TfrmPropertyDlg::TfrmPropertyDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmPropertyDlg");
    setWindowTitle(QString::fromUtf8("编辑属性"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const auto starred = [&](const char* Caption, QWidget* Field, QLabel*& Star) {
        auto* row = new QHBoxLayout;
        row->addWidget(Field, 1);
        Star = new QLabel("*", this);
        row->addWidget(Star);
        form->addRow(QString::fromUtf8(Caption), row);
    };
    edtName = new QLineEdit(this);
    edtName->setObjectName("edtName");
    starred("属性名", edtName, FNameStar);
    cbbType = new QComboBox(this);
    cbbType->setObjectName("cbbType");
    Fill(*cbbType, kvld::TPropertyDlg::TypeNames());
    form->addRow(QString::fromUtf8("数据类型"), cbbType);
    cbbGroup = new QComboBox(this);
    cbbGroup->setObjectName("cbbGroup");
    Fill(*cbbGroup, kvld::TPropertyDlg::Groups());
    starred("分组类型:", cbbGroup, FGroupStar);
    cbbUnits = new QComboBox(this);
    cbbUnits->setObjectName("cbbUnits");
    cbbUnits->setEditable(true);
    Fill(*cbbUnits, kvld::TPropertyDlg::UnitNames());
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
