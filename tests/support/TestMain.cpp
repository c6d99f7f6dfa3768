#include "support/SuiteContext.h"

#include "Platform/Core/kvldContextCore.h"

#include <gtest/gtest.h>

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

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork a fresh process so that the write-fault handler and
    // the sanitizers see a clean state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::AddGlobalTestEnvironment(new kvld::test::TContextEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new kvld::test::TSuiteContextListener);
    return RUN_ALL_TESTS();
}
