// The feedback mail of the error report: subject as a GB2312 encoded word, the
// description and the whole log in the body, failures shown with their text.
#include "Forms/MainWindow/kvldExceptionReport.h"

#include "Library/Text/kvldBase64.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

struct TRecordingClient : kvld::ISmtpClient {
    std::vector<std::string>* FSent;
    std::string FError;
    explicit TRecordingClient(std::vector<std::string>& Sent, std::string Error = {})
        : FSent(&Sent), FError(std::move(Error))
    {
    }
    void Send(const kvld::TSmtpAccount&, const std::string& Message) override
    {
        if (!FError.empty())
            throw kvld::Exception(FError);
        FSent->push_back(Message);
    }
};

// The decoded text of a message's Base64 body.
std::string BodyText(const std::string& Message)
{
    std::string encoded = Message.substr(Message.find("\r\n\r\n") + 4);
    std::erase(encoded, '\r');
    std::erase(encoded, '\n');
    return kvld::GbkToUtf8(kvld::Base64Decode(encoded).value_or("?"));
}

kvld::TSmtpAccount Account()
{
    kvld::TSmtpAccount account;
    account.FHost = "127.0.0.1";
    account.FSender = "from@example.com";
    account.FRecipient = "to@example.com";
    return account;
}

TEST(ExceptionReport, SubjectIsAGb2312EncodedWord)
{
    EXPECT_EQ(kvld::ReportSubject("V4.8.0(Build180912)"), "=?gb2312?B?0MXPore0wKEoVjQuOC4wKEJ1aWxkMTgwOTEyKSk=?=");
}

TEST(ExceptionReport, TheMailCarriesTheDescriptionAndTheWholeLog)
{
    kvld::test::TTempFolder folder;
    const auto log = folder.Write("kvld.log", "第一行\n列表索引越界\n");
    for (const TLines& description : {TLines{}, TLines{"画墙时", "点了保存"}}) {
        std::vector<std::string> sent;
        kvld::TExceptionReport report(Account(), std::make_unique<TRecordingClient>(sent));
        report.SetLogFileName(log);
        report.Send(description, "V1(B1)");
        ASSERT_EQ(sent.size(), 1u);
        const std::string& message = sent[0];
        EXPECT_NE(message.find("Subject: " + kvld::ReportSubject("V1(B1)") + "\r\n"), std::string::npos);
        EXPECT_NE(message.find("From: from@example.com\r\nTo: to@example.com\r\n"), std::string::npos);
        EXPECT_NE(message.find("charset=\"GB2312\""), std::string::npos);
        EXPECT_NE(message.find("Content-Transfer-Encoding: base64\r\n"), std::string::npos);
        std::string expected = "用户问题说明：\r\n";
        for (const std::string& line : description)
            expected += line + "\r\n";
        expected += "错误讯息：\r\n第一行\n列表索引越界\n\r\n";
        EXPECT_EQ(BodyText(message), expected);
    }
}

TEST(ExceptionReport, ASendingFailureIsShownAndAnUnreadableLogRaises)
{
    kvld::test::TTempFolder folder;
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* old = kvld::SetNotifier(&notifier);
    std::vector<std::string> sent;
    kvld::TExceptionReport failing(Account(), std::make_unique<TRecordingClient>(sent, "Connection refused"));
    failing.SetLogFileName(folder.Write("a.log", "x"));
    failing.Send({}, "V1");
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "Connection refused");

    kvld::TExceptionReport unreadable(Account(), std::make_unique<TRecordingClient>(sent));
    unreadable.SetLogFileName(folder.Path() / "missing.log");
    EXPECT_THROW(unreadable.Send({}, "V1"), kvld::Exception);
    EXPECT_TRUE(sent.empty());
    kvld::SetNotifier(old);
}

TEST(ExceptionReport, TheCurlClientReportsAConnectionError)
{
    kvld::TSmtpAccount account = Account();
    account.FPort = 1;
    account.FUserName = "user";
    account.FPassword = "Secret12345678";
    try {
        kvld::MakeCurlSmtpClient()->Send(account, "Subject: x\r\n\r\nx\r\n");
        FAIL();
    } catch (const kvld::Exception& E) {
        EXPECT_NE(std::string(E.what()), "");
        EXPECT_EQ(std::string(E.what()).find(account.FPassword), std::string::npos);
    }
}

} // namespace
