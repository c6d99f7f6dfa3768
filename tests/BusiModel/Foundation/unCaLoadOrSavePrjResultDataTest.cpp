/*
 * Loads a small answer document through temporary files and checks what is taken from its root,
 * then how nodes are searched and traced back to their section below the root. Both tests read
 * kAnswer, so its names, values and nesting are tied to the expectations.
 */
#include "BusiModel/Foundation/unCaLoadOrSavePrjResultData.h"

#include "Platform/Core/kvldErrors.h"
#include "support/TempFile.h"

#include <gtest/gtest.h>

using kvld::TXmlNode;
using kvld::test::TTempFile;

namespace {

// Degree differs from the default list, so a load shows in Degrees. The two Comp nodes of 2层 share
// their NM and can be told apart only by Value and the kind attribute.
constexpr const char* kAnswer = R"(<?xml version="1.0" encoding="UTF-8"?>
<GradeContent NM="考生答案" StudentID="S-7" PrjType="">
  <FloorSetting NM="楼层设置"><FloorList NM="楼层列表"><QS NM="1层" Value="3"/></FloorList></FloorSetting>
  <CompSumList NM="构件小计">
    <Floor NM="1层"><Comp NM="框架柱" Value="2"/></Floor>
    <Floor NM="2层"><Comp NM="框架柱" Value="4" Kind="b"/><Comp NM="框架柱" Value="5" KIND="A"/></Floor>
  </CompSumList>
  <FarCompSumList NM="构件汇总" Degree="1%;2%"/>
</GradeContent>)";

} // namespace

TEST(PrjResultData, StartsEmptyAndLoadsIdentityAndDegrees)
{
    TCaLoadOrSavePrjResultData data;
    EXPECT_EQ(data.Degrees, "3%;5%;10%;15%");
    EXPECT_FALSE(data.WritePoints);
    EXPECT_TRUE(data.Document().Root().IsNull());

    // A file that does not exist leaves the document empty without an exception, while unparsable
    // content raises EReadError at the end of this test.
    data.LoadFromFile("/nonexistent/answer.xml");
    EXPECT_TRUE(data.Document().Root().IsNull());

    TTempFile file(kAnswer);
    data.LoadFromFile(file.Path());
    EXPECT_EQ(data.Document().Root().Name(), "GradeContent");
    EXPECT_EQ(data.StudentID, "S-7");
    EXPECT_EQ(data.PrjType, "");
    EXPECT_EQ(data.Degrees, "1%;2%");

    TTempFile garbage("no xml at all");
    EXPECT_THROW(data.LoadFromFile(garbage.Path()), kvld::EReadError);
}

TEST(PrjResultData, FindNodeAndTopLevelNode)
{
    TTempFile file(kAnswer);
    TCaLoadOrSavePrjResultData data;
    data.LoadFromFile(file.Path());

    // An empty start node stands for the root, and the flag widens the search from direct children
    // to deeper levels. Names match without regard to case, and the first hit is the Comp of 1层
    // with Value 2.
    EXPECT_TRUE(data.FindNode({}, "comp", false).IsNull()) << "not a direct child of the root";
    const TXmlNode first = data.FindNode({}, "comp", true);
    std::string value;
    ASSERT_TRUE(first.GetAttribute("Value", value));
    EXPECT_EQ(value, "2");

    // The attribute decides: only the second Comp of 2层 carries KIND="a" (case ignored).
    const TXmlNode floor2 = data.FindNode({}, "Floor", true, "2层", "NM");
    ASSERT_FALSE(floor2.IsNull());
    const TXmlNode kindA = data.FindNode(floor2, "Comp", false, "a", "KIND");
    ASSERT_TRUE(kindA.GetAttribute("Value", value));
    EXPECT_EQ(value, "5");
    EXPECT_TRUE(data.FindNode(floor2, "Comp", false, "x", "KIND").IsNull());

    EXPECT_TRUE(data.FindNode({}, "", true).IsNull());
    EXPECT_TRUE(data.FindNode({}, "Floor", true, "1层", "").IsNull()) << "a value without a name";

    const TXmlNode qs = data.FindNode({}, "QS", true);
    EXPECT_EQ(data.TopLevelNode(qs).Name(), "FloorSetting") << "three levels below the root";
    const TXmlNode section = data.FindNode({}, "CompSumList", false);
    EXPECT_EQ(data.TopLevelNode(section), section);
    EXPECT_TRUE(data.TopLevelNode({}).IsNull());
}
