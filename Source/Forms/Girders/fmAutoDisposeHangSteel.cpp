/*
 * Lays out the hanging-bar dialog and passes its state to and from FLogic, which holds the values
 * and makes the decisions. Every check follows one path: TakeControls copies the controls into
 * FLogic, FLogic judges or rewrites the notations, and the result is written back before a message
 * is shown. FProject is null until LoadFromProject, and without it the dialog cannot be accepted.
 */
#include "Forms/Girders/fmAutoDisposeHangSteel.h"

#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

namespace {

// Leaving an edit by focus or by Enter runs its check.
void OnLeave(QLineEdit* Edit, QObject* Context, std::function<void()> Check)
{
    // Context bounds the connection: once the dialog is destroyed, the check that captured it is
    // no longer called.
    QObject::connect(Edit, &QLineEdit::editingFinished, Context, std::move(Check));
}

} // namespace

TfrmAutoDisposeHangSteel::TfrmAutoDisposeHangSteel(const TCaSteelProportionList* Weights, QWidget* Parent)
    : QDialog(Parent), FLogic(Weights)
{
    setWindowTitle("自动布置吊筋");
    Label5 = new QLabel("说明：梁和梁相交处有柱或墙时，不生成吊筋和次梁加筋。", this);
    RzGroupBox1 = new QGroupBox("生成位置", this);
    chkMainAndSecond = new QCheckBox("主梁与次梁相交，主梁上", RzGroupBox1);
    chkSameSectionSecond = new QCheckBox("同截面同类型次梁，均设置", RzGroupBox1);
    lbl1 = new QLabel("（此处主梁是指框架梁，次梁是", RzGroupBox1);
    lbl2 = new QLabel("指非框架梁）", RzGroupBox1);
    auto* place = new QVBoxLayout(RzGroupBox1);
    for (QWidget* w : std::initializer_list<QWidget*>{chkMainAndSecond, chkSameSectionSecond, lbl1, lbl2})
        place->addWidget(w);

    RzGroupBox2 = new QGroupBox("钢筋信息", this);
    Label1 = new QLabel("吊筋：", RzGroupBox2);
    Label2 = new QLabel("附加箍筋：", RzGroupBox2);
    Label3 = new QLabel("（此处指次梁两侧共增加数量）", RzGroupBox2);
    Label4 = new QLabel("信息取自计算设置，可修改）", RzGroupBox2);
    edt1 = new QLineEdit(RzGroupBox2);
    edt2 = new QLineEdit("0", RzGroupBox2);
    auto* steel = new QGridLayout(RzGroupBox2);
    steel->addWidget(Label1, 0, 0);
    steel->addWidget(edt1, 0, 1);
    steel->addWidget(Label2, 1, 0);
    steel->addWidget(edt2, 1, 1);
    steel->addWidget(Label3, 2, 0, 1, 2);
    steel->addWidget(Label4, 3, 0, 1, 2);

    chkAllBluePrint = new QCheckBox("所有图纸生成", this);
    btnOK = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    // Created without a parent; addLayout below hands the row to the panel, which then owns it.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkAllBluePrint);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(Label5);
    panel->addWidget(RzGroupBox1);
    panel->addWidget(RzGroupBox2);
    panel->addLayout(buttons);

    OnLeave(edt1, this, [this] { edt1Exit(); });
    OnLeave(edt2, this, [this] { edt2Exit(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Brings the controls in line with FLogic's initial state, which also replaces the "0" given
    // to edt2 above.
    ShowLogic();
}

void TfrmAutoDisposeHangSteel::LoadFromProject(TCaProject& Project)
{
    // Only the address is kept, for use in btnOKClick, so the project must outlive the dialog's
    // use of it.
    FProject = &Project;
    FLogic.LoadFromProject(Project);
    ShowLogic();
}

void TfrmAutoDisposeHangSteel::ShowLogic()
{
    edt1->setText(QString::fromStdString(FLogic.FEdt1));
    edt2->setText(QString::fromStdString(FLogic.FEdt2));
    chkMainAndSecond->setChecked(FLogic.FChkMainAndSecond);
    chkSameSectionSecond->setChecked(FLogic.FChkSameSectionSecond);
    chkAllBluePrint->setChecked(FLogic.FChkAllBluePrint);
}

void TfrmAutoDisposeHangSteel::TakeControls()
{
    FLogic.FEdt1 = edt1->text().toStdString();
    FLogic.FEdt2 = edt2->text().toStdString();
    FLogic.FChkMainAndSecond = chkMainAndSecond->isChecked();
    FLogic.FChkSameSectionSecond = chkSameSectionSecond->isChecked();
    FLogic.FChkAllBluePrint = chkAllBluePrint->isChecked();
}

void TfrmAutoDisposeHangSteel::ShowRefusal(const std::string& Message)
{
    if (!Message.empty())
        kvld::ShowInformation(Message);
}

void TfrmAutoDisposeHangSteel::edt1Exit()
{
    // FLogic judges its own copy of the text, so the controls are copied first; otherwise it would
    // check the previous entry.
    TakeControls();
    std::string message;
    FLogic.edt1Exit(message);
    // Only this edit is written back, with whatever text the check left in FEdt1, and it is in
    // place before the message appears.
    edt1->setText(QString::fromStdString(FLogic.FEdt1));
    ShowRefusal(message);
}

void TfrmAutoDisposeHangSteel::edt2Exit()
{
    TakeControls();
    std::string message;
    FLogic.edt2Exit(message);
    edt2->setText(QString::fromStdString(FLogic.FEdt2));
    ShowRefusal(message);
}

void TfrmAutoDisposeHangSteel::btnOKClick()
{
    TakeControls();
    std::string message;
    // The null test comes first, so the project is not dereferenced before LoadFromProject has
    // run.
    if (FProject && FLogic.btnOKClick(*FProject, message)) {
        accept();
        return;
    }
    // On refusal the dialog stays open and shows the values FLogic now holds. Without a project
    // the message is empty, so ShowRefusal stays silent.
    ShowLogic();
    ShowRefusal(message);
}
