// The command cache: one instance per exact class name, refilled after Clear.
#include "BusiModel/Commands/Framework/unCaCommandList.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

namespace {

class TCaCachedCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaCachedCommand, TCaBaseCommand)
};
KVLD_DEFINE_CLASS_INLINE(TCaCachedCommand, TCaBaseCommand, kvld::NewCommandObject<TCaCachedCommand>, {})

class CommandList : public ::testing::Test {
protected:
    void SetUp() override { GetCommandFactory().RegisterClass(TCaCachedCommand::StaticClassInfo()); }
    void TearDown() override { GetCommandFactory().UnregisterClass(TCaCachedCommand::StaticClassInfo()); }
    TCaCommandList FList;
};

} // namespace

TEST_F(CommandList, KeepsOneInstancePerExactClassName)
{
    EXPECT_EQ(FList.FindCommand("TCaCachedCommand"), nullptr) << "nothing cached yet";
    TCaBaseCommand* first = FList.GetCommand("TCaCachedCommand");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FList.GetCommand("TCaCachedCommand"), first);
    EXPECT_EQ(FList.FindCommand("TCaCachedCommand"), first);

    // The factory ignores case, the cache does not: each such request makes another.
    TCaBaseCommand* other = FList.GetCommand("TCACACHEDCOMMAND");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_NE(FList.GetCommand("TCACACHEDCOMMAND"), other);
    EXPECT_EQ(FList.GetCount(), 3);

    FList.Clear();
    EXPECT_EQ(FList.GetCount(), 0);
    EXPECT_NE(FList.GetCommand("TCaCachedCommand"), nullptr);
}

TEST_F(CommandList, AnUnregisteredNameGivesNothingAndCachesNothing)
{
    EXPECT_EQ(FList.GetCommand("TCaMissingCommand"), nullptr);
    EXPECT_EQ(FList.FindCommand("TCaMissingCommand"), nullptr);
    EXPECT_EQ(FList.GetCount(), 0);
}

// The program's cache belongs to the application context: its commands are
// freed with the context, while the model's state their destructors reach is
// still there, and the next context starts with an empty cache.
TEST_F(CommandList, TheProgramsCacheGoesWithItsContext)
{
    TCaBaseCommand* cached = GetCommandList().GetCommand("TCaCachedCommand");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(GetCommandList().FindCommand("TCaCachedCommand"), cached);
    {
        kvld::test::TWithoutSuiteContext alone;
        EXPECT_THROW(GetCommandList(), kvld::EAssertionFailed);
    }
    EXPECT_EQ(GetCommandList().GetCount(), 0);
}
