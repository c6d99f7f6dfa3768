/*
 * Builds a fixed-size dialog that shows the rule text supplied by the same-name girder command. It
 * applies nothing itself: the buttons end it with accept or reject, and the caller acts on that
 * result.
 */
#include "Forms/Girders/fmApplySameNameGirder.h"

#include "BusiModel/Commands/Girders/unCaApplyInfoBySameNameGirderCommand.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

TfrmApplySameNameGirder::TfrmApplySameNameGirder(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmApplySameNameGirder");
    setWindowTitle("应用同名梁");
    setFixedSize(430, 230);
    GroupBox1 = new QGroupBox("规则", this);
    GroupBox1->setGeometry(10, 8, 410, 170);
    // The rules keep their own line breaks; the box shows them as they are written.
    QString rules = QString::fromStdString(TCaApplyInfoBySameNameGirderCommand::RulesText());
    // A text such as "a\r\nb" becomes "a\nb", so no carriage return reaches the label.
    rules.replace("\r\n", "\n");
    Label1 = new QLabel(rules, GroupBox1);
    auto* layout = new QVBoxLayout(GroupBox1);
    layout->addWidget(Label1);
    btnOK = new QPushButton("确定", this);
    btnOK->setGeometry(240, 190, 80, 27);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(330, 190, 80, 27);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
