/*
 * Asks for a layout name in two stages: the event filter drops unwanted characters as they are
 * typed, and btnOkClick checks the whole line against the layout folder before the dialog may
 * close.
 */
#include "Forms/MainWindow/fmSaveLayout.h"

#include "Forms/MainWindow/kvldMainLayoutDialogs.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSaveLayout::TfrmSaveLayout(QWidget* Parent, const std::string& Caption, const std::string& Prompt,
                               const std::string& Text, std::filesystem::path LayoutRoot)
    : QDialog(Parent), FLayoutRoot(std::move(LayoutRoot))
{
    setObjectName("frmSaveLayout");
    setWindowTitle(QString::fromStdString(Caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromStdString(Prompt), this));
    FEdit = new QLineEdit(QString::fromStdString(Text), this);
    FEdit->setObjectName("edtInput");
    FEdit->installEventFilter(this);
    layout->addWidget(FEdit);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8("确定(&Y)"), QDialogButtonBox::AcceptRole)->setObjectName("btnOk");
    buttons->addButton(QString::fromUtf8("取消(&C)"), QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSaveLayout::btnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool TfrmSaveLayout::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning true swallows the key before the line edit sees it. Keys that yield no text, such
    // as the arrows, fail the length test and pass through. Pasted characters do not come as
    // single key presses, so the check on OK is still needed.
    if (Watched == FEdit && Event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(Event)->text();
        if (text.size() == 1 && kvld::IsLayoutNameKeyIgnored(text.at(0).unicode()))
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmSaveLayout::btnOkClick()
{
    // The check writes the accepted name to FName; a refused one leaves the dialog open with the
    // cursor back in the input.
    if (kvld::CheckLayoutNameInput(FEdit->text().toStdString(), FLayoutRoot, FName))
        accept();
    else
        FEdit->setFocus();
}
