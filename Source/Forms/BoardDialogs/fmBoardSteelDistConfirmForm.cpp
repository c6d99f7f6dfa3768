/*
 * Asks whether to generate the slab bars and in which direction, and ends with a result code from
 * FLogic. Yes turns the checked button into a choice of 0, 1 or 2 and passes FLogic a callback
 * that runs the XY dialog in place of this one. No and Esc share the overridden reject, so both
 * end with mrNo.
 */
#include "Forms/BoardDialogs/fmBoardSteelDistConfirmForm.h"

#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "Forms/BoardDialogs/fmBoardSteelXYDispose.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TfrmBoardSteelDistConfirmForm::TfrmBoardSteelDistConfirmForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmBoardSteelDistConfirmForm");
    setWindowTitle("询问");
    // The children are placed by hand, so the size is fixed: the buttons span 60 to 140 and 160 to
    // 240, leaving 60 at either side.
    setFixedSize(300, 170);
    Label1 = new QLabel("是否自动生成板受力筋构件？", this);
    Label1->move(24, 14);
    rdgrpWallType = new QGroupBox("生成", this);
    rdgrpWallType->setObjectName("rdgrpWallType");
    rdgrpWallType->setGeometry(20, 40, 260, 74);
    auto* columns = new QGridLayout(rdgrpWallType);
    rbHori = new QRadioButton("水平", rdgrpWallType);
    rbHori->setObjectName("rbHori");
    rbVert = new QRadioButton("垂直", rdgrpWallType);
    rbVert->setObjectName("rbVert");
    RbNet = new QRadioButton("XY方向", rdgrpWallType);
    RbNet->setObjectName("RbNet");
    columns->addWidget(rbHori, 0, 0);
    columns->addWidget(rbVert, 0, 1);
    columns->addWidget(RbNet, 1, 0);
    rbHori->setChecked(true);
    btnYes = new QPushButton("是(&Y)", this);
    btnYes->setGeometry(60, 128, 80, 27);
    btnYes->setDefault(true);
    btnNO = new QPushButton("否(&N)", this);
    btnNO->setGeometry(160, 128, 80, 27);
    connect(btnYes, &QPushButton::clicked, this, [this] { btnYesClick(); });
    connect(btnNO, &QPushButton::clicked, this, [this] { reject(); });
    // Created once and owned through its parent; its data is loaded anew each time it is about to
    // run.
    XYDialog = new TfrmBoardSteelXYDispose(this);
}

TCaProject* TfrmBoardSteelDistConfirmForm::GetProject() { return TCaBaseImageMediator::GetProject(); }

void TfrmBoardSteelDistConfirmForm::SetMode(std::uint8_t Mode)
{
    // Stored as given, while the buttons treat any value other than 1 and 2 as horizontal.
    FLogic.Mode = Mode;
    (Mode == 1 ? rbVert : Mode == 2 ? RbNet : rbHori)->setChecked(true);
}

void TfrmBoardSteelDistConfirmForm::btnYesClick()
{
    const std::uint8_t choice = rbHori->isChecked() ? 0 : rbVert->isChecked() ? 1 : 2;
    // done waits for FLogic's answer, so when the callback runs, this dialog finishes only after
    // the XY dialog has closed.
    done(FLogic.btnYesClick(choice, [this] {
        // The XY dialog stands in for this one.
        hide();
        XYDialog->LoadFromProject(GetProject());
        return XYDialog->exec() == QDialog::Accepted;
    }));
}

// "否(&N)" and Esc answer No.
void TfrmBoardSteelDistConfirmForm::reject() { done(kvld::TBoardSteelDistConfirm::mrNo); }
