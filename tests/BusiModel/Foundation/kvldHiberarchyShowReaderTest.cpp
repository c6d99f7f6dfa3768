#include "BusiModel/Foundation/kvldHiberarchyShowReader.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Library/DataView/unHiberarchyShow.h"

#include <gtest/gtest.h>

TEST(HiberarchyShowReader, EachHiberarchyAppendsItsLevelsThroughTheSAXFrame)
{
    THiberarchyShow show;
    show.HiberarchyList().push_back("楼层");
    kvld::THiberarchyShowReader reader(show);
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<CompShow><Hiberarchy HL="楼层,专业"/><Other HL="x"/><Hiberarchy/>)"
                                     R"(<Hiberarchy HL="专业,构件大类"/></CompShow>)",
                                     &reader, &error))
        << error;
    EXPECT_EQ(show.HiberarchyList(), (std::vector<std::string>{"楼层", "楼层,专业", "", "专业,构件大类"}));
    EXPECT_EQ(reader.SaveToStream(nullptr), -1);
    EXPECT_EQ(reader.LoadFromXmlNode(nullptr), -1);
}
