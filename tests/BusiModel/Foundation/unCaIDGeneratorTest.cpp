/*
 * Draws fifty strings from NewGUIDString, matches each against the braced upper-case version 4
 * form, and counts them in a set, where a duplicate would vanish.
 */
#include "BusiModel/Foundation/unCaIDGenerator.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

TEST(NewGUIDString, GivesDistinctRandomGuidsInBracedUpperCaseForm)
{
    const std::regex shape(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string guid = NewGUIDString();
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 50u);
}
