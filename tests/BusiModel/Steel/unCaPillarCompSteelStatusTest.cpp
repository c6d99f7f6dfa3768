// The status of a pillar's bars against the pillars above and below and the
// foundation under it.
#include "BarProjectScene.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompLacingWireSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompSteelStatus.h"

#include <gtest/gtest.h>

namespace {

class PillarStatus : public kvld::test::TBarProjectScene {
protected:
    std::string Status(TCaBaseCompSteel& Bar, const char* Name, const char* Group = "主筋")
    {
        std::string text = "unset";
        TCaPillarCompSteelStatus::GetPillarSteelStatus(&Bar, Name, text, Group);
        return text;
    }
    // A long bar of serial number 1 on side B of a new pillar.
    TCaPillarCompLongSteel& LongBarOf(TCaComponent& Pillar, const char* Diameter)
    {
        auto& bar = AddBar<TCaPillarCompLongSteel>(Pillar, Diameter);
        bar.SetSteelSerialNo("1");
        bar.SetSteelSidePositon("B");
        return bar;
    }
};

} // namespace

TEST_F(PillarStatus, TopFloorPillarAndNamesOrGroupsItDoesNotKnow)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    auto& bar = LongBarOf(pillar, "20");
    EXPECT_EQ(Status(bar, "柱位置"), "顶层");
    EXPECT_EQ(Status(bar, "是否有关联钢筋"), "无");
    EXPECT_EQ(Status(bar, "是否变径"), "");
    EXPECT_EQ(Status(bar, "截面差值"), "△/hb≤1/6");
    EXPECT_EQ(Status(bar, "上层是否存在梁/板"), "否");
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "无");
    EXPECT_EQ(Status(bar, "关联构件"), "梁");
    EXPECT_EQ(Status(bar, "构件小类"), "砼柱");
    EXPECT_EQ(Status(bar, "钢筋位置"), "") << "the long bar's own position word";
    EXPECT_EQ(Status(bar, "高低位"), "高位");
    EXPECT_EQ(Status(bar, "是否带星号"), "否");
    EXPECT_EQ(Status(bar, "未知"), "unset");
    EXPECT_EQ(Status(bar, "柱位置", "箍筋"), "unset");
    EXPECT_EQ(Status(bar, "柱位置", "插筋"), "非底层") << "no foundation";
    EXPECT_EQ(Status(bar, "截面差值", "插筋"), "比下层大") << "no pillar below";
    FSettings->FindByCode("层间变截面钢筋自动判断")->SetValue("否");
    EXPECT_EQ(Status(bar, "截面差值", "插筋"), "△/hb≤1/6");
    std::string text = "unset";
    TCaPillarCompSteelStatus::GetPillarSteelStatus(nullptr, "柱位置", text, "主筋");
    EXPECT_EQ(text, "unset");
}

TEST_F(PillarStatus, MatchingBarsAboveAndBelow)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    TCaComponent& upper = NewComponent("柱", "砼柱");
    TCaComponent& lower = NewComponent("柱", "砼柱");
    pillar.AddAboveComp(&upper);
    pillar.AddBelowComp(&lower);
    auto& bar = LongBarOf(pillar, "20");
    bar.SetSteelJoinType("绑扎");
    LongBarOf(upper, "25").SetSteelJoinType("直螺纹连接");
    auto& below = LongBarOf(lower, "18");
    below.SetWithStar(true);

    EXPECT_EQ(Status(bar, "柱位置"), "非顶层");
    EXPECT_EQ(Status(bar, "是否有关联钢筋"), "有");
    EXPECT_EQ(Status(bar, "是否变径"), "比上层小");
    EXPECT_EQ(Status(bar, "是否下伸"), "是");
    EXPECT_EQ(Status(bar, "下层钢筋是否带星号"), "是");
    EXPECT_EQ(Status(bar, "搭接形式"), "绑扎");
    EXPECT_EQ(Status(bar, "是否变径", "插筋"), "比下层大");
    EXPECT_EQ(Status(bar, "是否有关联钢筋", "插筋"), "有");
    EXPECT_EQ(Status(bar, "和柱相交构件", "插筋"), "柱");
    bar.SetSteelDiameter("16");
    EXPECT_EQ(Status(bar, "是否变径", "插筋"), "不大于下层");
    bar.SetSteelJoinType("直螺纹连接");
    EXPECT_EQ(Status(bar, "搭接形式"), "非绑扎");
}

TEST_F(PillarStatus, DowelsOnARaft)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    TCaComponent& raft = NewComponent("基础工程", "筏板");
    raft.GetParamList()->AddParam("板厚度", "板厚度", etEditBox, pitInput, ptNumber, "其它", false, "2000");
    TCaCompParam& thickness = *raft.GetParamList()->FindParamByCode("板厚度");
    thickness.Calculate();
    pillar.AddBelowComp(&raft);
    auto& bar = AddBar<TCaPillarCompCornerLongSteel>(pillar, "20");
    EXPECT_EQ(Status(bar, "与基础相交构件", "插筋"), "筏板");
    EXPECT_EQ(Status(bar, "筏板厚度", "插筋"), "≤2000");
    thickness.SetParamExpr("2001");
    thickness.Calculate();
    EXPECT_EQ(Status(bar, "筏板厚度", "插筋"), ">2000");
    EXPECT_EQ(Status(bar, "柱位置", "插筋"), "底层") << "no elevations: both 0";
    EXPECT_EQ(Status(bar, "钢筋类型", "插筋"), "角筋");
    EXPECT_EQ(Status(bar, "和柱相交构件", "插筋"), "");
}

TEST_F(PillarStatus, EdgePillarsAndFrameNodes)
{
    auto& edge = BarOf<TCaPillarCompLacingWireSteel>("墙", "暗柱", "8");
    EXPECT_EQ(edge.GetCompSteelType(), "拉筋");
    FSettings->FindByCode("暗柱/端柱封顶按框架柱计算")->SetValue("是");
    EXPECT_EQ(Status(edge, "应用框架柱节点"), "是");
    FSettings->FindByCode("暗柱/端柱封顶按框架柱计算")->SetValue("否");
    EXPECT_EQ(Status(edge, "应用框架柱节点"), "否");
    EXPECT_EQ(Status(edge, "钢筋位置"), "外侧钢筋");
    EXPECT_EQ(Status(edge, "高低位"), "");
    RegisterPillarSteelClasses();
    EXPECT_NE(dynamic_cast<TCaPillarCompLacingWireSteel*>(TCaPillarCompSteelFactory::GetInstance().CreateSteel("拉筋").get()),
              nullptr);
}

TEST_F(PillarStatus, PillarTypeFromTheSectionsSteelParameters)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    auto& bar = LongBarOf(pillar, "20");
    EXPECT_EQ(Status(bar, "柱类型"), "边柱") << "no section";
    auto rectangle = kvld::MakeObject<TCaRectangleParameterizeShape>();
    rectangle->AfterConstruction();
    rectangle->InitNewShape();
    pillar.SetParameterizeShape(std::move(rectangle));
    auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar.GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->GetSteelParamList()->FindParamByCode("柱类型"), nullptr);
    EXPECT_EQ(Status(bar, "柱类型"), "中柱");
    EXPECT_EQ(Status(bar, "是否边角柱"), "否");
    section->GetSteelParamList()->SetParamExprByCode("柱类型", "角柱");
    EXPECT_EQ(Status(bar, "柱类型"), "角柱");
    EXPECT_EQ(Status(bar, "是否边角柱"), "是");
}
