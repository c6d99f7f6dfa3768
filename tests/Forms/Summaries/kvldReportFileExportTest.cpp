// Saving the shown report as a report file: an existing file is replaced only
// when allowed and only once the new one is complete; the saved file reopens
// page for page; nothing temporary is left behind either way.
#include "Forms/Summaries/kvldReportFileExport.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldReportFile.h"
#include "support/FileFaultRun.h"
#include "support/FolderFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace {

struct TReportFileExport : ::testing::Test {
    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);

    ~TReportFileExport() override { kvld::SetNotifier(FPrevious); }

    static kvld::TPreparedReport Pages(int Count)
    {
        kvld::TPreparedReport report;
        for (int i = 0; i < Count; ++i) {
            kvld::TReportPage page;
            kvld::TReportPrimitive text;
            text.FText = "第" + std::to_string(i + 1) + "页";
            page.FItems.push_back(text);
            report.FPages.push_back(page);
        }
        return report;
    }
    std::string Folder() const { return FDir.Path().string() + "/"; }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }
};

TEST_F(TReportFileExport, AnExistingTargetWithoutOverwriteAndAnswerNoKeepsEverything)
{
    const auto target = FDir.Write("汇总.vrx", "old");
    const std::map<std::string, std::string> before = kvld::test::FolderFiles(FDir.Path());
    FNotifier.FAnswer = false;
    EXPECT_FALSE(kvld::SaveReportFile(Pages(2), Folder(), false, ".vrx", "汇总"));
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(FNotifier.FMessages[0].FText, target.string() + "文件已存在，是否覆盖？");
    EXPECT_EQ(kvld::test::FolderFiles(FDir.Path()), before) << "nothing saved, no temporary file";

    // Answered Yes, or with overwrite on, the file is replaced.
    FNotifier.FAnswer = true;
    EXPECT_TRUE(kvld::SaveReportFile(Pages(2), Folder(), false, ".vrx", "汇总"));
    EXPECT_EQ(LastMessage(), "报表已成功导出！");
    EXPECT_EQ(kvld::ReadReportFile(target).PageCount(), 2);
    FNotifier.FMessages.clear();
    EXPECT_TRUE(kvld::SaveReportFile(Pages(3), FDir.Path().string(), true, ".vrx", "汇总"));
    EXPECT_EQ(FNotifier.FMessages.size(), 1u) << "no question with overwrite on";
    EXPECT_EQ(kvld::test::FolderFiles(FDir.Path()).size(), 1u);
}

TEST_F(TReportFileExport, ASavedFileReopensPageForPage)
{
    EXPECT_TRUE(kvld::SaveReportFile(Pages(3), Folder(), false, ".vrx", "报表"));
    const kvld::TPreparedReport read = kvld::ReadReportFile(FDir.Path() / "报表.vrx");
    ASSERT_EQ(read.PageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.FPages[static_cast<std::size_t>(i)].FItems.at(0).FText, "第" + std::to_string(i + 1) + "页");
}

TEST_F(TReportFileExport, AFailureAtAnyStepBeforeTheNewFileIsInPlaceKeepsTheOldFile)
{
    FDir.Write("汇总.vrx", "old");
    std::vector<kvld::TFileCall> calls;
    {
        kvld::TFileFaultScope scope([&](kvld::TFileCall Call) {
            calls.push_back(Call);
            return 0;
        });
        kvld::SaveReportFile(Pages(1), Folder(), true, ".vrx", "汇总");
    }
    const auto rename = std::find(calls.begin(), calls.end(), kvld::TFileCall::Rename);
    ASSERT_NE(rename, calls.end());
    // Every call up to the rename that puts the new file in place.
    for (int index = 0; index <= static_cast<int>(rename - calls.begin()); ++index) {
        FDir.Write("汇总.vrx", "old");
        FNotifier.FMessages.clear();
        kvld::test::RunFailingAt(index, ENOSPC,
                                 [&] { EXPECT_FALSE(kvld::SaveReportFile(Pages(1), Folder(), true, ".vrx", "汇总")); });
        EXPECT_EQ(LastMessage(), "导出失败！") << index;
        EXPECT_EQ(kvld::test::FolderFiles(FDir.Path()), (std::map<std::string, std::string>{{"汇总.vrx", "old"}}))
            << index;
    }
}

TEST_F(TReportFileExport, PagesTheReaderWouldRefuseAreNotWrittenAndSaySo)
{
    FDir.Write("汇总.vrx", "old");
    kvld::TPreparedReport pages = Pages(2);
    pages.FPages[1].FItems[0].FFontSize = 5000; // from a template's font size
    EXPECT_FALSE(kvld::SaveReportFile(pages, Folder(), true, ".vrx", "汇总"));
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::kReportFileRangeText);
    EXPECT_EQ(kvld::test::FolderFiles(FDir.Path()), (std::map<std::string, std::string>{{"汇总.vrx", "old"}}));
}

} // namespace
