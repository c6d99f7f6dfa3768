/*
 * Checks the planting-bar report, which takes the bars whose code contains 植筋 and counts them by
 * floor, sub-class, grade and diameter, then repeats the counts for the whole project under 全部层汇总.
 * Tests place bars on components with PlantedBar and call Rows, which binds the project and turns
 * each row with its nested grade and diameter items into one line of text.
 */
#include "BusiModel/Reports/unCaPlantingBarReportView.h"

#include "SteelReportScene.h"

#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class PlantingBarReportView : public kvld::test::TSteelReportScene {
protected:
    void SetUp() override
    {
        TSteelReportScene::SetUp();
        // The view is made after the scene and dropped before it in TearDown, so it does not
        // outlive the project it is bound to.
        FView.emplace();
    }
    void TearDown() override
    {
        FView.reset();
        TSteelReportScene::TearDown();
    }
    // The grade is fixed to C, shown as HRB400(C) in the rows; the code alone decides whether the
    // bar is reported.
    TCaBaseCompSteel& PlantedBar(TCaComponent& Component, const char* Code, const char* Diameter, const char* Count)
    {
        TCaBaseCompSteel& bar = SummedBar(Component, "C", Diameter, Count);
        bar.SetCode(Code);
        return bar;
    }
    // Each row as "floor|sub-class|grade:diameter=count ...".
    Texts Rows()
    {
        // Binding on each call picks up whatever bars were added before it.
        FView->SetOwnerObject(FProject.get());
        FView->DataBind();
        Texts rows;
        for (int i = 0; i < FView->GetRowCount(); ++i) {
            const auto& row = dynamic_cast<TCaPlantingBarViewItem&>(*FView->GetRowObject(i));
            std::string text = row.GetFloorName() + "|" + row.GetSubClass() + "|";
            for (int g = 0; g < row.GetColumnCount(); ++g) {
                const TCaPlantingBarColItem& grade = *row.GetColumn(g);
                text += grade.GetSteelLevel() + ":";
                for (int d = 0; d < grade.GetCount(); ++d)
                    text += kvld::FloatToStr(grade.GetChild(d)->GetSteelDiameter()) + "="
                            + std::to_string(grade.GetChild(d)->GetSteelCount()) + " ";
            }
            rows.push_back(text);
        }
        return rows;
    }
    std::optional<TCaPlantingBarReportView> FView;
};

TEST_F(PlantingBarReportView, BarsWhoseCodeLacksPlantingGiveNoRowsAndNoGrandTotal)
{
    PlantedBar(ComponentOn("柱", 1), "全部纵筋", "12", "4");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(FView->GetRoot().GetCount(), 0);
    EXPECT_EQ(FView->GetProject(), FProject.get());
}

TEST_F(PlantingBarReportView, OneGradeItemPerGradeWithItsDiametersCountedPerFloor)
{
    // Floor 1 stands for two equal floors, so its counts double: 2 bars of 12 become 4 and 3 bars
    // of 16 become 6. The foundation floor keeps its single bar.
    Floor(1).SetNum(2);
    TCaComponent& pillar = ComponentOn("柱", 1);
    PlantedBar(pillar, "植筋1", "12", "2");
    // The word may stand anywhere in the code, here at the end.
    PlantedBar(pillar, "纵筋植筋", "16", "3");
    PlantedBar(ComponentOn("墙", 0), "植筋", "12", "1");
    EXPECT_EQ(Rows(), (Texts{"基础层|墙|HRB400(C):12=1 ", "第1层|柱|HRB400(C):12=4 16=6 ",
                             "全部层汇总|墙|HRB400(C):12=1 ", "全部层汇总|柱|HRB400(C):12=4 16=6 "}));
}

TEST_F(PlantingBarReportView, OnlyAProjectIsTakenAndAnyOtherOwnerAnswersTheDefaultDate)
{
    PlantedBar(ComponentOn("柱", 1), "植筋", "12", "1");
    FProject->SetName("教学楼");
    FView->SetOwnerObject(FProject.get());
    // The second owner belongs to the project but is not one, so it must also push out the project
    // set just before.
    FView->SetOwnerObject(FProject->GetSteelSummaryList());
    EXPECT_EQ(FView->GetProject(), nullptr);
    EXPECT_EQ(FView->GetBzDate(), 42025);
    std::string name = "x";
    FView->GetViewName(name);
    EXPECT_EQ(name, "");
}

} // namespace
