/*
 * Shows the update message in a fixed-size dialog; FLogic talks to the update service and handles
 * the update button.
 */
#include "Forms/MainWindow/fmUpgradeInf.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldProgramVersion.h"

#include <QLabel>
#include <QPushButton>

// The dialog takes ownership of Service. FLogic is built in the initializer list, so its message
// is available when the body creates the label.
TfrmUpgradeInf::TfrmUpgradeInf(QWidget* Parent, std::unique_ptr<kvld::IUpdateService> Service)
    : QDialog(Parent),
      FLogic(Service ? std::move(Service) : kvld::MakeNewsUpdateService(), kvld::ProgramVersionText(),
             kvld::ProgramFolder() / "news.ini")
{
    setObjectName("frmUpgradeInf");
    setWindowTitle("信息提示");
    setFixedSize(404, 125);
    lbl1 = new QLabel(QString::fromStdString(FLogic.GetMessage()), this);
    lbl1->setGeometry(16, 16, 372, 50);
    lbl1->setWordWrap(true);
    btnUpdate = new QPushButton("马上更新(&U)", this);
    btnUpdate->setGeometry(200, 84, 90, 27);
    btnCancel = new QPushButton("下次再说(&C)", this);
    btnCancel->setGeometry(298, 84, 90, 27);
    connect(btnUpdate, &QPushButton::clicked, this, [this] { FLogic.btnUpdateClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
