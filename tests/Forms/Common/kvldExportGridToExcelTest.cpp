#include "Forms/Common/kvldExportGridToExcel.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

TEST(ExportGridToExcel, TheWorkbookHoldsEscapedTextsAndNumbersButCodesStayTexts)
{
    const std::string xml = kvld::SpreadsheetXml({{"编码", "工程量"}, {"010101001", "12.5"}, {"A&B<1>", ""}}, "表<1>");
    EXPECT_NE(xml.find(R"(<Worksheet ss:Name="表&lt;1&gt;"><Table><Row><Cell><Data ss:Type="String">编码</Data>)"),
              std::string::npos);
    EXPECT_NE(xml.find(R"(<Data ss:Type="String">010101001</Data>)"), std::string::npos);
    EXPECT_NE(xml.find(R"(<Data ss:Type="Number">12.5</Data>)"), std::string::npos);
    EXPECT_NE(xml.find(R"(<Data ss:Type="String">A&amp;B&lt;1&gt;</Data>)"), std::string::npos);
    EXPECT_NE(xml.find(R"(<Data ss:Type="String"></Data>)"), std::string::npos);
}

TEST(ExportGridToExcel, OnlyAChosenFileIsWrittenAndAFailureIsNamed)
{
    TThunderGrid grid;
    TThunderColumn* shown = grid.Columns().Add();
    shown->SetFieldName("Code");
    shown->Title().SetCaption("编码");
    TThunderColumn* hidden = grid.Columns().Add();
    hidden->SetFieldName("Selected");
    hidden->Title().SetCaption("选中");
    hidden->SetVisible(false);
    const kvld::TSheetRows table = kvld::GridTable(grid);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table[0], std::vector<std::string>{"编码"});

    kvld::test::TTempFolder folder;
    std::string suggested;
    EXPECT_FALSE(kvld::ExportGridToExcel(grid, "工程1_工程清单定额表", false, [&](const std::string& Name) {
        suggested = Name;
        return std::optional<std::filesystem::path>();
    }));
    EXPECT_EQ(suggested, "工程1_工程清单定额表");
    const auto file = folder.Path() / "out.xml";
    ASSERT_TRUE(kvld::ExportGridToExcel(grid, "表", false, [&](const std::string&) { return file; }));
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), kvld::SpreadsheetXml(table, "表"));

    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    EXPECT_FALSE(kvld::ExportGridToExcel(grid, "表", false,
                                         [&](const std::string&) { return folder.Path() / "none" / "out.xml"; }));
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText.rfind("导出Excel文件失败：", 0), 0u);
}
