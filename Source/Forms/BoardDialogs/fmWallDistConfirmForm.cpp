/*
 * Asks whether recognised walls should be generated and as which kind, and hands the answer to the
 * recognition command. InstallWallDistConfirmForm registers a callback that builds a new form for
 * each question, so every question starts on brick walls. The kind is stored only on Yes, just
 * before the form closes.
 */
#include "Forms/BoardDialogs/fmWallDistConfirmForm.h"

#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The buttons share the group box as parent, which makes Qt treat them as one exclusive group:
// checking one unchecks the others.
QRadioButton* Radio(const char* Name, const char* Caption, QGroupBox* Box, QHBoxLayout* Row)
{
    auto* button = new QRadioButton(Caption, Box);
    button->setObjectName(Name);
    Row->addWidget(button);
    return button;
}

} // namespace

TfrmWallDistConfirmForm::TfrmWallDistConfirmForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmWallDistConfirmForm");
    setWindowTitle("询问");
    setFixedSize(300, 150);
    Label1 = new QLabel("是否自动生成已识别的墙构件？", this);
    Label1->move(24, 14);
    rdgrpWallType = new QGroupBox("识别为", this);
    rdgrpWallType->setObjectName("rdgrpWallType");
    rdgrpWallType->setGeometry(20, 40, 260, 56);
    auto* row = new QHBoxLayout(rdgrpWallType);
    rbBrick = Radio("rbBrick", "砖墙", rdgrpWallType, row);
    // Plain concrete walls are kept for the kind's number but not offered.
    rbConcrete = Radio("rbConcrete", "砼墙", rdgrpWallType, row);
    // Hidden, it still belongs to the exclusive group, and btnYesClick still tests it.
    rbConcrete->setVisible(false);
    rbJLQ = Radio("rbJLQ", "砼墙", rdgrpWallType, row);
    btnYes = new QPushButton("是(&Y)", this);
    btnYes->setGeometry(60, 108, 80, 27);
    btnYes->setDefault(true);
    btnNO = new QPushButton("否(&N)", this);
    btnNO->setGeometry(160, 108, 80, 27);
    connect(btnYes, &QPushButton::clicked, this, [this] { btnYesClick(); });
    // QDialog sends Esc and the window's close button through the virtual reject as well, so these
    // also end with mrNo.
    connect(btnNO, &QPushButton::clicked, this, [this] { reject(); });
    FormCreate();
}

void TfrmWallDistConfirmForm::FormCreate()
{
    rbBrick->setChecked(true);
    FWallKind = 0;
}

void TfrmWallDistConfirmForm::btnYesClick()
{
    // Brick gives 0, the hidden concrete button 1, and rbJLQ falls through to 2.
    FWallKind = rbBrick->isChecked() ? 0 : rbConcrete->isChecked() ? 1 : 2;
    done(mrYes);
}

// "否(&N)" and Esc answer No.
void TfrmWallDistConfirmForm::reject() { done(mrNo); }

namespace kvld {

void InstallWallDistConfirmForm()
{
    wall::SetWallKindQuestion([](std::uint8_t& Kind) {
        TfrmWallDistConfirmForm form(QApplication::activeWindow());
        // On No the caller's Kind stays untouched and false is returned.
        if (form.exec() != TfrmWallDistConfirmForm::mrYes)
            return false;
        Kind = form.GetWallKind();
        return true;
    });
}

} // namespace kvld
