/*
 * Checks that the news library is an optional dependency: without a loadable news.dll in the given
 * folder the calls give neutral answers, and with the fake library they reach its exports. The
 * holder is given its folder on construction, and the tests look at IsLoaded before relying on any
 * answer.
 */
#include "BusiModel/Foundation/unCaDllHolder.h"

#include "Platform/Core/kvldUtf16.h"
#include "support/TempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(DllHolderNews, WithoutTheLibraryEveryCallAnswersNothing)
{
    // The program folder of a test holds no update library; neither does a
    // relative folder, which would depend on the working folder.
    for (const std::filesystem::path& folder : {std::filesystem::path(), std::filesystem::path("fakenews")}) {
        TCaDllHolder_News news(folder);
        EXPECT_EQ(news.GetLibraryName(), "news.dll");
        EXPECT_FALSE(news.IsLoaded());
        EXPECT_EQ(news.GetProc("getServerVersion"), nullptr);
        EXPECT_EQ(news.CompareServerVersion("2.0"), 0);
        EXPECT_EQ(news.GetServerVersion(), "");
        news.SetConfigPath("/x/news.ini");
        news.StartOnlineUpdate();
    }
}

TEST(DllHolderNews, AFileThatIsNoLibraryIsNotLoaded)
{
    kvld::test::TTempFile dummy;
    const auto folder = dummy.Path().string() + "-folder";
    std::filesystem::create_directory(folder);
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the holder tries to load it.
    std::ofstream(std::filesystem::path(folder) / "news.dll") << "not a library";
    TCaDllHolder_News news(folder);
    EXPECT_FALSE(news.IsLoaded());
    EXPECT_EQ(news.CompareServerVersion("2.0"), 0);
    std::filesystem::remove_all(folder);
}

TEST(DllHolderNews, CallsTheLibraryOfItsFolder)
{
    TCaDllHolder_News news(KVLD_FAKE_NEWS_DIR);
    ASSERT_TRUE(news.IsLoaded());
    EXPECT_EQ(news.GetServerVersion(), "2.1(正式版)");
    // The sign gives the relation of the library's version to the argument: 2.1 is above 2.0 and
    // not above 2.2.
    EXPECT_GT(news.CompareServerVersion("2.0"), 0);
    EXPECT_LE(news.CompareServerVersion("2.2"), 0);
    EXPECT_EQ(news.GetProc("noSuchExport"), nullptr);

    news.SetConfigPath("/程序/news.ini");
    news.StartOnlineUpdate();
    const auto config = reinterpret_cast<const char16_t* (*)()>(news.GetProc("testConfigPath"));
    const auto started = reinterpret_cast<int (*)()>(news.GetProc("testStartedCount"));
    // An export that is not found comes back as nullptr, so both pointers are checked before they
    // are called.
    ASSERT_TRUE(config && started);
    EXPECT_EQ(kvld::Utf16ToUtf8(config()), "/程序/news.ini");
    EXPECT_EQ(started(), 1);
}
