/*
 * Shows one sheet name at a time and passes the edited name to FLogic, which does the renaming and
 * moves between sheets. The widgets hold no state of their own: ShowLogic refills them from FLogic
 * after each successful step.
 */
#include "Forms/Sheets/fmBatchRenamePage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmBatchRenamePage::TfrmBatchRenamePage(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("批量更改图纸名称");
    lblOldFileName = new QLabel(this);
    edtNewFileName = new QLineEdit(this);
    btnPrevious = new QPushButton("保存/上一张", this);
    btnNext = new QPushButton("保存/下一张", this);
    jvbtbtnExit = new QPushButton("退出", this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("当前：", this), 0, 0);
    grid->addWidget(lblOldFileName, 0, 1);
    grid->addWidget(new QLabel("新名称：", this), 1, 0);
    grid->addWidget(edtNewFileName, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPrevious);
    buttons->addWidget(btnNext);
    buttons->addWidget(jvbtbtnExit);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(grid);
    panel->addLayout(buttons);
    resize(380, 120);
    connect(btnPrevious, &QPushButton::clicked, this, [this] { Rename(false); });
    connect(btnNext, &QPushButton::clicked, this, [this] { Rename(true); });
    // Leaves without calling Rename, so text typed since the last step is dropped.
    connect(jvbtbtnExit, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBatchRenamePage::ShowLogic()
{
    lblOldFileName->setText(QString::fromStdString(FLogic.GetOldFileName()));
    edtNewFileName->setText(QString::fromStdString(FLogic.NewFileName));
}

void TfrmBatchRenamePage::FormShow()
{
    // Has to run first, because ShowLogic reads the names from FLogic.
    FLogic.FormShow();
    ShowLogic();
}

void TfrmBatchRenamePage::Rename(bool Next)
{
    FLogic.NewFileName = edtNewFileName->text().toStdString();
    // On failure the fields are not refilled, so the typed name stays for correction and gets the
    // focus if FLogic asks for it.
    if (Next ? FLogic.RenameNext() : FLogic.RenamePrevious())
        ShowLogic();
    else if (FLogic.FocusNewFileName() && edtNewFileName->isEnabled())
        edtNewFileName->setFocus();
}
