/*
 * Covers the summary window's display file: a mode and its columns, kept as XML in GBK bytes. A
 * first load creates the file with the single mode, SaveChoice rewrites it, and later loads fill
 * two lists from it. Separate view objects do the writing and the reading, so what is compared has
 * passed through the file and not through memory.
 */
#include "Library/DataView/unCaSmartLayoutSummaryShow.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string FileText(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return kvld::GbkToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
}

struct TSmartLayoutSummaryShow : ::testing::Test {
    kvld::test::TTempFolder FFolder;
    std::filesystem::path FFile = TCaSmartLayoutSummaryShow::FileIn(FFolder.Path() / "工程");
};

TEST_F(TSmartLayoutSummaryShow, TheFirstLoadWritesTheSingleModeInGb2312AndKeepsTheListsEmpty)
{
    TCaSmartLayoutSummaryShow show;
    EXPECT_EQ(show.LoadFromFile(FFile), -1);
    EXPECT_TRUE(show.GetSmartLayoutSubTotalList().empty());
    EXPECT_TRUE(show.GetDisplayColList().empty());
    EXPECT_EQ(FFile.parent_path().filename(), "窗体控件数据");
    // Read without conversion, because the bytes on disk are what is being tested: each of the
    // four characters takes two bytes in GBK, against three in UTF-8.
    std::ifstream in(FFile, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(bytes.find("encoding=\"GB2312\""), std::string::npos);
    EXPECT_NE(bytes.find("SL=\"\xB5\xA5\xB8\xF6\xD5\xB9\xCA\xBE\""), std::string::npos) << "单个展示 in GBK";
    EXPECT_NE(FileText(FFile).find("<CompSummary><SmartLayout SL=\"单个展示\"/></CompSummary>"), std::string::npos);
}

TEST_F(TSmartLayoutSummaryShow, SaveChoiceWritesTheModeAndColumnsAndEmptyColumnsWithoutDC)
{
    TCaSmartLayoutSummaryShow first;
    // Creates the file with the default mode, so the SaveChoice below has an existing entry to
    // replace.
    first.LoadFromFile(FFile);
    TCaSmartLayoutSummaryShow show;
    show.SaveChoice(FFile, "动态列展示", {"体积", "", "模板面积"});
    // The empty column is written as an element without DC, where the calculation file writes
    // DC="".
    EXPECT_NE(FileText(FFile).find("<SmartLayout SL=\"动态列展示\"/><DisplayCol DC=\"体积\"/><DisplayCol/>"
                                   "<DisplayCol DC=\"模板面积\"/>"),
              std::string::npos);

    // Read back: one layout entry per child, the columns without the empty one.
    TCaSmartLayoutSummaryShow read;
    EXPECT_EQ(read.LoadFromFile(FFile), 0);
    // The root has four children, one SmartLayout and three DisplayCol; those without SL add an
    // empty entry, so the mode stands at index 0.
    EXPECT_EQ(read.GetSmartLayoutSubTotalList(), (std::vector<std::string>{"动态列展示", "", "", ""}));
    EXPECT_EQ(read.GetDisplayColList(), (std::vector<std::string>{"体积", "模板面积"}));
    // Indexes count the columns that were kept: the third one written is number 1 here, and 2 is
    // already past the end.
    EXPECT_EQ(read.GetColumn(1), "模板面积");
    EXPECT_EQ(read.GetColumn(2), "");

    // The same mode in another case keeps the stored entry.
    TCaSmartLayoutSummaryShow again;
    // Saving one column replaces the three from before.
    again.SaveChoice(FFile, "动态列展示", {"体积"});
    TCaSmartLayoutSummaryShow last;
    last.LoadFromFile(FFile);
    EXPECT_EQ(last.GetLayout(0), "动态列展示");
    EXPECT_EQ(last.GetDisplayColList(), std::vector<std::string>{"体积"});
}

TEST_F(TSmartLayoutSummaryShow, ADamagedFileIsNamed)
{
    TCaSmartLayoutSummaryShow show;
    show.LoadFromFile(FFile);
    // The root element is left unclosed. The temporary stream closes at the end of the statement,
    // so the text is on disk before the load.
    std::ofstream(FFile, std::ios::trunc) << "<CompSummary>";
    kvld::TRecordingNotifier notifier;
    // Installed only around the damaged load, so just its message is counted, and put back before
    // the local notifier goes out of scope.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaSmartLayoutSummaryShow damaged;
    damaged.LoadFromFile(FFile);
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "构件汇总展示个数文件出错！");
}

} // namespace
