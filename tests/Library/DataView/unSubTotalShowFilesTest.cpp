// The civil subtotal window's two settings files: the groupings of the
// program and the project's display columns.
#include "Library/DataView/unCaSmartLayoutSubTotalShow.h"
#include "Library/DataView/unHiberarchySubTotalShow.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Texts = std::vector<std::string>;

// Returns the raw bytes. Binary mode keeps the \r\n pairs visible, and the temporary stream lives
// until the end of the statement that copies its buffer.
std::string FileText(const std::filesystem::path& File)
{
    std::stringstream text;
    text << std::ifstream(File, std::ios::binary).rdbuf();
    return text.str();
}

TEST(SubTotalShowFiles, AMissingGroupingFileIsWrittenInGb2312WithTheDefaultGrouping)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Path() / "系统数据" / "HiberarchySubTotalShow.xml";
    THiberarchySubTotalShow show;
    // A missing file is created along with its folder, and the default grouping is in the list at
    // once.
    EXPECT_EQ(show.LoadFromFile(file), 0);
    EXPECT_EQ(show.HiberarchySubTotalList(), Texts{"楼层,构件名称"});
    // The whole file is compared, so encoding, line ends and the absence of indentation between
    // elements are all fixed by this check.
    EXPECT_EQ(FileText(file), kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<CompSubTotal>"
                                              "<HiberarchySub HL=\"楼层,构件名称\"/></CompSubTotal>\r\n"));
    // The list is returned by reference, so this changes the object's own list, which SaveToFile
    // then writes in order.
    show.HiberarchySubTotalList().push_back("构件名称,楼层");
    show.SaveToFile(file);
    THiberarchySubTotalShow again;
    again.LoadFromFile(file);
    EXPECT_EQ(again.HiberarchySubTotalList(), (Texts{"楼层,构件名称", "构件名称,楼层"}));
}

TEST(SubTotalShowFiles, TheDisplayColumnFileKeepsOneLayoutAndItsColumns)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Path() / "窗体控件数据" / "SmartLayoutSubTotalShow.xml";
    TCaSmartLayoutSubTotalShow show;
    // This load also puts the default layout in the list, where the calculation and summary files
    // return -1 and leave theirs empty.
    EXPECT_EQ(show.LoadFromFile(file), 0);
    EXPECT_EQ(show.SmartLayoutSubTotalList(), Texts{"单个展示"});
    EXPECT_TRUE(show.DisplayColList().empty());
    EXPECT_EQ(FileText(file), kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<CompSubTotal>"
                                              "<SmartLayout SL=\"单个展示\"/></CompSubTotal>\r\n"));

    // The same layout in another letter case changes only the columns.
    std::ofstream(file, std::ios::trunc) << "<?xml version=\"1.0\"?><CompSubTotal><SmartLayout SL=\"Single\"/>"
                                            "<DisplayCol DC=\"A\"/></CompSubTotal>";
    // "SINGLE" equals the stored "Single" apart from letter case, so the stored spelling remains
    // while column A gives way to the two new ones.
    TCaSmartLayoutSubTotalShow().SaveLayout(file, "SINGLE", {"清单实体", "清单实体表达式"});
    TCaSmartLayoutSubTotalShow read;
    read.LoadFromFile(file);
    EXPECT_EQ(read.GetLayout(0), "Single");
    EXPECT_EQ(read.DisplayColList(), (Texts{"清单实体", "清单实体表达式"}));
    // A really different layout replaces the stored entry, and its single column replaces both
    // earlier ones, so index 1 is empty.
    TCaSmartLayoutSubTotalShow().SaveLayout(file, "动态列展示", {"模板"});
    TCaSmartLayoutSubTotalShow changed;
    changed.LoadFromFile(file);
    EXPECT_EQ(changed.GetLayout(0), "动态列展示");
    EXPECT_EQ(changed.GetColumn(0), "模板");
    EXPECT_EQ(changed.GetColumn(1), "");

    kvld::TRecordingNotifier notifier;
    // The previous notifier is kept and put back before the local one is destroyed; in between,
    // only the load of the unclosed file can report.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    std::ofstream(file, std::ios::trunc) << "<CompSubTotal>";
    TCaSmartLayoutSubTotalShow().LoadFromFile(file);
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "构件小计展示个数文件出错！");
}

} // namespace
