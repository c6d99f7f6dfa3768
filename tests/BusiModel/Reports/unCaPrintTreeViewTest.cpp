/*
 * Checks the print tree, which sorts a project's components into nested group rows, one depth for
 * each configured level, with sub-components below their component. SetUp gives the project its
 * floors and the single level 楼层; a test may change the levels, adds components and calls Rows,
 * which binds the view and lists the tree from top to bottom. The code of a row tells its kind: 构件
 * for a component, the level's own word for a group. Rows pass reading, expanding and collapsing
 * on to the component they are linked to.
 */
#include "BusiModel/Reports/unCaPrintTreeView.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaCompBusiType.h"

#include "ReportViewScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::TReportViewComponent;

class PrintTreeView : public kvld::test::TReportViewScene {
protected:
    void SetUp() override
    {
        // The floors are given out of order, so sorted rows cannot simply come from the order of
        // this list.
        Floors({"3层", "基础层", "1层", "2层", "屋面层"});
        Levels("楼层");
    }
    // The words run from the outermost level inwards and take effect at the next Rows call.
    void Levels(const char* CommaText) { FProject->GetCompTypeList().GetHiberarchyList().SetCommaText(CommaText); }

    // Each row as Code ":" Name, in row order.
    std::vector<std::string> Rows()
    {
        // Setting the owner and binding on each call rebuilds the tree, so one test can compare
        // several level settings.
        View.SetOwnerObject(FProject.get());
        EXPECT_EQ(View.DataBind(), 0);
        std::vector<std::string> rows;
        for (int i = 0; i < View.GetRowCount(); ++i) {
            kvld::TVariant code, name;
            auto* row = dynamic_cast<TCaPrintViewItem*>(View.GetRowObject(i));
            EXPECT_NE(row, nullptr);
            EXPECT_EQ(row->GetProp("Code", code), 0);
            EXPECT_EQ(row->GetProp("Name", name), 0);
            rows.push_back(code.AsString() + ":" + name.AsString());
        }
        return rows;
    }

    TCaPrintTreeView View;
};

TEST_F(PrintTreeView, FloorsComeByNumberWithTheFoundationFirstUnnumberedAfterAndOthersLast)
{
    // The components are made in another order than the floors, and 地下室 is not among the project's
    // floors.
    for (const char* floor : {"屋面层", "3层", "地下室", "基础层", "1层", "2层"})
        Component((std::string("KZ-") + floor).c_str(), floor);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"楼层:基础层", "构件:KZ-基础层", "楼层:1层", "构件:KZ-1层", "楼层:2层",
                                                 "构件:KZ-2层", "楼层:3层", "构件:KZ-3层", "楼层:屋面层", "构件:KZ-屋面层",
                                                 "楼层:其它", "构件:KZ-地下室"}))
        << "a floor the project does not have is grouped under 其它";
}

TEST_F(PrintTreeView, SubComponentsFollowTheirComponentAndGroupsAreShared)
{
    TCaBaseComponent& wall = Component("Q1");
    TCaBaseComponent& opening = Component("洞1", "1层", "", &wall);
    Component("过梁", "1层", "", &opening);
    Component("Q2");
    Manual("LT1");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"楼层:1层", "构件:Q1", "构件:洞1", "构件:过梁", "构件:Q2", "楼层:其它",
                                                 "构件:LT1"}))
        << "hand-entered components after the drawn ones, a floorless one under 其它";
    // The row list is flat, so the nesting is checked on the nodes: the floor has two children, Q1
    // and Q2, although four component rows follow it.
    const auto& floor = *View.GetRoot().Node(0);
    ASSERT_EQ(floor.GetCount(), 2);
    EXPECT_EQ(floor.Node(0)->Node(0)->GetName(), "洞1");
    EXPECT_EQ(floor.Node(0)->Node(0)->Node(0)->GetName(), "过梁");
}

// A beam line the statistics sum prints its row, not those of its spans,
// copies of it that are summed nowhere (their quantity is in the line's);
// another sub-component, or a span summed by its own summary, still follows.
TEST_F(PrintTreeView, TheSpansOfASummedLineArePrintedInTheLinesRowOnly)
{
    TCaCompSummary& beams = Summary("KL1", {});
    TReportViewComponent& line = Component("KL1");
    FileIn(line, beams);
    // This span names the line's summary without being filed in it and the next one has no
    // summary; neither gets a row.
    Component("KL1", "1层", "", &line).Summary = &beams;
    Component("KL1", "1层", "", &line);
    // Filed in a second summary that is also called KL1, so its quantity is not part of the line's
    // and it needs its own row.
    FileIn(Component("KL1", "1层", "", &line), Summary("KL1", {}));
    Component("洞1", "1层", "", &line);
    // KL2 is in no summary, so its sub-component of the same name is printed: spans are left out
    // only below a line that is summed.
    TReportViewComponent& unfiled = Component("KL2");
    Component("KL2", "1层", "", &unfiled);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"楼层:1层", "构件:KL1", "构件:KL1", "构件:洞1", "构件:KL2", "构件:KL2"}));
}

