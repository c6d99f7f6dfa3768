#pragma once
// What the error report dialog ("程序出错") does without its widgets: the
// feedback mail with the user's description and the whole exception log, sent
// through the program's SMTP account. The account lives in the settings; its
// password is never logged or shown.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Names of the account's settings.
inline constexpr std::string_view kSmtpHostSetting = "SmtpHost";
inline constexpr std::string_view kSmtpPortSetting = "SmtpPort";
inline constexpr std::string_view kSmtpUserNameSetting = "SmtpUserName";
inline constexpr std::string_view kSmtpPasswordSetting = "SmtpPassword";
inline constexpr std::string_view kSmtpSenderSetting = "SmtpSender";
inline constexpr std::string_view kSmtpRecipientSetting = "SmtpRecipient";

struct TSmtpAccount {
    std::string FHost;
    int FPort = 25;
    std::string FUserName;
    std::string FPassword;
    std::string FSender;
    std::string FRecipient;

    // The account of the settings; a missing or unreadable port is 25.
    static TSmtpAccount FromSettings();
};

// Sends one finished message; raises an Exception carrying the error's own
// text when connecting or sending fails.
class ISmtpClient {
public:
    virtual ~ISmtpClient() = default;
    virtual void Send(const TSmtpAccount& Account, const std::string& Message) = 0;
};

// The client over libcurl. Credentials go only over an encrypted connection
// (STARTTLS or SMTPS), with the server's certificate checked.
std::unique_ptr<ISmtpClient> MakeCurlSmtpClient();

// The subject "信息反馈(" + version + ")" as an RFC 2047 word of its GB2312 bytes.
std::string ReportSubject(std::string_view VersionText);
// "用户问题说明：", the description's lines, "错误讯息：", then the log file's
// text; raises an Exception when the log file cannot be read.
std::vector<std::string> ReportBody(const std::vector<std::string>& Description,
                                    const std::filesystem::path& LogFile);
// The whole message: headers, then the body lines in GB2312, Base64-encoded.
std::string ReportMessage(const TSmtpAccount& Account, std::string_view Subject,
                          const std::vector<std::string>& Body);

class TExceptionReport {
public:
    TExceptionReport(TSmtpAccount Account, std::unique_ptr<ISmtpClient> Client);

    void SetLogFileName(const std::filesystem::path& LogFile) { FLogFile = LogFile; }
    const std::filesystem::path& GetLogFileName() const { return FLogFile; }

    // "发送出错信息": builds and sends the mail; a failure to connect or send is
    // shown with its own text. A log file that cannot be read raises.
    void Send(const std::vector<std::string>& Description, std::string_view VersionText);

private:
    TSmtpAccount FAccount;
    std::unique_ptr<ISmtpClient> FClient;
    std::filesystem::path FLogFile;
};

} // namespace kvld
