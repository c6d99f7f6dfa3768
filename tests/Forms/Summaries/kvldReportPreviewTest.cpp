#include "Forms/Summaries/kvldReportPreview.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ReportPreviewRules, AnEntryFindsItsFileUnderTheFirstTopFolderThatHasIt)
{
    kvld::test::TTempFolder dir;
    const fs::path b = dir.Write("B/梁/梁表.xml", "<Report/>");
    const fs::path a = dir.Write("A/梁/梁表.xml", "<Report/>");
    EXPECT_EQ(kvld::FindTemplateFile("【梁】梁表", dir.Path(), {"A", "B"}), a);
    EXPECT_EQ(kvld::FindTemplateFile("【梁】梁表", dir.Path(), {"C", "B"}), b);
    EXPECT_EQ(kvld::FindTemplateFile("【柱】梁表", dir.Path(), {"A", "B"}), std::nullopt);
    EXPECT_EQ(kvld::FindTemplateFile("梁表", dir.Path(), {"A", "B"}), std::nullopt) << "no 】";
    const auto parts = kvld::SplitReportEntry("【钢筋报表】钢筋明细表");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->FFolder, "钢筋报表");
    EXPECT_EQ(parts->FName, "钢筋明细表");
}

TEST(ReportPreviewRules, ADoubleClickTakesTheTemplateOfExactlyThatName)
{
    kvld::test::TTempFolder dir;
    const fs::path longer = dir.Write("A/x/钢筋明细表汇总.xml", "<Report/>");
    const fs::path own = dir.Write("B/x/钢筋明细表.xml", "<Report/>");
    const std::vector<fs::path> paths{longer, dir.Path() / "gone" / "钢筋明细表.xml", own};
    EXPECT_EQ(kvld::FindTemplatePath("【x】钢筋明细表", paths), own) << "not the longer name collected first";
    EXPECT_EQ(kvld::FindTemplatePath("【x】钢筋明细表汇总", paths), longer);
    EXPECT_EQ(kvld::FindTemplatePath("【x】钢筋", paths), std::nullopt);
    EXPECT_EQ(kvld::FindTemplatePath("钢筋明细表", paths), std::nullopt);
}

TEST(ReportPreviewRules, TheRefilledListSelectsTheRememberedReport)
{
    const std::vector<std::string> reports{"【a】甲", "【b】Ab", "【a】甲"};
    kvld::TPrintListFill fill = kvld::FillPrintList({"old"}, true, reports, "【B】aB");
    EXPECT_EQ(fill.FEntries, (std::vector<std::string>{"【a】甲", "【b】Ab"})) << "each name once";
    EXPECT_EQ(fill.FSelected, 1) << "ignoring case";
    EXPECT_FALSE(fill.FForget);
    fill = kvld::FillPrintList({"old"}, false, reports, "gone");
    EXPECT_EQ(fill.FEntries, (std::vector<std::string>{"old"})) << "unchanged tree: the list stays";
    EXPECT_EQ(fill.FSelected, 0);
    EXPECT_TRUE(fill.FForget) << "the first entry: the remembered name is cleared";
    EXPECT_EQ(kvld::FillPrintList({}, true, {}, "x").FSelected, -1);
}

TEST(ReportPreviewRules, PageActionsFollowThePageAndTheCount)
{
    const kvld::TPageActions all{true, true, true, true};
    const struct {
        int FCount, FPage;
        kvld::TPageActions FResult;
    } cases[] = {
        {1, 1, {false, false, false, false}},
        {3, 1, {false, false, true, true}},
        {3, 2, {true, true, true, true}},
        {3, 3, {true, true, false, false}},
        {3, 4, all},
    };
    for (const auto& c : cases) {
        const kvld::TPageActions result = kvld::UpdatePageActions(c.FCount, c.FPage, all);
        EXPECT_EQ((std::vector<bool>{result.FFirst, result.FPrior, result.FNext, result.FLast}),
                  (std::vector<bool>{c.FResult.FFirst, c.FResult.FPrior, c.FResult.FNext, c.FResult.FLast}))
            << c.FCount << " " << c.FPage;
    }
    EXPECT_EQ(kvld::MissingTemplateText("【a】甲"),
              "模板库中没有找到名为\"【a】甲\"的模板，无法生成报表。\r系统已自动将它从打印列表中移除。");
}

} // namespace
