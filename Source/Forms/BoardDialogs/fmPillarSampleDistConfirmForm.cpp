/*
 * Turns a two-way radio choice into an answer for the drawing board.
 * InstallPillarSampleDistConfirmForm stores a callback on the board; each call builds a new form,
 * shows the question, runs it modally and translates the stored choice into an optional bool.
 */
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"

#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

TfrmPillarSampleDistConfirmForm::TfrmPillarSampleDistConfirmForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmPillarSampleDistConfirmForm");
    setWindowTitle("询问");
    setFixedSize(300, 150);
    lblPrompt = new QLabel("请选择识别柱大样的类型：", this);
    lblPrompt->setObjectName("lblPrompt");
    lblPrompt->setGeometry(24, 14, 260, 20);
    rdgrpKind = new QGroupBox(this);
    rdgrpKind->setObjectName("rdgrpKind");
    rdgrpKind->setGeometry(20, 40, 260, 56);
    auto* row = new QHBoxLayout(rdgrpKind);
    rbRectangle = new QRadioButton("矩形", rdgrpKind);
    rbRectangle->setObjectName("rbRectangle");
    // One button is checked from the start and the two exclude each other within the group, so OK
    // finds a valid choice even if the user touches nothing.
    rbRectangle->setChecked(true);
    row->addWidget(rbRectangle);
    rbAbnormity = new QRadioButton("异形", rdgrpKind);
    rbAbnormity->setObjectName("rbAbnormity");
    row->addWidget(rbAbnormity);
    btnYes = new QPushButton("确定", this);
    btnYes->setObjectName("btnYes");
    btnYes->setGeometry(60, 108, 80, 27);
    btnYes->setDefault(true);
    btnNo = new QPushButton("取消", this);
    btnNo->setObjectName("btnNo");
    btnNo->setGeometry(160, 108, 80, 27);
    connect(btnYes, &QPushButton::clicked, this, [this] { btnYesClick(); });
    connect(btnNo, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmPillarSampleDistConfirmForm::SetPrompt(const std::string& Text)
{
    lblPrompt->setText(QString::fromStdString(Text + ":"));
}

void TfrmPillarSampleDistConfirmForm::btnYesClick()
{
    // The choice is stored before accept, since the callback reads it as soon as exec returns.
    FChoice = rbAbnormity->isChecked() ? 1 : 0;
    accept();
}

namespace kvld {

void InstallPillarSampleDistConfirmForm(QWidget* Parent, const std::shared_ptr<TImageBoard>& Board)
{
    // The callback lives on the board and may outlast the window. The guarded pointer turns null
    // when the window is destroyed, and the form then opens without a parent instead of using a
    // dangling one.
    QPointer<QWidget> parent(Parent);
    Board->OnAskPillarKind = [parent](const std::string& Question) -> std::optional<bool> {
        TfrmPillarSampleDistConfirmForm form(parent);
        form.SetPrompt(Question);
        if (form.exec() != QDialog::Accepted)
            return std::nullopt;
        return form.GetChoice() == 1;
    };
}

} // namespace kvld
