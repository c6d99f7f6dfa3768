// The sheet command without behaviour of its own: made by name, executing
// changes nothing and answers true.
#include "BusiModel/Commands/Framework/unCaBreakCommand.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"

#include <gtest/gtest.h>

namespace {

TEST(BreakCommand, IsMadeByNameInAnyCaseAndExecutesWithoutEffect)
{
    RegisterCommandClasses();
    std::unique_ptr<TCaBaseCommand> command = GetCommandFactory().CreateCommand("tcabreakcommand");
    UnregisterCommandClasses();
    ASSERT_NE(dynamic_cast<TCaBreakCommand*>(command.get()), nullptr);
    EXPECT_NE(dynamic_cast<TCaBluePrintCommand*>(command.get()), nullptr);
    EXPECT_TRUE(command->Execute());
}

} // namespace
