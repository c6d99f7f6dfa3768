// The update notice: the installed version is the text before "(", a newer
// version gives status 1 with its message, no library leaves status -1.
#include "Forms/MainWindow/kvldUpgradeInf.h"

#include <gtest/gtest.h>

namespace {

// Records the calls in variables of the test rather than in itself, because the notice takes
// ownership of the service. Those variables must outlive the notice.
struct TFakeService : kvld::IUpdateService {
    bool FLoaded = true;
    int FCompare = 1;
    std::string FServer = "V5.0";
    std::string* FAsked;
    std::filesystem::path* FConfig;
    int* FStarted;
    TFakeService(std::string& Asked, std::filesystem::path& Config, int& Started)
        : FAsked(&Asked), FConfig(&Config), FStarted(&Started)
    {
    }
    bool IsLoaded() const override { return FLoaded; }
    void SetConfigPath(const std::filesystem::path& Path) override { *FConfig = Path; }
    // Copies the text out of the view, so it can be compared after the call. The answer is fixed
    // beforehand and does not depend on Local.
    int CompareServerVersion(std::string_view Local) override
    {
        *FAsked = Local;
        return FCompare;
    }
    std::string GetServerVersion() override { return FServer; }
    void StartUpdate() override { ++*FStarted; }
};

TEST(UpgradeInf, InstalledVersionIsTheTextBeforeTheParenthesis)
{
    EXPECT_EQ(kvld::InstalledVersion("V4.8.0(Build180912)"), "V4.8.0");
    EXPECT_EQ(kvld::InstalledVersion("V4.8.0"), "V4.8.0");
    EXPECT_EQ(kvld::InstalledVersion(""), "");
}

TEST(UpgradeInf, StatusAndMessageFollowTheServersAnswer)
{
    struct TCase {
        bool FLoaded;
        int FCompare;
        std::string FServer;
        int FStatus;
        std::string FMessage;
    };
    // Only a comparison above zero counts as newer: 0 and -3 both give status 0 and no message. An
    // empty server version keeps status 1 but changes the message to the one for a failed query.
    const TCase cases[] = {
        {false, 1, "V5.0", -1, ""},
        {true, 0, "V5.0", 0, ""},
        {true, -3, "V5.0", 0, ""},
        {true, 2, "V5.0", 1, "服务器已发布新版本V5.0，是否打开Quelto造价助手下载最新版本？"},
        {true, 1, "", 1, "获取新版本号失败，具体信息请通过助手查看！"},
    };
    for (const TCase& c : cases) {
        std::string asked;
        std::filesystem::path config;
        int started = 0;
        auto service = std::make_unique<TFakeService>(asked, config, started);
        service->FLoaded = c.FLoaded;
        service->FCompare = c.FCompare;
        service->FServer = c.FServer;
        // The constructor already does the asking, so status and message can be read at once.
        kvld::TUpgradeInf notice(std::move(service), "V4.8", "/prog/news.ini");
        EXPECT_EQ(notice.GetStatus(), c.FStatus);
        EXPECT_EQ(notice.GetMessage(), c.FMessage);
        // The path is passed on even when the library is not loaded, but the version is then never
        // asked for and stays empty.
        EXPECT_EQ(config, "/prog/news.ini");
        EXPECT_EQ(asked, c.FLoaded ? "V4.8" : "");
        // A click starts the update whenever the library is loaded, even at status 0.
        notice.btnUpdateClick();
        EXPECT_EQ(started, c.FLoaded ? 1 : 0);
    }
}

TEST(UpgradeInf, AsksTheUpdateLibrary)
{
    // The message quotes the server's version in full, with its "(正式版)"; only the installed one is
    // cut at the parenthesis.
    kvld::TUpgradeInf newer(kvld::MakeNewsUpdateService(KVLD_FAKE_NEWS_DIR), "1.5(Build1)", "/prog/news.ini");
    EXPECT_EQ(newer.GetStatus(), 1);
    EXPECT_EQ(newer.GetMessage(), "服务器已发布新版本2.1(正式版)，是否打开Quelto造价助手下载最新版本？");
    // 3.0 is ahead of the 2.1 on offer, so there is nothing to announce.
    kvld::TUpgradeInf newest(kvld::MakeNewsUpdateService(KVLD_FAKE_NEWS_DIR), "3.0", "/prog/news.ini");
    EXPECT_EQ(newest.GetStatus(), 0);
    kvld::TUpgradeInf missing(kvld::MakeNewsUpdateService("/no/such/folder"), "1.5", "/prog/news.ini");
    EXPECT_EQ(missing.GetStatus(), -1);
    // Without a library the click must simply do nothing; the test passes by getting past it.
    missing.btnUpdateClick();
}

} // namespace
