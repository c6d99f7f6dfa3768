// The leg count that a hoop notation gives the beam tables' "肢数".
#include "BusiModel/Commands/CadTables/kvldDefinitionTableCommand.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtractLegCount, TakesWhatStandsBetweenTheFirstParentheses)
{
    const struct {
        const char* Hoop;
        const char* Legs;
    } cases[] = {
        {"A8@100(4)", "4"}, {"A8@100/200(2)", "2"}, {"A8@100", ""}, {"A8@100()", ""},
        {"A8@100)(2", ""},  {"A10@100(12)", "12"},  {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::ExtractLegCount(c.Hoop), c.Legs) << c.Hoop;
}

} // namespace
