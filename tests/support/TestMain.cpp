#include "support/SuiteContext.h"

#include "Platform/Core/kvldContextCore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace kvld::test {

namespace {

std::unique_ptr<TContextCore>& SuiteContext()
{
    static std::unique_ptr<TContextCore> context;
    return context;
}

void Renew()
{
    SuiteContext().reset(); // only one context at a time
    SuiteContext() = MakeSuiteContext();
}

class TSuiteContextListener : public testing::EmptyTestEventListener {
    void OnTestSuiteStart(const testing::TestSuite&) override { Renew(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { SuiteContext().reset(); }
};

// A death test's child process gets no suite events, only the environment: its
// one test runs in the context made here.
class TContextEnvironment : public testing::Environment {
    void SetUp() override { Renew(); }
    void TearDown() override { SuiteContext().reset(); }
};

} // namespace

TWithoutSuiteContext::TWithoutSuiteContext() { SuiteContext().reset(); }

TWithoutSuiteContext::~TWithoutSuiteContext() { Renew(); }

} // namespace kvld::test

namespace {

// What the program writes into the user's folders at run time goes to a
// folder of the test run, so that tests neither read a user's own settings nor
// leave theirs behind. Each test gets folders of its own, so a setting one
// test writes never reaches the next, whether the program runs whole or in
// shards. A death test's child inherits the folders of its parent's test.
class TUserFolders {
public:
    TUserFolders()
    {
        if (std::getenv(kMarker))
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "kvld-test-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return;
        FFolder = pattern;
        ::setenv(kMarker, pattern.c_str(), 1);
        UseFolder(FFolder);
    }
    ~TUserFolders()
    {
        std::error_code ignored;
        if (!FFolder.empty())
            std::filesystem::remove_all(FFolder, ignored);
    }
    TUserFolders(const TUserFolders&) = delete;
    TUserFolders& operator=(const TUserFolders&) = delete;

    void BeginTest()
    {
        if (!FFolder.empty())
            UseFolder(FFolder / ("test-" + std::to_string(++FTestCount)));
    }
    void EndTest()
    {
        if (FFolder.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(FFolder / ("test-" + std::to_string(FTestCount)), ignored);
        UseFolder(FFolder);
    }

private:
    static void UseFolder(const std::filesystem::path& Folder)
    {
        ::setenv("XDG_DATA_HOME", (Folder / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Folder / "config").c_str(), 1);
    }

    static constexpr const char* kMarker = "KVLD_TEST_USER_FOLDERS";
    std::filesystem::path FFolder;
    int FTestCount = 0;
};

// Handed to GoogleTest, which frees its listeners only at exit: the folders
// themselves stay with main.
class TPerTestFolders : public testing::EmptyTestEventListener {
public:
    explicit TPerTestFolders(TUserFolders& Folders) : FFolders(Folders) {}
    void OnTestStart(const testing::TestInfo&) override { FFolders.BeginTest(); }
    void OnTestEnd(const testing::TestInfo&) override { FFolders.EndTest(); }

private:
    TUserFolders& FFolders;
};

} // namespace

int main(int argc, char** argv)
{
    TUserFolders userFolders;
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork a fresh process so that the write-fault handler and
    // the sanitizers see a clean state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::AddGlobalTestEnvironment(new kvld::test::TContextEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new TPerTestFolders(userFolders));
    testing::UnitTest::GetInstance()->listeners().Append(new kvld::test::TSuiteContextListener);
    return RUN_ALL_TESTS();
}
