#include "BusiModel/Foundation/kvldCalcWarnings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The list of Count warnings on components "Z1", "Z2", ...
kvld::TCalcWarnings Warnings(std::size_t Count)
{
    kvld::TCalcWarnings warnings;
    for (std::size_t i = 1; i <= Count; ++i)
        warnings.Add("Z" + std::to_string(i), kvld::kNoLineWidthStep);
    return warnings;
}

std::string Line(std::size_t No) { return "\r\n构件[Z" + std::to_string(No) + "]：" + std::string(kvld::kNoLineWidthStep); }

} // namespace

// The message after a recalculation: nothing without warnings; the heading
// and a line per warning; past the shown number, how many more there are.
TEST(CalcWarnings, TheMessageListsTheWarningsUnderItsHeadingAndCountsThoseLeftOut)
{
    EXPECT_EQ(kvld::CalcWarningsMessage(Warnings(0)), "");
    EXPECT_EQ(kvld::CalcWarningsMessage(Warnings(2)), "计算时发现以下问题：" + Line(1) + Line(2));

    const std::string many = kvld::CalcWarningsMessage(Warnings(kvld::kShownCalcWarnings + 2));
    EXPECT_NE(many.find(Line(kvld::kShownCalcWarnings)), std::string::npos);
    EXPECT_EQ(many.find(Line(kvld::kShownCalcWarnings + 1)), std::string::npos);
    EXPECT_TRUE(many.ends_with(Line(kvld::kShownCalcWarnings) + "\r\n另有2条未列出"));
}
