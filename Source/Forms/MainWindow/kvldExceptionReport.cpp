/*
 * Turns a user's description and the exception log into a mail and sends it over SMTP with
 * libcurl. TExceptionReport::Send drives it: ReportBody gathers the text and reads the log,
 * ReportMessage adds the headers and encodes the body, and the ISmtpClient delivers the result.
 * Text is converted from UTF-8 to GBK before it is Base64 encoded, for the subject and the body
 * alike. A failure to read the log reaches the caller, while a delivery failure is shown to the
 * user.
 */
#include "Forms/MainWindow/kvldExceptionReport.h"

#include "Library/Text/kvldBase64.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldSettings.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kvld {

namespace {

constexpr int kDefaultSmtpPort = 25;
constexpr int kSmtpsPort = 465;
constexpr long kConnectTimeoutSeconds = 30;
constexpr std::size_t kBase64LineLength = 76;
constexpr const char* kCrLf = "\r\n";

// RFC 5322 date of now, in UTC, with English names whatever the locale.
std::string MailDate()
{
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // tm_wday counts from Sunday and tm_mon from January, both starting at 0, so they index the
    // tables directly; tm_year counts from 1900.
    gmtime_r(&now, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d +0000",
                  kDays[static_cast<std::size_t>(utc.tm_wday)], utc.tm_mday,
                  kMonths[static_cast<std::size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return buffer;
}

struct TCurlDeleter {
    void operator()(CURL* Handle) const { curl_easy_cleanup(Handle); }
};
struct TSListDeleter {
    void operator()(curl_slist* List) const { curl_slist_free_all(List); }
};

// The reading position of one transfer. FData is borrowed, so the message must outlive the
// transfer.
struct TUpload {
    const std::string* FData;
    std::size_t FSent = 0;
};

// Called by libcurl again and again until it returns 0, which marks the end of the message. A
// message of 100 bytes read with room for 64 gives 64, then 36, then 0.
std::size_t ReadUpload(char* Buffer, std::size_t Size, std::size_t Count, void* User)
{
    auto* upload = static_cast<TUpload*>(User);
    const std::size_t room = Size * Count;
    const std::size_t left = upload->FData->size() - upload->FSent;
    const std::size_t n = std::min(room, left);
    std::memcpy(Buffer, upload->FData->data() + upload->FSent, n);
    upload->FSent += n;
    return n;
}

class TCurlSmtpClient : public ISmtpClient {
public:
    TCurlSmtpClient()
    {
        // A static local is initialised once, so libcurl's global set-up runs with the first
        // client and not again for later ones.
        static const bool kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)kInitialised;
    }

    // Runs one blocking transfer and throws Exception with libcurl's reason if it fails. The
    // unique_ptrs release the handle and the recipient list on that path as well.
    void Send(const TSmtpAccount& Account, const std::string& Message) override
    {
        std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
        if (!curl)
            throw Exception("无法初始化邮件发送。");
        // Port 465 expects TLS from the first byte, hence "smtps"; other ports start as plain SMTP
        // and can change to TLS during the session.
        const std::string url = std::string(Account.FPort == kSmtpsPort ? "smtps://" : "smtp://") + Account.FHost
                                + ":" + std::to_string(Account.FPort);
        const std::string from = "<" + Account.FSender + ">";
        // libcurl does not copy this list, so it has to stay alive until the transfer is over. The
        // same holds for upload and the error buffer.
        std::unique_ptr<curl_slist, TSListDeleter> recipients(
            curl_slist_append(nullptr, ("<" + Account.FRecipient + ">").c_str()));
        TUpload upload{&Message};
        char error[CURL_ERROR_SIZE] = {};
        CURL* handle = curl.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
        curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadUpload);
        curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
        curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
        if (!Account.FUserName.empty()) {
            // The password never travels in the clear.
            curl_easy_setopt(handle, CURLOPT_USERNAME, Account.FUserName.c_str());
            curl_easy_setopt(handle, CURLOPT_PASSWORD, Account.FPassword.c_str());
            // With CURLUSESSL_ALL the transfer fails if TLS cannot be set up, instead of going on
            // without it.
            curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        }
        const CURLcode result = curl_easy_perform(handle);
        // libcurl may leave the error buffer empty; the general text for the result code is used
        // then.
        if (result != CURLE_OK)
            throw Exception(error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(result)));
    }
};

