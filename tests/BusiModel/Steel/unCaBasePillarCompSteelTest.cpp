// The pillar variables of a pillar's bars: which exposure setting and case
// a zone reads, how its formula is rewritten, the lap method and display code.
#include "BarProjectScene.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"

#include <gtest/gtest.h>

using kvld::test::Variable;
using PillarBar = kvld::test::TBarProjectScene;

// The selector picks whose diameter d stands for: 0 the storey below, 1 this one, 2 the one above.
// HC(D) becomes the section size passed in, here 600, while a bare HC is left alone. A three-part
// _Max is nested into two-part calls, with or without blanks after the commas.
TEST(PillarExposure, FormulasAreRewrittenForTheEvaluator)
{
    const struct {
        const char* Formula;
        int Selector;
        const char* Expression;
    } cases[] = {
        {"_Max(Hn/6,HC(D),500)", 1, "_MAX([构件!柱净高]/6,_MAX(600,500))"},
        {"_Max(Hn/6, HC(D), 500)", 1, "_MAX([构件!柱净高]/6,_MAX(600,500))"},
        {"35d+500", 0, "35*[下层单筋!d]+500"},
        {"35d+500", 1, "35*[本层单筋!d]+500"},
        {"35d+500", 2, "35*[上层单筋!d]+500"},
        {"HC+Hn", 1, "HC+[构件!柱净高]"},
        {"_Max(Hn/6,500)", 1, "_MAX([构件!柱净高]/6,500)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::PillarExposureExpression(c.Formula, c.Selector, 600), c.Expression) << c.Formula;
}

// Which pair of cases applies depends on the pillar: non-seismic and construction pillars go by
// the join, seismic edge pillars by bottom storey or not, and other seismic pillars by embedded
// floor or not.
TEST_F(PillarBar, ExposureSettingAndCaseByKindJoinAndFloor)
{
    // Every setting gets the same case table, and each case's formula is just a short name for
    // that case, so the returned text shows which case was picked.
    for (const char* code : {"非抗震暗柱/端柱纵筋露出长度", "非抗震柱纵筋露出长度", "抗震暗柱/端柱纵筋露出长度",
                             "抗震柱纵筋露出长度", "构造柱纵筋露出长度"})
        AddSetting(code, "按规范计算",
                   {{"绑扎", "绑扎"}, {"焊接或机械连接", "焊接"}, {"底层柱", "底层"}, {"非底层柱", "非底层"},
                    {"嵌固部位", "嵌固"}, {"非嵌固部位", "非嵌固"}});
    const auto formula = [](TCaBasePillarCompSteel& Bar, const char* Zone, int Selector) {
        return Bar.GetExposureFormula(Selector, Zone, Bar.IsEdgePillar());
    };
    auto& edge = BarOf<TCaBasePillarCompSteel>("墙", "端柱", "20");
    edge.SetSteelJoinType("绑扎");
    EXPECT_EQ(formula(edge, "本层底部非连接区", 1), "绑扎");
    edge.SetSteelJoinType("直螺纹连接");
    EXPECT_EQ(formula(edge, "本层底部非连接区", 1), "焊接");

    // The grade belongs to the project, so the edge bar made earlier now answers by storey
    // although its coupler join has not changed.
    FProject->FGrade = "二级抗震";
    EXPECT_EQ(formula(edge, "本层底部非连接区", 1), "非底层") << "middle floor without a project floor list";
    auto& pillar = BarOf<TCaBasePillarCompSteel>("柱", "砼柱", "20");
    EXPECT_EQ(formula(pillar, "本层底部非连接区", 1), "非嵌固") << "no embedded floor";

    auto& construct = BarOf<TCaBasePillarCompSteel>("柱", "构造柱", "20");
    construct.SetSteelJoinType("绑扎");
    EXPECT_EQ(formula(construct, "本层底部非连接区", 1), "绑扎") << "construction pillars, whatever their grade";

    // A value other than the two rule words is the formula itself.
    FSettings->FindByCode("抗震柱纵筋露出长度")->SetValue("500");
    EXPECT_EQ(formula(pillar, "本层顶部非连接区", 1), "500");
    EXPECT_EQ(Variable(pillar, "本层顶部非连接区"), 500);
    EXPECT_EQ(pillar.GetVariableText("下层顶部非连接区", 1), "500") << "shown with its value for any kind";
    // The same kind argument 1 gives this name back as it stands, where the zone above was
    // replaced by its number.
    EXPECT_EQ(pillar.GetVariableText("节点高", 1), "节点高");
}

// With the shipped settings: a seismic end pillar off the bottom storey
// reads _Max(Hn/6,HC(D),500), Hn = 3600 and no section: max(600, 0, 500) =
// 600; without a clear height 500. Without seismic grade, and for a
// construction pillar whatever its grade, a welded or coupled bar starts 500
// above the floor and a lapped one at it.
TEST_F(PillarBar, TheShippedSettingsExposeEdgeAndConstructionPillarBars)
{
    FProject->FGrade = "二级抗震";
    auto& edge = BarOf<TCaBasePillarCompSteel>("墙", "端柱", "20");
    EXPECT_EQ(Variable(edge, "本层底部非连接区"), 500);
    dynamic_cast<TCaComponent&>(*edge.GetComponent()).SetPillarClearHeight(3600);
    EXPECT_EQ(Variable(edge, "本层底部非连接区"), 600);
    auto& construct = BarOf<TCaBasePillarCompSteel>("柱", "构造柱", "14");
    construct.SetSteelJoinType("直螺纹连接");
    EXPECT_EQ(Variable(construct, "本层露出长度"), 500);
    construct.SetSteelJoinType("绑扎");
    EXPECT_EQ(Variable(construct, "本层露出长度"), 0);
    // Dropping the seismic grade moves the hidden pillar from the storey case to the join case, so
    // from here its join alone decides between 500 and 0.
    FProject->FGrade = "非抗震";
    auto& hidden = BarOf<TCaBasePillarCompSteel>("墙", "暗柱", "20");
    hidden.SetSteelJoinType("直螺纹连接");
    EXPECT_EQ(Variable(hidden, "本层底部非连接区"), 500);
    hidden.SetSteelJoinType("绑扎");
    EXPECT_EQ(Variable(hidden, "本层底部非连接区"), 0);
}

TEST_F(PillarBar, ZonesEvaluateWithTheBarsOfTheFloorsAround)
{
    // With d = 20 the formula gives 35 * 20 + 0.4 = 700.4, and the variable answers 700. The
    // fraction is there to show the rounding.
    AddSetting("非抗震柱纵筋露出长度", "按规范计算", {{"焊接或机械连接", "35d+0.4"}});
    auto& pillar = BarOf<TCaBasePillarCompSteel>("柱", "砼柱", "20");
    EXPECT_EQ(Variable(pillar, "本层露出长度"), 700) << "rounded";
    // The same formula read for the storey above has no bar to take d from, and the variable then
    // reads 0.
    EXPECT_EQ(Variable(pillar, "上层底部非连接区"), 0) << "no bar below";
}

// A bar made outside the scene has no component. Each of these variables must then read 0 and each
// slab question answer false, so callers can ask before the bar is attached.
TEST_F(PillarBar, WithoutAComponentTheVariablesAreNil)
{
    auto bar = kvld::MakeObject<TCaBasePillarCompSteel>();
    for (const char* name : {"本层底部非连接区", "锚固计算起点", "节点高", "梁高/板厚", "柱宽", "弯折长"})
        EXPECT_EQ(Variable(*bar, name), 0) << name;
    // Without a component the thickness is 0, whereas a pillar that has a component but no
    // touching slab answers -1. The two results must stay distinct.
    EXPECT_EQ(bar->GetMaxTopSlabThickness(), 0);
    EXPECT_FALSE(bar->GetAnchorStartIsSlab() || bar->GetNodeHeightIsSlab() || bar->GetSupportIsSlab());
}

TEST_F(PillarBar, TopSlabAndPlantedAnchorage)
{
    auto& pillar = BarOf<TCaBasePillarCompSteel>("柱", "砼柱", "20");
    EXPECT_EQ(pillar.GetMaxTopSlabThickness(), -1) << "no touching slab";
    // The diameter is 20, so 10 * 20 = 200.
    EXPECT_EQ(Variable(pillar, "锚固深度"), 200) << "the shipped 10*d";
    // Measured from the slab bottom, the start is 0 here because no slab touches the pillar.
    FSettings->FindByCode("暗柱/端柱顶部锚固计算起点")->SetValue("从板底开始计算");
    EXPECT_EQ(Variable(pillar, "锚固计算起点"), 0);
}

// Edge pillars read their lap method from a setting of their own, so changing that setting shows
// in the edge bar, while the plain pillar has answered with the percentage method.
TEST_F(PillarBar, LapMethodOfEdgePillarsAndDottedCodes)
{
    auto& pillar = BarOf<TCaBasePillarCompSteel>("柱", "砼柱", "20");
    EXPECT_EQ(pillar.GetLapMethod(), "按搭接错开百分率计算");
    auto& edge = BarOf<TCaBasePillarCompSteel>("墙", "暗柱", "20");
    FSettings->FindByCode("暗柱/端柱垂直钢筋搭接长度")->SetValue("按平法图集计算");
    EXPECT_EQ(edge.GetLapMethod(), "按平法图集计算");

    pillar.SetCode("B");
    // A system bar shows its code and index joined by a dot. Once the owner is soUser the index is
    // left out, though it is still set to 2.
    pillar.SetSteelIndex(2);
    EXPECT_EQ(pillar.GetDispCode(), "B.2");
    pillar.SetSteelOwner(soUser);
    EXPECT_EQ(pillar.GetDispCode(), "B");
    std::string text;
    EXPECT_TRUE(pillar.GetSteelPositionText(text));
    EXPECT_EQ(text, "外侧钢筋");
}

// One 600 by 400 section answers two different sizes: the width variable takes the smaller side,
// min(600, 400) = 400, and HC(D) takes the larger, max(600, 400) = 600.
TEST_F(PillarBar, WidthAndSectionSizeOfARectangle)
{
    auto& corner = BarOf<TCaPillarCompCornerLongSteel>("柱", "砼柱", "25");
    auto rectangle = kvld::MakeObject<TCaRectangleParameterizeShape>();
    rectangle->AfterConstruction();
    rectangle->InitNewShape();
    rectangle->GetShapeParamList()->SetParamExprByCode("b", "600");
    rectangle->GetShapeParamList()->SetParamExprByCode("h", "400");
    // The component takes over the shape here, so both sides are set before the move and the local
    // pointer is not used after it.
    dynamic_cast<TCaComponent&>(*corner.GetComponent()).SetParameterizeShape(std::move(rectangle));
    EXPECT_EQ(Variable(corner, "柱宽"), 400) << "the smaller side for a corner bar";
    // This bar hangs on the same component and so sees the same rectangle. Its 0 comes from the
    // bar's class and not from a lacking section.
    auto& side = AddBar<TCaPillarCompLongSteel>(dynamic_cast<TCaComponent&>(*corner.GetComponent()), "20");
    EXPECT_EQ(Variable(side, "柱宽"), 0) << "a plain long bar";

    // The setting has no cases and its value is the formula itself, so it is evaluated directly:
    // 600 + 1 = 601.
    AddSetting("非抗震柱纵筋露出长度", "HC(D)+1", {});
    EXPECT_EQ(Variable(corner, "本层露出长度"), 601) << "the larger side";
}
