// The error report dialog: shown modally once; a newer exception while it shows
// only hands over the newer log; "发送出错信息" sends and closes.
#include "Forms/MainWindow/fmExceptionDialog.h"

#include "support/TempFolder.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct TCountingClient : kvld::ISmtpClient {
    std::vector<std::string>* FSent;
    explicit TCountingClient(std::vector<std::string>& Sent) : FSent(&Sent) {}
    void Send(const kvld::TSmtpAccount&, const std::string& Message) override { FSent->push_back(Message); }
};

TEST(ExceptionDialogForm, ShowsOnceAndSendsTheNewerLog)
{
    kvld::test::TTempFolder folder;
    const auto first = folder.Write("1.log", "一");
    const auto second = folder.Write("2.log", "二");
    std::vector<std::string> sent;
    TfrmExceptionDialog form(nullptr, std::make_unique<TCountingClient>(sent));
    EXPECT_EQ(form.windowTitle().toStdString(), "程序出错");
    QTimer::singleShot(0, &form, [&] {
        // A second exception while the dialog shows.
        TfrmExceptionDialog::ShowReport(form, second, "第二个错误");
        form.mmoUser->setPlainText("保存时");
        form.btnSend->click();
    });
    TfrmExceptionDialog::ShowReport(form, first, "列表索引越界");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.LogFileName(), second);
    EXPECT_EQ(sent.size(), 1u);

    QTimer::singleShot(0, &form, [&] { form.btnNotSend->click(); });
    TfrmExceptionDialog::ShowReport(form, first, "x");
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(sent.size(), 1u);
}

} // namespace
