#include "Forms/AxisNet/fmAxisInfo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAxisInfo::TfrmAxisInfo(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAxisInfo");
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    setFixedSize(260, 90);
    lblName = new QLabel("轴号名称：", this);
    lblName->setGeometry(16, 17, 80, 16);
    edtName = new QLineEdit(this);
    edtName->setObjectName("edtName");
    edtName->setGeometry(100, 14, 140, 21);
    edtName->setMaxLength(20);
    actOK = new QAction("确定", this);
    actCancel = new QAction("取消", this);
    btnOk = new QPushButton("确定", this);
    btnOk->setDefault(true);
    btnOk->setGeometry(80, 54, 75, 24);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(165, 54, 75, 24);
    connect(btnOk, &QPushButton::clicked, actOK, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actCancel, &QAction::trigger);
    connect(actOK, &QAction::triggered, this, [this] { actOKExecute(); });
    connect(actCancel, &QAction::triggered, this, &QDialog::reject);
}

void TfrmAxisInfo::SetCaption(const std::string& Caption)
{
    FLogic.SetCaption(Caption);
    setWindowTitle(QString::fromStdString(Caption));
}

void TfrmAxisInfo::SetAxisNoText(const std::string& Text) { edtName->setText(QString::fromStdString(Text)); }

std::string TfrmAxisInfo::GetAxisNo()
{
    FLogic.SetNameText(edtName->text().toStdString());
    return FLogic.GetAxisNo();
}

void TfrmAxisInfo::actOKExecute()
{
    FLogic.SetNameText(edtName->text().toStdString());
    if (FLogic.actOKExecute())
        accept();
    else
        edtName->setFocus();
}

bool kvld::AskAssistantAxisNo(QWidget* Parent, std::string& AxisNo)
{
    TfrmAxisInfo prompt(Parent);
    prompt.SetCaption("轴号编辑");
    prompt.SetAxisNoText(AxisNo);
    if (prompt.exec() != QDialog::Accepted)
        return false;
    AxisNo = prompt.GetAxisNo();
    return true;
}
