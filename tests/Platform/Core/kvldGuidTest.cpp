#include "Platform/Core/kvldGuid.h"

#include <gtest/gtest.h>

#include <set>

TEST(GuidText, NewGuidsHaveTheRegistryFormAndDiffer)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = kvld::NewGuidText();
        ASSERT_TRUE(kvld::IsGuidText(guid)) << guid;
        EXPECT_EQ(guid, [&] {
            std::string upper = guid;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return upper;
        }());
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(GuidText, OnlyTheExactBracedFormIsAGuid)
{
    EXPECT_TRUE(kvld::IsGuidText("{109D23F6-5716-4B10-B596-49A3EE5B40BA}"));
    EXPECT_TRUE(kvld::IsGuidText("{109d23f6-5716-4b10-b596-49a3ee5b40ba}"));
    for (const char* text : {"", "109D23F6-5716-4B10-B596-49A3EE5B40BA", "{109D23F6-5716-4B10-B596-49A3EE5B40BA",
                             "{109D23F6-5716-4B10-B596-49A3EE5B40BG}", "{109D23F65-716-4B10-B596-49A3EE5B40BA}",
                             "{109D23F6-5716-4B10-B596-49A3EE5B40BA}x", "{..\\..\\..\\etc\\passwd-0000-0000-00}",
                             "{109D23F6/5716-4B10-B596-49A3EE5B40BA}", " {109D23F6-5716-4B10-B596-49A3EE5B40BA}"})
        EXPECT_FALSE(kvld::IsGuidText(text)) << text;
}
