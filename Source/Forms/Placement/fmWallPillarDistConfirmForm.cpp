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
    rgDistType = new QGroupBox("识别为", this);
    rgDistType->setGeometry(20, 38, 220, 74);
    rbHidden = new QRadioButton("暗柱", rgDistType);
    rbHidden->setGeometry(20, 24, 80, 22);
    rbHidden->setChecked(true);
    rbWall = new QRadioButton("砼墙", rgDistType);
    rbWall->setGeometry(20, 46, 80, 22);
    rbWall->setVisible(false);
    rbEnd = new QRadioButton("端柱", rgDistType);
    rbEnd->setGeometry(120, 24, 80, 22);
    btnOK = new QPushButton("确定", this);
    btnOK->setGeometry(90, 126, 80, 27);
    btnOK->setDefault(true);
    connect(rbHidden, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            FLogic.SelectItem(kvld::TWallPillarDistConfirm::kHidden);
    });
    connect(rbEnd, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            FLogic.SelectItem(kvld::TWallPillarDistConfirm::kEnd);
    });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

namespace kvld {

void InstallWallPillarDistConfirmDialog()
{
    SetWallPillarDistConfirmDialog([](int& Choice) {
        TfrmWallPillarDistConfirmForm form(QApplication::activeWindow());
        if (form.exec() != QDialog::Accepted)
            return false;
        Choice = form.Logic().GetChoice();
        return true;
    });
}

} // namespace kvld
