/*
 * Collects two choices, runs the rotation in FLogic and shows its progress. Start runs inside the
 * click handler, so OnSheet has to repaint and pump events for the window to keep up. The window
 * accepts itself once Start returns.
 */
#include "Forms/Sheets/fmBatchRotate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Numbers the buttons from 0 in caption order, and the checked id goes to FLogic as it is, so
// reordering captions changes their meaning: the third rotation caption gives RotateType 2. At
// least one caption is required, as button 0 is checked without a test.
QButtonGroup* RadioGroup(QWidget* Parent, QVBoxLayout* Panel, std::initializer_list<const char*> Captions)
{
    auto* box = new QGroupBox(Parent);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(Parent);
    int id = 0;
    for (const char* caption : Captions) {
        auto* button = new QRadioButton(caption, box);
        group->addButton(button, id++);
        column->addWidget(button);
    }
    group->button(0)->setChecked(true);
    Panel->addWidget(box);
    return group;
}

} // namespace

TfrmBatchRotate::TfrmBatchRotate(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("批量旋转图纸");
    auto* panel = new QVBoxLayout(this);
    rgStartPage = RadioGroup(this, panel, {"从第一页开始", "从当前页开始"});
    rgRotateType = RadioGroup(this, panel, {"向左旋转", "向右旋转", "180度旋转"});
    lblPage = new QLabel(this);
    lblNote = new QLabel("注意：此操作将保存文件", this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, kvld::TBatchRotate::kProgressMaximum);
    ProgressBar1->setVisible(false);
    lblPage->setVisible(false);
    btnStart = new QPushButton("开始", this);
    btnCancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStart);
    buttons->addWidget(btnCancel);
    panel->addWidget(lblPage);
    panel->addWidget(ProgressBar1);
    panel->addWidget(lblNote);
    panel->addLayout(buttons);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FLogic.OnSheet = [this](const std::string& Label, int Position) {
        lblPage->setText(QString::fromStdString(Label));
        // Paints at once, since the event loop does not regain control until Start returns.
        lblPage->repaint();
        ProgressBar1->setValue(Position);
        QApplication::processEvents();
    };
}

void TfrmBatchRotate::btnStartClick()
{
    // OnSheet processes events during the run, so an enabled button could start a second run or
    // reject the dialog midway.
    btnStart->setEnabled(false);
    btnCancel->setEnabled(false);
    lblPage->setVisible(true);
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    FLogic.StartPage = rgStartPage->checkedId();
    FLogic.RotateType = rgRotateType->checkedId();
    try {
        FLogic.Start();
    } catch (...) {
        btnStart->setEnabled(true);
        btnCancel->setEnabled(true);
        throw;
    }
    btnStart->setEnabled(true);
    btnCancel->setEnabled(true);
    accept();
}
