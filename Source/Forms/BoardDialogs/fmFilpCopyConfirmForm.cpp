/*
 * Asks whether the source shapes are to be deleted and passes the answer to FLogic, where the
 * caller reads it through Logic().
 */
#include "Forms/BoardDialogs/fmFilpCopyConfirmForm.h"

#include <QLabel>
#include <QPushButton>

TTfrmFilpCopyConfirmForm::TTfrmFilpCopyConfirmForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmFilpCopyConfirmForm");
    setWindowTitle("询问");
    setFixedSize(260, 110);
    Label1 = new QLabel("是否要删除原来的图元？", this);
    Label1->move(30, 22);
    btnYes = new QPushButton("是", this);
    btnYes->setGeometry(40, 66, 80, 27);
    btnYes->setDefault(true);
    btnNO = new QPushButton("否", this);
    btnNO->setGeometry(140, 66, 80, 27);
    connect(btnYes, &QPushButton::clicked, this, [this] {
        // The logic takes the answer before accept ends the modal loop, so it is already set when
        // the caller resumes.
        FLogic.btnYesClick();
        accept();
    });
    connect(btnNO, &QPushButton::clicked, this, [this] {
        FLogic.btnNoClick();
        reject();
    });
}
