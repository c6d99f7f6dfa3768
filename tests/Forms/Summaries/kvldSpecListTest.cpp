#include "Forms/Summaries/kvldSpecList.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 钢筋 holds a template of its own and two leaf folders (梁 with two
// templates written out of order, 空 with none); 工程量 is a leaf.
class SpecList : public ::testing::Test {
protected:
    SpecList()
    {
        FDir.Write("钢筋/自身.xml", "<Report/>");
        FDir.Write("钢筋/梁/乙.xml", "<Report/>");
        FDir.Write("钢筋/梁/甲.xml", "<Report/>");
        FDir.Write("钢筋/梁/说明.txt", "");
        fs::create_directories(FDir.Path() / "钢筋" / "空");
        FDir.Write("工程量/工程量.xml", "<Report/>");
        FList.LoadTree(FDir.Path());
    }
    kvld::test::TTempFolder FDir;
    kvld::TSpecList FList;
};

TEST_F(SpecList, OnlyLeafFoldersAreSearchedAndFoldersAreSortedByName)
{
    const kvld::TSpecNode& top = FList.Top();
    EXPECT_EQ(top.FCaption, "工程数据");
    ASSERT_EQ(top.FChildren.size(), 2u);
    EXPECT_EQ(top.FChildren[0].FCaption, "工程量");
    EXPECT_EQ(top.FChildren[1].FCaption, "钢筋");
    ASSERT_EQ(top.FChildren[1].FChildren.size(), 2u) << "an empty leaf folder still gets its node";
    EXPECT_EQ(top.FChildren[1].FChildren[1].FCaption, "空");
    EXPECT_EQ(FList.Reports(), (std::vector<std::string>{"【工程量】工程量", "【梁】乙", "【梁】甲"}))
        << "钢筋's own template is never listed; names in order";
    EXPECT_TRUE(FList.Changed());
    EXPECT_EQ(FList.LastNodeText(), "工程数据");
}

TEST_F(SpecList, ClickingTheSameCaptionAgainChangesNothingAndPathsStayUnique)
{
    FList.NodeClicked({1});
    EXPECT_TRUE(FList.Changed());
    EXPECT_EQ(FList.Reports(), (std::vector<std::string>{"【梁】乙", "【梁】甲"}));
    FList.NodeClicked({1});
    EXPECT_FALSE(FList.Changed());
    FList.NodeClicked({1, 1});
    EXPECT_TRUE(FList.Changed());
    EXPECT_TRUE(FList.Reports().empty()) << "the empty leaf";
    FList.NodeClicked({1, 0});
    FList.NodeClicked({});
    EXPECT_EQ(FList.Reports().size(), 3u);
    EXPECT_EQ(FList.Paths().size(), 3u) << "each file once however often it was reached";
    EXPECT_EQ(FList.Paths()[1], FDir.Path() / "钢筋" / "梁" / "乙.xml");
}

} // namespace
