#pragma once
// The error report dialog "程序出错": apologises for the error, takes the
// user's description and, on "发送出错信息", mails it with the exception log.
#include "Forms/MainWindow/kvldExceptionReport.h"

#include <QDialog>

#include <filesystem>
#include <string_view>

class QPlainTextEdit;
class QPushButton;

class TfrmExceptionDialog : public QDialog {
    Q_OBJECT

public:
    // Client empty: the program's SMTP client; the account comes from the settings.
    explicit TfrmExceptionDialog(QWidget* Parent = nullptr, std::unique_ptr<kvld::ISmtpClient> Client = {});

    // Takes the newer log file name and shows Form modally unless it already shows.
    static void ShowReport(TfrmExceptionDialog& Form, const std::filesystem::path& LogFile, std::string_view Text);
    const std::filesystem::path& LogFileName() const { return FLogic.GetLogFileName(); }

    QPlainTextEdit* mmoUser;
    QPushButton* btnSend;
    QPushButton* btnNotSend;

private:
    void btnSendClick();

    kvld::TExceptionReport FLogic;
};
