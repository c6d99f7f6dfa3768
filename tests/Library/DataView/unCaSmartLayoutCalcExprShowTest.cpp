/*
 * Saves and loads an XML file that names one display mode and its columns. Loading a missing file
 * creates it with a default mode, and SaveChoice stores a chosen mode with its columns. Problems
 * are not thrown but sent to the installed notifier, which the fixture replaces with a recording
 * one.
 */
#include "Library/DataView/unCaSmartLayoutCalcExprShow.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Members are initialised in declaration order, so the folder exists before the path is built and
// the notifier before it is installed. The destructor body puts the previous notifier back before
// FNotifier is destroyed.
struct TSmartLayoutCalcExprShow : ::testing::Test {
    kvld::test::TTempFolder FFolder;
    std::filesystem::path FFile = TCaSmartLayoutCalcExprShow::FileIn(FFolder.Path() / "工程");
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    ~TSmartLayoutCalcExprShow() override { kvld::SetNotifier(FPrevious); }

    std::string FileText() const
    {
        std::ifstream in(FFile, std::ios::binary);
        // Converted from GBK so that the tests can search with their UTF-8 literals; a missing
        // file reads as empty text.
        return kvld::GbkToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(TSmartLayoutCalcExprShow, TheFirstLoadWritesTheDefaultModeUnderCompSubTotal)
{
    TCaSmartLayoutCalcExprShow show;
    // -1 tells that the file had to be created; the default goes to the file only, and both lists
    // stay empty.
    EXPECT_EQ(show.LoadFromFile(FFile), -1);
    EXPECT_TRUE(show.GetSmartLayoutSubTotalList().empty());
    EXPECT_TRUE(show.GetDisplayColList().empty());
    EXPECT_EQ(FFile.filename(), "CalcExprSmartLayoutShow.xml");
    EXPECT_EQ(FFile.parent_path().filename(), "窗体控件数据");
    EXPECT_NE(FileText().find("encoding=\"GB2312\""), std::string::npos);
    EXPECT_NE(FileText().find("<CompSubTotal><SmartLayout SL=\"默认展示\"/></CompSubTotal>"), std::string::npos);
}

TEST_F(TSmartLayoutCalcExprShow, AnEmptyColumnKeepsAnEmptyDCAndIsNotReadBack)
{
    TCaSmartLayoutCalcExprShow().SaveChoice(FFile, "动态列展示", {"清单实体", "", "清单实体表达式"});
    EXPECT_NE(FileText().find("<SmartLayout SL=\"动态列展示\"/><DisplayCol DC=\"清单实体\"/><DisplayCol DC=\"\"/>"
                              "<DisplayCol DC=\"清单实体表达式\"/>"),
              std::string::npos);
    TCaSmartLayoutCalcExprShow read;
    EXPECT_EQ(read.LoadFromFile(FFile), 0);
    EXPECT_EQ(read.GetLayout(0), "动态列展示");
    // Three columns were written but two come back: the empty one keeps its place in the file
    // only.
    EXPECT_EQ(read.GetDisplayColList(), (Texts{"清单实体", "清单实体表达式"}));
}

TEST_F(TSmartLayoutCalcExprShow, UnreadableAndUnwritableFilesSayWhichFileFailed)
{
    std::filesystem::create_directories(FFile.parent_path());
    std::ofstream(FFile) << "<CompSubTotal><SmartLayout";
    TCaSmartLayoutCalcExprShow().LoadFromFile(FFile);
    std::filesystem::remove(FFile);
    // A folder now occupies the file's path, so opening it for writing must fail.
    std::filesystem::create_directories(FFile);
    TCaSmartLayoutCalcExprShow().SaveToFile(FFile);
    // Asserted first because the next lines index the messages, which stand in the order of the
    // failed load and the failed save.
    ASSERT_EQ(FNotifier.FMessages.size(), 2u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "工程量计算书展示个数文件出错！");
    EXPECT_EQ(FNotifier.FMessages[1].FText, "保存工程量计算书展示文件出错！");
}

} // namespace
