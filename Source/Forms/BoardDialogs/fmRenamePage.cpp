/*
 * Asks for a sheet name in one of two modes. After SetBluePrint alone it renames: OK runs the
 * logic's name check and stays open while that returns a message. ShowPaperChoices switches to the
 * new-sheet mode, which shows the paper boxes and skips the check. The caller then reads
 * GetNewName and, for a new sheet, GetPaperPixels.
 */
#include "Forms/BoardDialogs/fmRenamePage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "Forms/BoardDialogs/kvldDialogButtons.h"
#include "Platform/Core/kvldNotifier.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

TfrmRenamePage::TfrmRenamePage(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRenamePage");
    setWindowTitle("图纸属性");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("名称：", this), 0, 0);
    edtPageName = new QLineEdit(this);
    layout->addWidget(edtPageName, 0, 1);
    pnlPaper = new QWidget(this);
    auto* paper = new QGridLayout(pnlPaper);
    paper->setContentsMargins(0, 0, 0, 0);
    paper->addWidget(new QLabel("纸张类型：", pnlPaper), 0, 0);
    cbPaperType = new QComboBox(pnlPaper);
    // The boxes are filled in the order of the logic's tables because GetPaperPixels passes on
    // bare indexes; sorting or inserting items here alone would select the wrong paper or
    // orientation.
    for (const char* name : kvld::TRenamePage::kPapers)
        cbPaperType->addItem(name);
    paper->addWidget(cbPaperType, 0, 1);
    paper->addWidget(new QLabel("打印方式：", pnlPaper), 1, 0);
    cbPrintMode = new QComboBox(pnlPaper);
    for (const char* name : kvld::TRenamePage::kOrientations)
        cbPrintMode->addItem(name);
    paper->addWidget(cbPrintMode, 1, 1);
    layout->addWidget(pnlPaper, 1, 0, 1, 2);
    // A renamed sheet keeps its paper: the boxes take no part then.
    pnlPaper->hide();
    std::tie(btnOK, btnCancel) = kvld::AddDialogButtons(*this, *layout, 2);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

void TfrmRenamePage::SetBluePrint(TCaBluePrint* Sheet, TCaProject* Project)
{
    FLogic.SetBluePrint(Sheet, Project);
    // Without a sheet the edit box keeps its text, though the logic is still given the null.
    if (Sheet)
        edtPageName->setText(QString::fromStdString(Sheet->GetName()));
}

// The name is trimmed here on reading, while btnOKClick gives the check the text as typed.
std::string TfrmRenamePage::GetNewName() const
{
    return kvld::TRenamePage::TrimmedName(edtPageName->text().toStdString());
}

void TfrmRenamePage::ShowPaperChoices()
{
    // This flag is what makes btnOKClick skip the name check, and nothing here resets it, so the
    // dialog stays in the new-sheet mode once switched.
    FNewSheet = true;
    pnlPaper->show();
    resize(width(), 160);
}

void TfrmRenamePage::GetPaperPixels(int& Width, int& Height) const
{
    kvld::TRenamePage::PaperPixels(cbPaperType->currentIndex(), cbPrintMode->currentIndex(), Width, Height);
}

void TfrmRenamePage::btnOKClick()
{
    // A sheet cut out of the picture takes the name as typed.
    const std::string message = FNewSheet ? std::string() : FLogic.CheckName(edtPageName->text().toStdString());
    // An empty message means the name is accepted. A refused name keeps the dialog open, with the
    // typed text intact and the focus back in the box.
    if (!message.empty()) {
        kvld::ShowInformation(message);
        edtPageName->setFocus();
        return;
    }
    accept();
}
