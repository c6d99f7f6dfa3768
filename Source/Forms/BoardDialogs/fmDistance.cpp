/*
 * Asks for an offset distance, which is typed in or, through BitBtn1, left to another way of
 * getting it. Both ways end in accept(), so the dialog's result alone does not tell them apart;
 * FLogic is told which button it was. FLogic also judges the characters typed, the text on leaving
 * the field and the text at OK, while the dialog handles focus and closing.
 */
#include "Forms/BoardDialogs/fmDistance.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

TfrmDistance::TfrmDistance(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmDistance");
    setWindowTitle("偏移距离");
    setFixedSize(330, 130);
    lblPrompt = new QLabel("请输入偏移距离（单位mm）:", this);
    lblPrompt->move(12, 14);
    cxMaskEdit1 = new QLineEdit("0", this);
    cxMaskEdit1->setGeometry(180, 10, 130, 21);
    Label1 = new QLabel("偏移距离表示当前跨左边线到梁中线的距离", this);
    Label1->move(12, 44);
    Label1->hide();
    btnOk = new QPushButton("确定", this);
    btnOk->setGeometry(12, 88, 95, 27);
    btnOk->setDefault(true);
    BitBtn1 = new QPushButton("画线取距离", this);
    BitBtn1->setGeometry(117, 88, 95, 27);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(222, 88, 95, 27);
    cxMaskEdit1->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, &TfrmDistance::btnOkClick);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        FLogic.BitBtn1Click();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Label1 stays hidden unless this is called, and nothing here hides it again.
void TfrmDistance::ShowLimit(double Maximum)
{
    FLogic.SetLimitShown(true);
    FLogic.SetMaximum(Maximum);
    Label1->show();
}

void TfrmDistance::showEvent(QShowEvent* Event)
{
    // The span offset types decimals: its mask is removed.
    if (!FLogic.UsesMask()) {
        cxMaskEdit1->setValidator(nullptr);
    } else if (!cxMaskEdit1->validator()) {
        // Created on the first show that needs it and kept by the edit for later ones.
        const QString pattern = QString::fromUtf8(kvld::TDistance::kMaskPattern.data(),
                                                  static_cast<int>(kvld::TDistance::kMaskPattern.size()));
        cxMaskEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), cxMaskEdit1));
    }
    // Replaces the field's text at each show, including the "0" set by the constructor.
    cxMaskEdit1->setText(QString::fromStdString(FLogic.FormShowText()));
    QDialog::showEvent(Event);
}

// A refused text leaves the dialog open with the focus back in the field.
void TfrmDistance::btnOkClick()
{
    if (FLogic.btnOkClick(cxMaskEdit1->text().toStdString())) {
        accept();
        return;
    }
    cxMaskEdit1->setFocus();
}

bool TfrmDistance::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == cxMaskEdit1 && Event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(Event)->text();
        // Keys without text, such as the arrows, pass untouched. Returning true swallows a refused
        // character before the edit sees it.
        if (!text.isEmpty() && !FLogic.cxMaskEdit1KeyPress(text.at(0).unicode()))
            return true;
    }
    // The message box of a refused number takes the focus itself.
    if (Watched == cxMaskEdit1 && Event->type() == QEvent::FocusOut && isVisible() && !FCheckingExit) {
        // Losing the focus again during the check would start it a second time; the flag prevents
        // that. isVisible() leaves out focus lost while the dialog is hidden.
        FCheckingExit = true;
        if (!FLogic.cxMaskEdit1Exit(cxMaskEdit1->text().toStdString()))
            cxMaskEdit1->setFocus();
        FCheckingExit = false;
    }
    return QDialog::eventFilter(Watched, Event);
}
