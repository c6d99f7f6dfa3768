// The survey page stores trimmed texts, refuses unreadable dates and the bill
// edition, hands a new seismic grade to the grade table and marks the project.
#include "Forms/Project/kvldPrjSurvey.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldDateTime.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using TPage = kvld::TPrjSurveyPage;

// Searches the survey rows, then the steel rows. An unknown name throws, so a mistyped property
// fails the test instead of yielding some other row.
const TPage::TRow& Row(const char* PropName)
{
    for (const auto* rows : {&TPage::SurveyRows(), &TPage::SteelRows()})
        for (const TPage::TRow& row : *rows)
            if (std::string_view(row.FPropName) == PropName)
                return row;
    throw std::logic_error(PropName);
}

// The base that renews the application context is constructed before the members, so NewDocument
// runs on a fresh one. Each reference is then taken from the one above it, which fixes the order
// of declaration.
struct PrjSurveyPage : kvld::test::TFreshAppContext, ::testing::Test {
    kvld::test::TTempFolder Folder;
    TCaDocument& Document = kvld::AppContext()->NewDocument();
    TCaProject& Project = *Document.GetProject();
    TCaPrjSurvey& Survey = *Project.GetPrjSurvey();
    TPage Page;
};

TEST_F(PrjSurveyPage, RowsAndLabelFollowTheProject)
{
    EXPECT_EQ(TPage::SurveyRows().size(), 12u);
    EXPECT_EQ(TPage::SteelRows().size(), 2u);
    // Filling with null is allowed and leaves the page unbound: reads give an empty text and
    // writes are refused.
    Page.Fill(nullptr);
    EXPECT_FALSE(Page.IsBound());
    EXPECT_EQ(Page.GetValueText(Row("BzMan")), "");
    EXPECT_FALSE(Page.SetValue(Row("BzMan"), "张三"));

    // The time is kept in seconds and shown in hours: 5400 / 3600 = 1.5.
    Project.Options().CostTime = 5400;
    Survey.SetQDYear("2013");
    Survey.SetBzDate(kvld::EncodeDate(2024, 5, 6));
    Page.Fill(&Project);
    EXPECT_EQ(Page.GetCostTimeText(), "工程耗时：1.5 小时");
    // The survey stores just the year; the page shows the full title of the edition.
    EXPECT_EQ(Page.GetValueText(Row("QDYear")), "2013版建设工程工程量清单");
    EXPECT_EQ(Page.GetValueText(Row("BzDate")), "2024-05-06");
    Project.Options().CostTime = 100;
    // 100 / 3600 is 0.0277..., shown with two decimals as 0.03.
    Page.Fill(&Project);
    EXPECT_EQ(Page.GetCostTimeText(), "工程耗时：0.03 小时");
    Page.Clear();
    EXPECT_FALSE(Page.IsBound());
}

TEST_F(PrjSurveyPage, ValuesAreStoredTrimmedAndBadOnesRefused)
{
    Page.Fill(&Project);
    // Cleared first, so that the flag checked below can only come from SetValue.
    Project.SetDirty(false);
    EXPECT_TRUE(Page.SetValue(Row("SjCorp"), "  设计院 "));
    EXPECT_EQ(Survey.GetSjcorp(), "设计院");
    EXPECT_TRUE(Project.Modified());

    Project.SetDirty(false);
    const double before = Survey.GetBzDate();
    // A refused text must leave both the stored date and the modified flag as they were.
    EXPECT_FALSE(Page.SetValue(Row("BzDate"), "去年"));
    EXPECT_EQ(Survey.GetBzDate(), before);
    EXPECT_FALSE(Project.Modified());
    // Blanks around the date are accepted and missing seconds read as zero. A value with a time of
    // day is shown with it, unlike the bare date in the test above.
    EXPECT_TRUE(Page.SetValue(Row("BzDate"), " 2020-01-02 08:30 "));
    EXPECT_EQ(Page.GetValueText(Row("BzDate")), "2020-01-02 08:30:00");

    Survey.SetQDYear("2008");
    // Refused although the text is a plausible year: the edition cannot be changed from this page.
    EXPECT_FALSE(Page.SetValue(Row("QDYear"), "2013"));
    EXPECT_EQ(Survey.GetQDYear(), "2008");
    EXPECT_TRUE(Page.SetValue(Row("SummaryType"), "按构件"));
    EXPECT_EQ(Survey.GetSummaryType(), "按构件");
}

TEST_F(PrjSurveyPage, ANewSeismicGradeReachesTheGradeTableAtOnce)
{
    // The grade table is written below the document's folder, so one must be set before the grade
    // changes.
    Document.SetFolder(Folder.Path().string() + "/");
    auto grades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    auto row = kvld::MakeObject<TCaAntiEarthquakeGradeParam>();
    row->SetOwner(grades.get());
    row->SetCompSet("框架梁");
    row->SetFloor("全部楼层");
    row->SetGrade("三级抗震");
    row->SetIsAntiComp(true);
    // release() hands the row to the list, which owns it from here on.
    grades->Add(row.release());
    // Taken before the move, which empties grades. The table lives on in the global holder, and
    // this pointer is good until that is reset at the end.
    TCaAntiEarthquakeGradeList* table = grades.get();
    SetGlobalAntiEarthquakeGradeList(std::move(grades));

    Page.Fill(&Project);
    Project.SetDirty(false);
    // This single call has to update the survey, the table's row, the settings file, the
    // changed-kind mark and the modified flag; each is checked below.
    EXPECT_TRUE(Page.SetValue(Row("KzGrade"), "一级抗震"));
    EXPECT_EQ(Survey.GetKzGrade(), "一级抗震");
    EXPECT_EQ(table->GetRow(0)->GetGrade(), "一级抗震");
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "钢筋计算规则" / "抗震等级设置.xml"));
    EXPECT_TRUE(Project.GetProjectSettingsMngrs()->HasChangedKind(8));
    EXPECT_TRUE(Project.Modified());
    // The list is global, so it is dropped here and does not reach later tests.
    SetGlobalAntiEarthquakeGradeList(nullptr);
}

TEST_F(PrjSurveyPage, PickListsAreTheCaptionsOfTheirOptionLists)
{
    TOption* option = GetGlobalOptionList()->AddOption("抗震等级列表");
    ASSERT_NE(option, nullptr);
    // The first argument is the item's key and the second its caption; the pick list gives the
    // captions in the order they were added.
    option->AddItem("1", "一级抗震");
    option->AddItem("2", "二级抗震");
    EXPECT_EQ(Page.GetPickList(Row("KzGrade")), (std::vector<std::string>{"一级抗震", "二级抗震"}));
    // No option list was added for these rows, and they give an empty pick list rather than an
    // error.
    EXPECT_TRUE(Page.GetPickList(Row("CalcRule")).empty());
    EXPECT_TRUE(Page.GetPickList(Row("Remark")).empty());
}

} // namespace
