#include "Forms/Placement/fmRoundInputBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A key event whose text holds a character the edit does not keep.
template <class TKeeps> bool Swallows(QEvent* Event, TKeeps Keeps)
{
    if (Event->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<QKeyEvent*>(Event)->text();
    return !text.isEmpty() && !Keeps(text.toUcs4().value(0));
}

} // namespace

TfrmRoundInputBox::TfrmRoundInputBox(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRoundInputBox");
    setFixedSize(300, 120);
    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName("lblPrompt");
    lblPrompt->setGeometry(12, 10, 200, 20);
    lblUnits = new QLabel(this);
    lblUnits->setObjectName("lblUnits");
    lblUnits->setGeometry(212, 10, 80, 20);
    edtText = new QLineEdit(this);
    edtText->setObjectName("edtText");
    edtText->setGeometry(12, 36, 170, 22);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(190, 38, 100, 20);
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(120, 82, 75, 26);
    btnOk->setDefault(true);
    btn1 = new QPushButton("取消", this);
    btn1->setObjectName("btn1");
    btn1->setGeometry(208, 82, 75, 26);
    edtText->installEventFilter(this);
    connect(edtText, &QLineEdit::textChanged, this, [this] {
        FLogic.Text = edtText->text().toStdString();
        FLogic.edtTextChange();
        ShowLogic();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btn1, &QPushButton::clicked, this, &QDialog::reject);
    ShowLogic();
}

void TfrmRoundInputBox::Prepare(const std::string& Caption, const std::string& Prompt, const std::string& Units,
                                const std::string& Text)
{
    FLogic.Prepare(Caption, Prompt, Units, Text);
    const QSignalBlocker quiet(edtText);
    edtText->setText(QString::fromStdString(FLogic.Text));
    ShowLogic();
}

void TfrmRoundInputBox::ShowLogic()
{
    setWindowTitle(QString::fromStdString(FLogic.Caption));
    lblPrompt->setText(QString::fromStdString(FLogic.Prompt));
    lblUnits->setText(QString::fromStdString(FLogic.Units));
    lblUnits->setVisible(FLogic.UnitsVisible);
    Label1->setText(QString::fromStdString(FLogic.Value));
}

void TfrmRoundInputBox::btnOkClick()
{
    FLogic.Text = edtText->text().toStdString();
    const bool accepted = FLogic.btnOkClick();
    ShowLogic();
    if (accepted)
        accept();
    else if (FLogic.FocusText())
        edtText->setFocus();
}

bool TfrmRoundInputBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtText && Swallows(Event, &kvld::TRoundInputBox::edtTextKeyPress))
        return true;
    return QDialog::eventFilter(Watched, Event);
}