TEST_F(PrintTreeView, LevelsBeyondTheFourthAddNothingAndWithoutLevelsThereIsNoComponent)
{
    TCaCompBusiType& types = FProject->GetCompTypeList();
    types.AddCompSubClass("建筑", "墙", "砖墙");
    auto& wall = Component("Q1");
    wall.Spec = "建筑";
    wall.SetCompCategory("墙");
    wall.SetCompSubClass("砖墙");
    // Z1 has a 专业 that the catalogue does not know and neither category nor sub-class, so all
    // three of those levels put it under 其它.
    Component("Z1").Spec = "安装";
    // Joins the three name lists into one text, so that a single comparison shows whether binding
    // added a name such as 安装.
    const auto catalogue = [&] {
        TStringList specs, categories, subClasses;
        types.GetCompSpecNames(specs);
        types.GetAllCategoryNames(categories);
        types.GetAllSubClassNames(subClasses);
        return specs.GetCommaText() + ";" + categories.GetCommaText() + ";" + subClasses.GetCommaText();
    };
    const std::string before = catalogue();

    // Both components exist, yet with no level to stand under they give no rows.
    Levels("");
    EXPECT_TRUE(Rows().empty());

    // 构件名称 is the word that is not a level here, and the second 专业 is the fifth level and falls
    // away. Groups are shared only below the same parent, which is why 楼层:1层 appears once in each
    // branch.
    Levels("构件小类,构件名称,专业,构件大类,楼层,专业");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"构件小类:砖墙", "专业:建筑", "构件大类:墙", "楼层:1层", "构件:Q1",
                                                 "构件小类:其它", "专业:其它", "构件大类:其它", "楼层:1层", "构件:Z1"}))
        << "an unknown level word adds nothing; of the five known ones the first four group";
    EXPECT_EQ(catalogue(), before) << "the report adds nothing to the catalogue";
}

TEST_F(PrintTreeView, RowsAnswerTheComponentsTextsAndPassExpandingOn)
{
    auto& area = Component("B1");
    area.DigitizerText = "面";
    kvld::test::AddParam(area, "工程量", "1", ptNumber)->SetUnits("m2");
    Component("便签1").DigitizerText = "便签";
    Rows();
    // The floor row comes first, so the components are rows 1 and 2.
    ASSERT_EQ(View.GetRowCount(), 3);
    auto* row = dynamic_cast<TCaPrintViewItem*>(View.GetRowObject(1));
    ASSERT_NE(row, nullptr);
    kvld::TVariant value;
    EXPECT_EQ(row->GetProp("DigitizerType", value), 0);
    EXPECT_EQ(value.AsString(), "面");
    EXPECT_EQ(row->GetProp("Units", value), 0);
    EXPECT_EQ(value.AsString(), "m2");
    EXPECT_EQ(row->GetProp("Qty", value), 0);
    EXPECT_EQ(value.AsString(), area.GetTotalQty());
    EXPECT_EQ(row->GetLinked(), &area);
    EXPECT_EQ(dynamic_cast<TCaPrintViewItem*>(View.GetRowObject(2))->GetDigitizerType(), "便签");
    EXPECT_EQ(dynamic_cast<TCaPrintViewItem*>(View.GetRowObject(2))->GetUnits(), "") << "no 工程量 parameter";

    // Expanded is read back both from the component and through the row, so a state kept by the
    // row alone would fail.
    row->Collapse(false);
    EXPECT_FALSE(area.GetExpanded()) << "the component itself collapses";
    EXPECT_EQ(row->GetProp("Expanded", value), 0);
    EXPECT_FALSE(value.AsBoolean());
    row->Expand(false);
    EXPECT_TRUE(area.GetExpanded());
}

// Walls and frame beams are drawn as line-areas; their rows name that type.
TEST_F(PrintTreeView, EveryPlanTypeWithATextIsPrintedAndNoneIsNot)
{
    // Each component gets its text as its name, so the name and type read from a row can be
    // compared with these pairs directly.
    const std::vector<std::pair<std::string, std::string>> kinds{
        {"无", ""}, {"点", "点"}, {"线", "线"}, {"面", "面"}, {"线式面", "线式面"}, {"便签", "便签"}};
    for (const auto& [text, shown] : kinds)
        Component(text.c_str()).DigitizerText = text;
    Rows();
    std::vector<std::pair<std::string, std::string>> printed;
    for (int i = 0; i < View.GetRowCount(); ++i) {
        auto* row = dynamic_cast<TCaPrintViewItem*>(View.GetRowObject(i));
        kvld::TVariant value;
        // The code test passes over the floor row, which has no component behind it.
        if (row->GetCode() == "构件" && row->GetProp("DigitizerType", value) == 0)
            printed.emplace_back(row->GetName(), value.AsString());
    }
    // Comparing the whole list also fails when a component is missing, printed twice or out of
    // order.
    EXPECT_EQ(printed, kinds);
}

TEST_F(PrintTreeView, AnOwnerThatIsNoProjectEmptiesTheTree)
{
    Component("Q1");
    EXPECT_EQ(Rows().size(), 2u);
    // The list comes from the same project but is not one, so the two rows just counted must go,
    // from the row list and the tree alike.
    View.SetOwnerObject(FProject->GetComponentList());
    EXPECT_EQ(View.DataBind(), 0);
    EXPECT_EQ(View.GetRowCount(), 0);
    EXPECT_EQ(View.GetRoot().GetCount(), 0);
}

} // namespace
