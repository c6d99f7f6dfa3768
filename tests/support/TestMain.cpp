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
// leave theirs behind. A death test's child inherits its parent's folder.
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
        ::setenv("XDG_DATA_HOME", (FFolder / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (FFolder / "config").c_str(), 1);
    }
    ~TUserFolders()
    {
        std::error_code ignored;
        if (!FFolder.empty())
            std::filesystem::remove_all(FFolder, ignored);
    }
    TUserFolders(const TUserFolders&) = delete;
    TUserFolders& operator=(const TUserFolders&) = delete;

private:
    static constexpr const char* kMarker = "KVLD_TEST_USER_FOLDERS";
    std::filesystem::path FFolder;
};

} // namespace

int main(int argc, char** argv)
{
    const TUserFolders userFolders;
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork a fresh process so that the write-fault handler and
    // the sanitizers see a clean state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::AddGlobalTestEnvironment(new kvld::test::TContextEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new kvld::test::TSuiteContextListener);
    return RUN_ALL_TESTS();
}
