#include "Platform/Ui/fmMessageWindow.h"

#include "Platform/Ui/fmMsg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

TfrmMessageWindow::TfrmMessageWindow()
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    imgError = new QLabel(this);
    imgError->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    imgInfo = new QLabel(this);
    imgInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    lblTitle = new QLabel(this);
    head->addWidget(imgError);
    head->addWidget(imgInfo);
    head->addWidget(lblTitle, 1);
    layout->addLayout(head);
    pnlExtra = new QWidget(this);
    pnlExtra->hide();
    layout->addWidget(pnlExtra);
    memMessages = new QPlainTextEdit(this);
    memMessages->setReadOnly(true);
    layout->addWidget(memMessages, 1);
    resize(480, 320);
}

namespace {
TfrmMessageWindow* gWindow = nullptr;
} // namespace

TfrmMessageWindow& MessageWindow()
{
    if (!gWindow) {
        gWindow = new TfrmMessageWindow;
        // Freed before the application object takes its windows down.
        qAddPostRoutine([] {
            delete gWindow;
            gWindow = nullptr;
        });
    }
    return *gWindow;
}

void ShowErrorMessage(std::string_view Kind, std::string_view Text, std::string_view Extra, const std::exception* Error)
{
    const kvld::TMessageKind kind = kvld::MessageKind(Kind, Text, Extra, Error);
    AddMessage(kind.FCode, kind.FMessage);
    ShowMessages(kind.FCaption);
}

void AddMessage(std::string_view Code, std::string_view Message)
{
    MessageWindow().FBoard.AddMessage(Code, Message);
}

void ShowMessages(std::string_view Caption)
{
    TfrmMessageWindow& window = MessageWindow();
    if (window.isVisible())
        return;
    const kvld::TMessageShow show = window.FBoard.Plan(Caption);
    window.lblTitle->setText(QString::fromStdString(show.FTitle));
    window.imgError->setVisible(show.FErrorSign);
    window.imgInfo->setVisible(!show.FErrorSign);
    window.pnlExtra->hide();
    window.memMessages->clear();
    for (const std::string& line : show.FLines)
        window.memMessages->appendPlainText(QString::fromStdString(line));
    if (show.FShow)
        window.exec();
    window.FBoard.ClearMessages();
}

void EnableForms(bool Enabled)
{
    SetScreenFormsEnabled(Enabled);
}

bool IsMessageFormShowing()
{
    const TfrmMsg* form = FindProgressForm();
    return form && form->isVisible();
}
