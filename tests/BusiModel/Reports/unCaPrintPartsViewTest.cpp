/*
 * Checks the flat parts list, in which a component's row is followed by those of its whole
 * subtree. Names binds the project and returns the row names, so components, shape texts and
 * filters have to be set up before it is called, and it can be called again after a change. The
 * rows take their texts and their expanded state from the component they stand for.
 */
#include "BusiModel/Reports/unCaPrintPartsView.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"

#include "ReportViewScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class PrintPartsView : public kvld::test::TReportViewScene {
protected:
    std::vector<std::string> Names()
    {
        View.SetOwnerObject(FProject.get());
        // Each call binds anew, so the second list in a test shows the effect of a filter set in
        // between.
        EXPECT_EQ(View.DataBind(), 0);
        std::vector<std::string> names;
        for (int i = 0; i < View.GetRowCount(); ++i)
            names.push_back(dynamic_cast<TCaPrintPartsViewItem*>(View.GetRowObject(i))->GetName());
        return names;
    }

    TCaPrintPartsView View;
};

TEST_F(PrintPartsView, EachComponentIsFollowedByItsSubtreeAndARefusedOneHidesIt)
{
    auto& wall = Component("Q1");
    auto& opening = Component("洞1", "1层", "", &wall);
    Component("过梁", "1层", "", &opening);
    Component("洞2", "1层", "", &wall);
    auto& refused = Component("Q2");
    Component("洞3", "1层", "", &refused);
    Manual("LT1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Q1", "洞1", "过梁", "洞2", "Q2", "洞3", "LT1"}));

    // Q2 takes 洞3 out with it, and 洞1 takes out 过梁. 洞2 is refused here too but has nothing below
    // it, so the filter is not asked and it stays with Q1.
    const std::set<std::string> refuse{"Q2", "洞1", "洞2"};
    View.OnFilterRow = [&](TObject* Object, bool& Accept) {
        // The filter receives the component itself, not the row item that will show it.
        Accept = !refuse.count(dynamic_cast<TCaBaseComponent*>(Object)->GetName());
    };
    EXPECT_EQ(Names(), (std::vector<std::string>{"Q1", "洞2", "LT1"}))
        << "a sub-component with sub-components is asked, one without is listed with its owner";
}

TEST_F(PrintPartsView, RowsShowTheComponentsTextsAndTheirShapeKindsAsTheReportNamesThem)
{
    struct TCase {
        const char* FDigitizer;
        const char* FShown;
    };
    // Each component is named after its shape text, so a failing row tells which kind it was.
    for (const TCase& kind : {TCase{"点", "点"}, TCase{"线", "线"}, TCase{"面", "面"}, TCase{"线式面", ""},
                              TCase{"便签", ""}, TCase{"", ""}})
        Component(kind.FDigitizer).DigitizerText = kind.FDigitizer;
    // The seventh component is the only one with a 工程量 parameter, and the unit shown in its row
    // comes from there.
    kvld::test::AddParam(Component("柱"), "工程量", "1", ptNumber)->SetUnits("m3");
    // Called for the binding alone; the names are not needed here.
    Names();
    ASSERT_EQ(View.GetRowCount(), 7);
    for (int i = 0; i < 6; ++i) {
        kvld::TVariant shown;
        auto* row = dynamic_cast<TCaPrintPartsViewItem*>(View.GetRowObject(i));
        EXPECT_EQ(row->GetProp("DigitizerType", shown), 0);
        // Only the first three kinds have a text in this report, so rows 3 to 5 must show nothing.
        EXPECT_EQ(shown.AsString(), std::string(i == 0 ? "点" : i == 1 ? "线" : i == 2 ? "面" : "")) << row->GetName();
        EXPECT_EQ(row->GetUnits(), "") << "no parameter 工程量";
        EXPECT_EQ(row->GetCode(), "构件");
    }
    auto* column = dynamic_cast<TCaPrintPartsViewItem*>(View.GetRowObject(6));
    EXPECT_EQ(column->GetUnits(), "m3");
    EXPECT_EQ(column->GetQty(), column->GetComponent()->GetTotalQty());
    EXPECT_EQ(column->GetDigitalResult(), column->GetComponent()->GetDigitalResult());
}

TEST(ReportRows, EveryShapeKindBeyondPointsLinesSegmentsAndAreasPrintsNothing)
{
    // A line-area prints nothing here, while the print tree shows 线式面 for it, so the two reports
    // cannot share one table of texts.
    const std::vector<std::pair<TDigitizerType, std::string>> kinds{
        {DtNone, ""},     {DtPoint, "点"},          {DtLines, "线"},
        {DtSegment, "线段"}, {DtArea, "面"},           {DtLineArea, ""},
        {DtBoardSteelLine, ""}, {DtSpanBoardSteelLine, ""}, {DtNote, ""}};
    for (const auto& [kind, text] : kinds)
        EXPECT_EQ(kvld::ReportDigitizerText(kind), text) << kind;
}

TEST_F(PrintPartsView, CollapsingARowCollapsesItsComponentAndAnOwnerThatIsNoProjectGivesNoRows)
{
    auto& wall = Component("Q1");
    Names();
    auto* row = dynamic_cast<TCaPrintPartsViewItem*>(View.GetRowObject(0));
    // The row passes the call on to its component, and reading Expanded through the row must then
    // give the component's state.
    row->Collapse(false);
    EXPECT_FALSE(wall.GetExpanded());
    kvld::TVariant expanded;
    EXPECT_EQ(row->GetProp("Expanded", expanded), 0);
    EXPECT_FALSE(expanded.AsBoolean());

    // A component is not a project: binding still answers 0, but the row from the earlier binding
    // must be gone.
    View.SetOwnerObject(&wall);
    EXPECT_EQ(View.DataBind(), 0);
    EXPECT_EQ(View.GetRowCount(), 0);
}

} // namespace