std::string ReadWholeFile(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    if (!in)
        throw EReadError("无法打开文件 " + File.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TSmtpAccount TSmtpAccount::FromSettings()
{
    TSmtpAccount account;
    account.FHost = SettingValue(kSmtpHostSetting);
    // A port setting that is not a number falls back to 25.
    account.FPort = StrToIntDef(SettingValue(kSmtpPortSetting), kDefaultSmtpPort);
    account.FUserName = SettingValue(kSmtpUserNameSetting);
    account.FPassword = SettingValue(kSmtpPasswordSetting);
    account.FSender = SettingValue(kSmtpSenderSetting);
    account.FRecipient = SettingValue(kSmtpRecipientSetting);
    return account;
}

std::unique_ptr<ISmtpClient> MakeCurlSmtpClient() { return std::make_unique<TCurlSmtpClient>(); }

std::string ReportSubject(std::string_view VersionText)
{
    const std::string subject = "信息反馈(" + std::string(VersionText) + ")";
    // Mail headers are limited to ASCII, so the subject is sent as an encoded word: the character
    // set, B for Base64, then the encoded bytes.
    return "=?gb2312?B?" + Base64Encode(Utf8ToGbk(subject)) + "?=";
}

std::vector<std::string> ReportBody(const std::vector<std::string>& Description, const std::filesystem::path& LogFile)
{
    // The log is read before anything is sent: an unreadable one stops the report.
    std::string log = ReadWholeFile(LogFile);
    std::vector<std::string> body;
    // The three extra entries are the two headings and the log. Two description lines thus make
    // five entries, with the whole log as the last one.
    body.reserve(Description.size() + 3);
    body.emplace_back("用户问题说明：");
    body.insert(body.end(), Description.begin(), Description.end());
    body.emplace_back("错误讯息：");
    body.push_back(std::move(log));
    return body;
}

// Builds the complete mail, with an empty line separating headers from body. Subject is inserted
// as it is, so it must already be encoded as ReportSubject does.
std::string ReportMessage(const TSmtpAccount& Account, std::string_view Subject, const std::vector<std::string>& Body)
{
    std::string text;
    for (const std::string& line : Body)
        text += line + kCrLf;
    // The body is joined before it is encoded, so the line ends between its entries are part of
    // the encoded data. The breaks added below merely wrap the Base64 text.
    const std::string encoded = Base64Encode(Utf8ToGbk(text));
    std::ostringstream out;
    out << "Date: " << MailDate() << kCrLf << "From: " << Account.FSender << kCrLf << "To: " << Account.FRecipient
        << kCrLf << "Subject: " << Subject << kCrLf << "MIME-Version: 1.0" << kCrLf
        << "Content-Type: text/plain; charset=\"GB2312\"" << kCrLf << "Content-Transfer-Encoding: base64" << kCrLf
        << kCrLf;
    // MIME allows at most 76 characters on a Base64 line; 200 encoded characters become lines of
    // 76, 76 and 48.
    for (std::size_t at = 0; at < encoded.size(); at += kBase64LineLength)
        out << encoded.substr(at, kBase64LineLength) << kCrLf;
    return out.str();
}

// Takes over the client, which must not be null because Send uses it unchecked.
TExceptionReport::TExceptionReport(TSmtpAccount Account, std::unique_ptr<ISmtpClient> Client)
    : FAccount(std::move(Account)), FClient(std::move(Client))
{
}

void TExceptionReport::Send(const std::vector<std::string>& Description, std::string_view VersionText)
{
    // Composed outside the try block, so an unreadable log ends the report with an exception
    // before the client is called.
    const std::string message = ReportMessage(FAccount, ReportSubject(VersionText), ReportBody(Description, FLogFile));
    try {
        FClient->Send(FAccount, message);
    } catch (const Exception& E) {
        // A failed delivery ends here with a message to the user; the caller is not told of it.
        Notifier().ShowMessage(TMessageKind::Information, E.what(), "");
    }
}

} // namespace kvld
