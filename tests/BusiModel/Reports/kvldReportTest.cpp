/*
 * Loads report templates from XML, prepares them and checks the texts, positions and page breaks
 * of the resulting pages. The fixture feeds the report through callbacks: the data set ends after
 * FRows records, and the report asks for data sets and values by name. A test loads a template,
 * sets FRows and any further callbacks, calls PrepareReport and then reads PreparedPages. Lengths
 * are in millimetres, and the expected positions follow from the margins and band heights in the
 * template.
 */
#include "BusiModel/Reports/kvldReport.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A page 100 mm high with 10 mm margins: a header and a footer of 10 mm leave
// 60 mm, ten rows of 6 mm, for the data band.
constexpr const char* kListTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report>
  <Page Width="100" Height="100" LeftMargin="10" TopMargin="10" RightMargin="10" BottomMargin="10">
    <ReportTitle Name="ReportTitle1" Height="6"><Text Name="Title" Width="80" Height="6">清单</Text></ReportTitle>
    <PageHeader Height="10"><Text Name="Head" Width="80" Height="10">[报表_标题]</Text></PageHeader>
    <MasterData Name="MasterData1" DataSet="dstRows" Height="6">
      <Text Name="Row" Left="5" Width="40" Height="6" Frame="1">[dstRows."Name"]/[报表_行]</Text>
      <Picture Name="Pic_SteelLevel" Left="50" Width="6" Height="6"/>
    </MasterData>
    <PageFooter Height="10"><Text Name="Foot" Top="2" Width="80" Height="6">[Page#]/[TotalPages#]</Text></PageFooter>
  </Page>
</Report>)";

// Holds a report bound to a data set of FRows records. The callbacks read FRows when they are
// called, so a test may change it after SetUp and between two preparations.
class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDataSet.SetName("dstRows");
        // Record numbers start at 0, so with FRows at 0 the set is at its end at once and gives no
        // rows.
        FDataSet.OnCheckEof = [this](const kvld::TReportUserDataSet& DataSet) { return DataSet.GetRecNo() >= FRows; };
        FDataSet.OnGetValue = [this](std::string_view Field, kvld::TVariant& Value) {
            // The name counts from 1 while the value "报表_行" is the record number itself, so the
            // first row prints "行1/0".
            if (Field == "Name")
                Value = "行" + std::to_string(FDataSet.GetRecNo() + 1);
        };
        // A name other than dstRows finds no data set and gives null.
        FReport.OnFindDataSet = [this](std::string_view Name) { return Name == "dstRows" ? &FDataSet : nullptr; };
        FReport.OnGetValue = [this](std::string_view Name, kvld::TVariant& Value) {
            FAsked.emplace_back(Name);
            if (Name == "报表_标题")
                Value = "标题";
            else if (Name == "报表_行")
                Value = FDataSet.GetRecNo();
        };
    }
    // The texts of a page in the order they were laid out, with Page counted from 0. A page that
    // does not exist throws instead of reading past the end.
    std::vector<std::string> Texts(int Page) const
    {
        std::vector<std::string> texts;
        for (const kvld::TReportPrimitive& item : FReport.PreparedPages().FPages.at(Page).FItems)
            texts.push_back(item.FText);
        return texts;
    }

    // Declared before the report, so it is destroyed after it: the report's bands keep pointing to
    // this data set.
    kvld::TReportUserDataSet FDataSet;
    kvld::TReport FReport;
    int FRows = 0;
    std::vector<std::string> FAsked;
};

TEST_F(Report, RowsFlowOntoNewPagesUnderTheirHeadersAndAboveTheirFooters)
{
    ASSERT_TRUE(FReport.LoadFromText(kListTemplate));
    FRows = 15;
    ASSERT_TRUE(FReport.PrepareReport());
    ASSERT_EQ(FReport.PreparedPages().PageCount(), 2);
    // First page: title, header, nine rows (the title took one), footer.
    std::vector<std::string> first = Texts(0);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[0], "清单");
    EXPECT_EQ(first[1], "标题");
    EXPECT_EQ(first[2], "行1/0");
    EXPECT_EQ(first[10], "行9/8");
    // The total is already right on the first page, although it is only known once all rows have
    // been placed.
    EXPECT_EQ(first[11], "1/2");
    const std::vector<std::string> second = Texts(1);
    // The second page has no title: a header, the six rows left of the 15, and a footer make
    // eight.
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[0], "标题");
    EXPECT_EQ(second[1], "行10/9");
    EXPECT_EQ(second.back(), "2/2");

    const kvld::TReportPrimitive& row = FReport.PreparedPages().FPages[0].FItems[2];
    // The left margin of 10 plus the text's own offset of 5.
    EXPECT_DOUBLE_EQ(row.FBounds.FLeft, 15) << "margin and offset";
    // The top margin of 10, the title's 6 and the header's 10.
    EXPECT_DOUBLE_EQ(row.FBounds.FTop, 26) << "below the title and the header";
    EXPECT_TRUE(row.FFrame);
    // The footer band starts at 100 - 10 - 10 = 80, and its text lies 2 below the band's top.
    EXPECT_DOUBLE_EQ(FReport.PreparedPages().FPages[0].FItems[11].FBounds.FTop, 82) << "the footer's foot";
}

