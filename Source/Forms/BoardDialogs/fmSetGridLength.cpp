/*
 * Lets the user enter a grid precision either as a scale after "1:" or as a number, and leaves all
 * state and checking to FLogic. Widget signals pass clicks and typed text to FLogic, and Refresh
 * copies the chosen mode and the enabled flags back into the widgets. Setup supplies the unit
 * shown beside the precision edit and belongs before the dialog is shown.
 */
#include "Forms/BoardDialogs/fmSetGridLength.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TfrmSetGridLength::TfrmSetGridLength(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSetGridLength");
    setWindowTitle("自定义网格精度");
    setFixedSize(280, 170);
    rb1 = new QRadioButton("图纸比例尺", this);
    rb1->move(12, 12);
    rb2 = new QRadioButton("精度", this);
    rb2->move(12, 60);
    auto* prefix = new QLabel("1:", this);
    prefix->move(110, 14);
    edt1 = new QLineEdit(this);
    edt1->setGeometry(125, 10, 90, 21);
    lblPreX = new QLabel(this);
    lblPreX->setGeometry(125, 36, 90, 14);
    edt2 = new QLineEdit(this);
    edt2->setGeometry(125, 58, 90, 21);
    lblUnits = new QLabel(QString::fromStdString(FLogic.GetUnitText()), this);
    lblUnits->move(222, 60);
    lblHint = new QLabel("精度：量取线长的最小单位", this);
    lblHint->move(12, 96);
    btnOk = new QPushButton("确定", this);
    btnOk->setGeometry(110, 130, 75, 27);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(193, 130, 75, 27);
    edt1->installEventFilter(this);
    edt2->installEventFilter(this);
    connect(rb1, &QRadioButton::clicked, this, [this] {
        FLogic.rb1Click();
        Refresh();
    });
    connect(rb2, &QRadioButton::clicked, this, [this] {
        FLogic.rb2Click();
        Refresh();
    });
    // textEdited reports typing only, not setText, so text written by code would not reach FLogic
    // or the preview.
    connect(edt1, &QLineEdit::textEdited, this, [this](const QString& Text) {
        FLogic.edt1Change(Text.toStdString());
        lblPreX->setText(QString::fromStdString(FLogic.GetPreviewText()));
    });
    connect(edt2, &QLineEdit::textEdited, this,
            [this](const QString& Text) { FLogic.edt2Change(Text.toStdString()); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        FLogic.btnOKClick();
        // With a result other than Ok the dialog stays open.
        if (FLogic.GetResult() == kvld::TSetGridLength::TResult::Ok)
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        FLogic.btnCancelClick();
        reject();
    });
    Refresh();
}

void TfrmSetGridLength::Setup(std::string_view UnitText)
{
    FLogic.Setup(UnitText);
    lblUnits->setText(QString::fromStdString(FLogic.GetUnitText()));
    Refresh();
}

void TfrmSetGridLength::Refresh()
{
    // setChecked does not emit clicked, so Refresh can run inside the click handlers without
    // calling them again.
    rb1->setChecked(FLogic.IsScaleMode());
    rb2->setChecked(!FLogic.IsScaleMode());
    edt1->setEnabled(FLogic.IsScaleEditEnabled());
    edt2->setEnabled(FLogic.IsPrecisionEditEnabled());
}

bool TfrmSetGridLength::eventFilter(QObject* Watched, QEvent* Event)
{
    // Leaving an edit is reported here, then the event still goes on to the base class so that the
    // edit handles its own loss of focus.
    if (Event->type() == QEvent::FocusOut) {
        if (Watched == edt1)
            FLogic.edt1Exit();
        else if (Watched == edt2)
            FLogic.edt2Exit();
    }
    return QDialog::eventFilter(Watched, Event);
}
