#include "Forms/Placement/fmWallPillarDistConfirmForm.h"

#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TfrmWallPillarDistConfirmForm::TfrmWallPillarDistConfirmForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmWallPillarDistConfirmForm");
    setWindowTitle("询问");
    setFixedSize(260, 170);
    Label1 = new QLabel("请选择自动生成的柱类型：", this);
    Label1->move(20, 14);
    rdgrpWallType = new QGroupBox("识别为", this);
    rdgrpWallType->setObjectName("rdgrpWallType");
    rdgrpWallType->setGeometry(20, 38, 220, 74);
    rbAZ = new QRadioButton("暗柱", rdgrpWallType);
    rbAZ->setObjectName("rbAZ");
    rbAZ->setGeometry(20, 24, 80, 22);
    rbConcrete = new QRadioButton("砼墙", rdgrpWallType);
    rbConcrete->setObjectName("rbConcrete");
    rbConcrete->setGeometry(20, 46, 80, 22);
    rbDZ = new QRadioButton("端柱", rdgrpWallType);
    rbDZ->setObjectName("rbDZ");
    rbDZ->setGeometry(120, 24, 80, 22);
    btnYes = new QPushButton("确定", this);
    btnYes->setObjectName("btnYes");
    btnYes->setGeometry(90, 126, 80, 27);
    btnYes->setDefault(true);
    connect(rbAZ, &QRadioButton::clicked, this, [this] { rbAZClick(); });
    connect(rbDZ, &QRadioButton::clicked, this, [this] { rbDZClick(); });
    connect(btnYes, &QPushButton::clicked, this, [this] { btnYesClick(); });
    FormCreate();
}

void TfrmWallPillarDistConfirmForm::FormCreate()
{
    rbAZ->setChecked(true);
    FLogic.Reset();
}

void TfrmWallPillarDistConfirmForm::ApplyChoice() { FLogic.Apply(rbAZ->isChecked(), rbDZ->isChecked()); }

void TfrmWallPillarDistConfirmForm::rbAZClick() { ApplyChoice(); }

void TfrmWallPillarDistConfirmForm::rbDZClick() { ApplyChoice(); }

void TfrmWallPillarDistConfirmForm::btnYesClick()
{
    ApplyChoice();
    accept();
}

namespace kvld {

void InstallWallPillarDistConfirmDialog()
{
    SetWallPillarDistConfirmDialog([](int& Choice) {
        TfrmWallPillarDistConfirmForm form(QApplication::activeWindow());
        if (form.exec() != QDialog::Accepted)
            return false;
        Choice = form.Kind();
        return true;
    });
}

} // namespace kvld
