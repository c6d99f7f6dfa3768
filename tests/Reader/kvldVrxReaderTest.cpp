// The report reader's rules: the command line names one file however many
// arguments its path was split into, the extension check is exact, typed
// zoom and page numbers are corrected into their range with their messages,
// and the search walks the pages' texts in order.
#include "Reader/kvldVrxReader.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace kvld::reader;

TEST(VrxReaderRules, TheWholeCommandLineIsOnePath)
{
    kvld::test::TTempFolder dir;
    const auto spaced = dir.Write("月 报表 一.vrx", "x");
    const std::string folder = dir.Path().string();
    EXPECT_EQ(CommandLineFile({"VrxReader", folder + "/月", "报表", "一.vrx"}), spaced);
    EXPECT_EQ(CommandLineFile({"VrxReader", "  " + spaced.string() + " "}), spaced);
    EXPECT_EQ(CommandLineFile({"VrxReader"}), std::nullopt);
    EXPECT_EQ(CommandLineFile({"VrxReader", " "}), std::nullopt);
    EXPECT_EQ(CommandLineFile({"VrxReader", folder + "/无此文件.vrx"}), std::nullopt);
}

TEST(VrxReaderRules, OnlyNoExtensionOrExactlyVrxOpens)
{
    for (const char* file : {"/a/x.vrx", "/a/x", "/a/x.y.vrx"})
        EXPECT_TRUE(HasReportExtension(file)) << file;
    for (const char* file : {"/a/x.VRX", "/a/x.Vrx", "/a/x.xls", "/a/x.vrx~"})
        EXPECT_FALSE(HasReportExtension(file)) << file;
}

TEST(VrxReaderRules, ZoomStaysWithin25And1000Percent)
{
    EXPECT_EQ(ZoomText(1.0), "100%");
    EXPECT_EQ(ZoomText(0.754), "75%");
    const struct {
        TZoomAnswer FAnswer;
        double FZoom;
        std::string_view FMessage;
    } cases[] = {
        {ZoomIn(10), 10, kZoomTooLargeText},
        {ZoomIn(9.75), 10, ""},
        {ZoomOut(0.25), 0.25, kZoomTooSmallText},
        {ZoomOut(1), 0.75, ""},
        {TypedZoom("20", kTypedZoomNotNumberText), 0.25, kZoomTooSmallText},
        {TypedZoom("150%", kTypedZoomNotNumberText), 1.5, ""},
        {TypedZoom("2000", kTypedZoomNotNumberText), 10, kZoomTooLargeText},
    };
    for (const auto& entry : cases) {
        EXPECT_TRUE(entry.FAnswer.FValid);
        EXPECT_DOUBLE_EQ(entry.FAnswer.FZoom, entry.FZoom);
        EXPECT_EQ(entry.FAnswer.FMessage, entry.FMessage) << entry.FZoom;
    }
    const TZoomAnswer typed = TypedZoom("abc", kTypedZoomNotNumberText);
    EXPECT_FALSE(typed.FValid);
    EXPECT_EQ(typed.FMessage, "请输入25到1000的数字!");
    EXPECT_EQ(TypedZoom("abc", kSelectedZoomNotNumberText).FMessage, "缩放比例只能在25%到1000%之间!");
}

TEST(VrxReaderRules, TypedPagesAreBroughtIntoTheReport)
{
    const struct {
        const char* FText;
        bool FValid;
        int FPage;
        const char* FMessage;
    } cases[] = {
        {"0", true, 1, "页码不能小于1!"},
        {"-3", true, 1, "页码不能小于1!"},
        {"2", true, 2, ""},
        {"4", true, 3, "页码不能大于3!"},
        {"x", false, 0, "页码必需是1到3之间的整数!"},
        {"1.5", false, 0, "页码必需是1到3之间的整数!"},
    };
    for (const auto& entry : cases) {
        const TPageAnswer answer = TypedPage(entry.FText, 3);
        EXPECT_EQ(answer.FValid, entry.FValid) << entry.FText;
        if (entry.FValid) {
            EXPECT_EQ(answer.FPage, entry.FPage) << entry.FText;
        }
        EXPECT_EQ(answer.FMessage, entry.FMessage) << entry.FText;
    }
}

TEST(VrxReaderRules, TheSearchFindsEachTextInPageOrder)
{
    kvld::TPreparedReport report;
    for (const auto& texts : {std::vector<std::string>{"标题", "KZ1"}, {"KL1"}, {"KZ1 合计", "KZ10"}}) {
        kvld::TReportPage page;
        for (const std::string& text : texts) {
            kvld::TReportPrimitive item;
            item.FText = text;
            page.FItems.push_back(item);
        }
        report.FPages.push_back(page);
    }
    // A picture's text is no text to find.
    kvld::TReportPrimitive picture;
    picture.FKind = kvld::TReportPrimitive::TKind::Picture;
    picture.FText = "KZ1";
    report.FPages[1].FItems.push_back(picture);

    std::vector<std::pair<int, int>> found;
    for (auto at = FindText(report, "KZ1", 0, -1); at; at = FindText(report, "KZ1", at->FPage, at->FItem))
        found.emplace_back(at->FPage, at->FItem);
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{0, 1}, {2, 0}, {2, 1}}));
    EXPECT_EQ(FindText(report, "无", 0, -1), std::nullopt);
    EXPECT_EQ(FindText(report, "", 0, -1), std::nullopt);
}

TEST(VrxReaderRules, ThePackagedEntryOpensReportFilesWithTheReader)
{
    std::ifstream desktop(std::string(KVLD_RESOURCES) + "/packaging/VrxReader.desktop");
    const std::string entry{std::istreambuf_iterator<char>(desktop), {}};
    EXPECT_NE(entry.find("\nExec=VrxReader %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-vrxreaderfile;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nName=Quelto算量报表阅读器\n"), std::string::npos);
    std::ifstream mime(std::string(KVLD_RESOURCES) + "/packaging/vrxreader-mime.xml");
    const std::string types{std::istreambuf_iterator<char>(mime), {}};
    EXPECT_NE(types.find("<mime-type type=\"application/x-vrxreaderfile\">"), std::string::npos);
    EXPECT_NE(types.find("<glob pattern=\"*.vrx\" case-sensitive=\"true\"/>"), std::string::npos);
    EXPECT_NE(types.find("<comment>Quelto算量报表文件</comment>"), std::string::npos);
}

} // namespace