// A stretching text grows its row to the height its text needs, the row's
// other framed texts reach the same foot, and a grown row that no longer fits
// goes to the next page: below the 10 mm margin and header the rows start at
// 20 mm, 6 mm each but 24 mm for rows 3 and 6; the rows end at 80 mm, so row 6
// (at 68, 68 + 24 > 80) starts page 2.
TEST_F(Report, AStretchingTextGrowsItsRowAndTheRowsFrames)
{
    // The page names no margins, so the positions below also rest on a default of 10 at the top
    // and the bottom.
    ASSERT_TRUE(FReport.LoadFromText(R"(<Report><Page Width="100" Height="100">
      <PageHeader Height="10"><Text Width="80" Height="10">头</Text></PageHeader>
      <MasterData Name="MasterData1" DataSet="dstRows" Height="6">
        <Text Name="Name" Width="40" Height="6" Frame="1" Stretch="1">[dstRows."Name"]</Text>
        <Text Name="Mark" Left="40" Width="20" Height="6" Frame="1">X</Text>
        <Text Name="Note" Left="60" Width="20" Height="3">N</Text>
      </MasterData>
      <PageFooter Height="10"><Text Width="80" Height="6">F</Text></PageFooter></Page></Report>)"));
    FRows = 7;
    // Rows 3 and 6 need 24. The others need 4, less than the template's 6, and must not shrink to
    // it.
    FReport.OnMeasureText = [](const kvld::TReportPrimitive& Text) {
        return Text.FText == "行3" || Text.FText == "行6" ? 24.0 : 4.0;
    };
    ASSERT_TRUE(FReport.PrepareReport());
    ASSERT_EQ(FReport.PreparedPages().PageCount(), 2);
    const auto& first = FReport.PreparedPages().FPages[0].FItems;
    // Header, then three items per row.
    const auto row = [&first](int Row, int Item) { return first.at(1 + 3 * Row + Item).FBounds; };
    // The helper counts rows and items from 0, so row(2, 0) is the name in "行3" and row(2, 1) the
    // mark beside it.
    EXPECT_DOUBLE_EQ(row(0, 0).FTop, 20);
    EXPECT_DOUBLE_EQ(row(1, 0).FTop, 26);
    EXPECT_DOUBLE_EQ(row(2, 0).FTop, 32);
    EXPECT_DOUBLE_EQ(row(2, 0).FHeight, 24);
    EXPECT_DOUBLE_EQ(row(2, 1).FHeight, 24) << "the framed neighbour reaches the row's foot";
    EXPECT_DOUBLE_EQ(row(2, 2).FHeight, 3) << "a text above the foot keeps its height";
    // The grown row pushes the next ones down: 32 + 24 = 56, then 62.
    EXPECT_DOUBLE_EQ(row(3, 0).FTop, 56);
    EXPECT_DOUBLE_EQ(row(4, 0).FTop, 62);
    EXPECT_DOUBLE_EQ(row(1, 0).FHeight, 6) << "a short text keeps the template's height";
    const auto& second = FReport.PreparedPages().FPages[1].FItems;
    // Item 0 is the second page's header, so the moved row is item 1.
    EXPECT_EQ(second.at(1).FText, "行6");
    EXPECT_DOUBLE_EQ(second.at(1).FBounds.FTop, 20);

    // Without a measure the template's heights stand.
    FReport.OnMeasureText = nullptr;
    // Seven rows of 6 take 42 of the 60 available, so one page is enough. The new preparation
    // replaces the old pages; first and second refer to those and must not be read after it.
    ASSERT_TRUE(FReport.PrepareReport());
    EXPECT_EQ(FReport.PreparedPages().PageCount(), 1);
}

TEST_F(Report, AnEmptyDataSetPrintsOnePageAndPicturesOnlyWithABitmap)
{
    ASSERT_TRUE(FReport.LoadFromText(kListTemplate));
    ASSERT_TRUE(FReport.PrepareReport());
    EXPECT_EQ(FReport.PreparedPages().PageCount(), 1);
    // Without rows the title, header and footer are still printed, and the page count is 1 rather
    // than 0.
    EXPECT_EQ(Texts(0), (std::vector<std::string>{"清单", "标题", "1/1"}));

    FRows = 2;
    auto* picture = dynamic_cast<kvld::TReportPictureView*>(FReport.FindObject("Pic_SteelLevel"));
    ASSERT_NE(picture, nullptr);
    // The bitmap is set only when the second record is about to print. The callback must run
    // before the picture is laid out, or the second row would have none either.
    FReport.OnBeforePrint = [&](kvld::TReportComponent* Sender) {
        if (Sender == picture && FDataSet.GetRecNo() == 1)
            picture->SetPicture(std::make_shared<kvld::TBitmap32>(4, 4));
    };
    ASSERT_TRUE(FReport.PrepareReport());
    int pictures = 0;
    for (const kvld::TReportPrimitive& item : FReport.PreparedPages().FPages[0].FItems)
        pictures += item.FKind == kvld::TReportPrimitive::TKind::Picture;
    EXPECT_EQ(pictures, 1) << "the first row had no bitmap yet";
}

TEST_F(Report, ObjectsAreFoundByNameAndAHiddenBandPrintsNothing)
{
    ASSERT_TRUE(FReport.LoadFromText(kListTemplate));
    EXPECT_NE(dynamic_cast<kvld::TReportMasterData*>(FReport.FindObject("MasterData1")), nullptr);
    // The data set is already bound after loading, without a preparation, and it is the fixture's
    // own object.
    EXPECT_EQ(dynamic_cast<kvld::TReportMasterData*>(FReport.FindObject("MasterData1"))->GetDataSet(), &FDataSet);
    EXPECT_EQ(FReport.FindObject("Cross1"), nullptr);
    FRows = 3;
    // The band is hidden only while the report is being prepared, so its visibility must be looked
    // at after this callback. The page then equals that of an empty data set, although three rows
    // exist.
    FReport.OnBeforePrint = [](kvld::TReportComponent* Sender) {
        if (Sender->GetName() == "MasterData1")
            Sender->SetVisible(false);
    };
    ASSERT_TRUE(FReport.PrepareReport());
    EXPECT_EQ(Texts(0), (std::vector<std::string>{"清单", "标题", "1/1"}));
}

TEST_F(Report, ACrossTabPrintsOneLinePerRowHeadAndOneColumnPerColumnValue)
{
    ASSERT_TRUE(FReport.LoadFromText(R"(<Report><Page Height="100"><ReportSummary Height="5">
        <Cross Name="Cross1" ColumnWidth="10" RowHeight="5"/></ReportSummary></Page></Report>)"));
    auto* cross = dynamic_cast<kvld::TReportCrossView*>(FReport.FindObject("Cross1"));
    ASSERT_NE(cross, nullptr);
    FReport.OnBeforePrint = [cross](kvld::TReportComponent* Sender) {
        if (Sender != cross)
            return;
        // Each value has its row heads, its column and its amount. "柱" gets no value for "20",
        // which must leave an empty cell and not move the 2 to the left.
        cross->AddValue({"梁", "C"}, "20", 3);
        cross->AddValue({"梁", "C"}, "25", 1);
        cross->AddValue({"柱", "C"}, "25", 2);
    };
    ASSERT_TRUE(FReport.PrepareReport());
    ASSERT_TRUE(FReport.PrepareReport()) << "prepared twice: filled anew, not twice";
    // Three lines of four cells: two blank corners above the row heads and then the column values,
    // followed by one line per row head. Values kept from the first preparation would show as 6
    // and 2 if added up, or as extra lines.
    EXPECT_EQ(Texts(0), (std::vector<std::string>{"", "", "20", "25", "梁", "C", "3", "1", "柱", "C", "", "2"}));
    // Item 4 is "梁", the first cell of the second line: 10 for the top margin plus one line of 5.
    EXPECT_DOUBLE_EQ(FReport.PreparedPages().FPages[0].FItems[4].FBounds.FTop, 15);
}

TEST_F(Report, AMissingFileRaisesAndOtherXmlIsNoTemplate)
{
    kvld::test::TTempFolder folder;
    // Only a missing file throws. A file that can be read but has another root element, or is not
    // well-formed XML, makes the load return false.
    EXPECT_THROW(FReport.LoadFromFile(folder.Path() / "none.xml"), kvld::EReadError);
    EXPECT_FALSE(FReport.LoadFromFile(folder.Write("other.xml", "<Settings/>")));
    EXPECT_FALSE(FReport.LoadFromFile(folder.Write("broken.xml", "<Report>")));
    // After these failed loads there is no template to prepare, and the call says so by returning
    // false. The same report can still load a good template afterwards.
    EXPECT_FALSE(FReport.PrepareReport());
    EXPECT_TRUE(FReport.LoadFromFile(folder.Write("list.xml", kListTemplate)));
}

} // namespace
