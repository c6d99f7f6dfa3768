/*
 * Takes a rotation angle as text and leaves its interpretation to the logic object. Enter in the
 * edit box and the OK button both lead to btnOkClick, after which AngleRadians gives the result.
 */
#include "Forms/BoardDialogs/fmRotateByPoint.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TfrmRotateByPoint::TfrmRotateByPoint(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRotateByPoint");
    setWindowTitle("设置旋转角度");
    setFixedSize(280, 140);
    pgcRotate = new QTabWidget(this);
    pgcRotate->setGeometry(8, 8, 264, 80);
    auto* page = new QWidget;
    pgcRotate->addTab(page, "旋转角度");
    // The box starts with the logic's own angle text, so pressing OK at once submits that value.
    edtVerifyAngle = new QLineEdit(QString::fromStdString(FLogic.GetAngleText()), page);
    edtVerifyAngle->setGeometry(20, 12, 150, 21);
    btnOk = new QPushButton("确定", this);
    btnOk->setGeometry(30, 100, 75, 27);
    btnApply = new QPushButton("应用", this);
    btnApply->setGeometry(112, 100, 75, 27);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(194, 100, 75, 27);
    connect(edtVerifyAngle, &QLineEdit::returnPressed, this, [this] { btnOkClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRotateByPoint::showEvent(QShowEvent* Event)
{
    edtVerifyAngle->setFocus();
    QDialog::showEvent(Event);
}

void TfrmRotateByPoint::btnOkClick()
{
    // The logic works from the text it was last given, so the text must be handed over before
    // btnOKClick; the dialog then closes without testing a result.
    FLogic.SetAngleText(edtVerifyAngle->text().toStdString());
    FLogic.btnOKClick();
    accept();
}
