/*
 * Lays out the report form and passes what the user typed, with the program version, to FLogic,
 * which holds the mail account, the client and the log file name. ShowReport sets the log name
 * before the form runs modally, so the name is there when the send button is clicked. Declining
 * rejects the dialog and sends nothing.
 */
#include "Forms/MainWindow/fmExceptionDialog.h"

#include "Platform/Core/kvldProgramVersion.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

TfrmExceptionDialog::TfrmExceptionDialog(QWidget* Parent, std::unique_ptr<kvld::ISmtpClient> Client)
    : QDialog(Parent),
      FLogic(kvld::TSmtpAccount::FromSettings(), Client ? std::move(Client) : kvld::MakeCurlSmtpClient())
{
    setObjectName("frmExceptionDialog");
    setWindowTitle("程序出错");
    setFixedSize(460, 300);
    auto* top = new QWidget(this);
    top->setGeometry(0, 0, 460, 64);
    top->setAutoFillBackground(true);
    top->setStyleSheet("background: white;");
    auto* icon = new QLabel(top);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    icon->setGeometry(16, 16, 32, 32);
    auto* sorry = new QLabel("我们很抱歉的通知您，程序出错了。造成不便，敬请谅解！", top);
    sorry->setGeometry(60, 22, 390, 20);
    auto* tell = new QLabel("请告知我们这个问题。", this);
    QFont bold = tell->font();
    bold.setBold(true);
    tell->setFont(bold);
    tell->setGeometry(16, 74, 430, 18);
    (new QLabel("我们已针对此问题生成报告，您可以将此报告发送给我们。", this))->setGeometry(16, 96, 430, 18);
    (new QLabel("请问：在出现错误时，您在执行什么操作？（可不回答）", this))->setGeometry(16, 122, 430, 18);
    mmoUser = new QPlainTextEdit(this);
    mmoUser->setGeometry(16, 144, 428, 100);
    btnSend = new QPushButton("发送出错信息", this);
    btnSend->setGeometry(250, 258, 100, 27);
    btnNotSend = new QPushButton("不发送", this);
    btnNotSend->setGeometry(358, 258, 86, 27);
    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
    connect(btnNotSend, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmExceptionDialog::ShowReport(TfrmExceptionDialog& Form, const std::filesystem::path& LogFile,
                                     std::string_view /*Text*/)
{
    // Set before the visibility test, so a form already on screen also takes the newer log; only a
    // hidden one enters exec(), which keeps a second modal loop from starting on the same form.
    Form.FLogic.SetLogFileName(LogFile);
    if (!Form.isVisible())
        Form.exec();
}

void TfrmExceptionDialog::btnSendClick()
{
    // The dialog closes whatever the sending gives.
    setResult(QDialog::Accepted);
    std::vector<std::string> description;
    const QString text = mmoUser->toPlainText();
    // Splitting an empty text would still give one empty line, so no input must skip the loop to
    // leave the description empty. Blank lines inside a text are kept: "a", a blank line and "b"
    // give three entries.
    if (!text.isEmpty())
        for (const QString& line : text.split('\n'))
            description.push_back(line.toStdString());
    try {
        FLogic.Send(description, kvld::ProgramVersionText());
    } catch (...) {
        // Closes the form before the exception travels on; without this a failed send would leave
        // the dialog open.
        accept();
        throw;
    }
    accept();
}
