/*
 * Tests the joint report view, which turns summed bars into rows by joint kind, floor and
 * component sub-class, with a joint count per bar diameter. The fixture puts a joint kind and
 * count on bars that sit in the scene's steel summaries. Rows then binds the view to those
 * summaries and flattens the result to text, so a test sets up its floors and bars before calling
 * it.
 */
#include "BusiModel/Reports/unCaSteelSUMofJointReportView.h"

#include "SteelReportScene.h"

#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SteelJointReportView : public kvld::test::TSteelReportScene {
protected:
    void SetUp() override
    {
        TSteelReportScene::SetUp();
        FView.emplace();
    }
    void TearDown() override
    {
        // The view is bound to the scene's summaries, so it goes before the base class tears the
        // scene down.
        FView.reset();
        TSteelReportScene::TearDown();
    }
    TCaBaseCompSteel& JointedBar(TCaComponent& Component, const char* Kind, const char* Diameter, const char* Count,
                                 int Joints)
    {
        TCaBaseCompSteel& bar = SummedBar(Component, "C", Diameter, Count);
        bar.SetSteelJoinType(Kind);
        bar.SetSteelJoinCount(Joints);
        return bar;
    }
    // Each row as "kind|floor|number|sub-class|diameter:count ...".
    Texts Rows()
    {
        FView->SetOwnerObject(&Summaries());
        FView->DataBind();
        Texts rows;
        for (int i = 0; i < FView->GetRowCount(); ++i) {
            const auto& row = dynamic_cast<TCaSteelSUMofJointReportViewItem&>(*FView->GetRowObject(i));
            std::string text = row.GetJointType() + "|" + row.GetFloorName() + "|" + std::to_string(row.GetFloorNo())
                               + "|" + row.GetCompSubClass();
            for (int c = 0; c < row.GetColumnCount(); ++c)
                text += " " + kvld::FloatToStr(row.GetColumn(c)->GetSteelDiameter()) + ":"
                        + std::to_string(row.GetColumn(c)->GetSteelJointCount());
            rows.push_back(text);
        }
        return rows;
    }
    std::optional<TCaSteelSUMofJointReportView> FView;
};

TEST_F(SteelJointReportView, LapTiedBarsCountNothingAndJointsMultiplyByBarsAndFloors)
{
    // With 3 floors, 4 bars of 2 joints give 4 * 2 * 3 = 24, and the single 12 bar gives 1 * 1 * 3
    // = 3. The 绑扎 bar would add another 24 if it were counted.
    Floor(1).SetNum(3);
    TCaComponent& pillar = ComponentOn("柱", 1);
    JointedBar(pillar, "绑扎", "20", "4", 2);
    JointedBar(pillar, "电渣压力焊", "20", "4", 2);
    JointedBar(pillar, "电渣压力焊", "12", "1", 1);
    EXPECT_EQ(Rows(), (Texts{"电渣压力焊|第1层|1|柱 20:24 12:3"}));
    EXPECT_EQ(FView->GetRoot().GetCount(), 1);
}

TEST_F(SteelJointReportView, KindsAndSubClassesByTextFloorsByNumber)
{
    // The bars are added out of order on purpose of the check: kind decides first, then the floor
    // number (0 before 1), then the sub-class.
    JointedBar(ComponentOn("柱", 1), "直螺纹连接", "20", "1", 1);
    JointedBar(ComponentOn("梁", 1), "直螺纹连接", "20", "1", 1);
    JointedBar(ComponentOn("柱", 0), "直螺纹连接", "20", "1", 1);
    JointedBar(ComponentOn("柱", 1), "电渣压力焊", "20", "1", 1);
    EXPECT_EQ(Rows(), (Texts{"电渣压力焊|第1层|1|柱 20:1", "直螺纹连接|基础层|0|柱 20:1", "直螺纹连接|第1层|1|柱 20:1",
                             "直螺纹连接|第1层|1|梁 20:1"}));
}

TEST_F(SteelJointReportView, FloorTextsAndNumbers)
{
    struct TCase {
        const char* FloorNo;
        const char* Name;
        const char* Text;
        int Number;
    };
    // A floor number that is given wins over the digits in the name: "2" with "3层" gives 2.
    // Without one the name's digits count, and a name without digits gives 0.
    for (const TCase& c : {TCase{"", "基础层", "基础层", 0}, TCase{"", "3层", "第3层", 3}, TCase{"", "", "其它楼层", 0},
                           TCase{"2", "3层", "第3层", 2}, TCase{"", "屋面", "第屋面", 0}}) {
        EXPECT_EQ(kvld::JointFloorText(c.Name), c.Text) << c.Name;
        EXPECT_EQ(kvld::FloorNumberOf(c.FloorNo, c.Name), c.Number) << c.Name;
    }
    Floor(1).SetFloorNo("");
    Floor(1).SetName("3层");
    Floor(1).SetNum(1);
    JointedBar(ComponentOn("柱", 1), "电渣压力焊", "20", "1", 1);
    EXPECT_EQ(Rows(), (Texts{"电渣压力焊|第3层|3|柱 20:1"}));
}

TEST_F(SteelJointReportView, ABarWhoseCountIsNoIntegerIsLeftOut)
{
    TCaComponent& pillar = ComponentOn("柱", 1);
    // The count "4.5" is neither rounded nor cut: the bar drops out whole, leaving 1 * 2 = 2
    // joints.
    JointedBar(pillar, "电渣压力焊", "20", "4.5", 2);
    JointedBar(pillar, "电渣压力焊", "20", "1", 2);
    EXPECT_EQ(Rows(), (Texts{"电渣压力焊|第1层|1|柱 20:2"}));
}

} // namespace
