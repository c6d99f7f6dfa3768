// A bar's anchorage and lap lengths from a project whose anchorage tables the
// test sets, with the steel calculation settings a new project starts with.
#include "BarProjectScene.h"
#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"

#include <gtest/gtest.h>

using kvld::test::Variable;
using BarAnchorage = kvld::test::TBarProjectScene;

// The project answers every anchorage query with FLa, and two ways of asking are compared. The
// variables "la" and "LAE" apply a floor, while GetAnchorLength and GetAnchorLengthE return the
// table's number untouched when their second argument is true. With FLa 180 the variable gives 200
// and the raw call gives 180.
TEST_F(BarAnchorage, AnchorageHasItsFloorsUnlessRaw)
{
    TCaBaseCompSteel& bar = BarOf("柱", "砼柱", "20");
    FProject->FLa = 180;
    EXPECT_EQ(Variable(bar, "la"), 200);
    EXPECT_EQ(bar.GetAnchorLength("", true), 180);
    EXPECT_EQ(FProject->FConcrete, "C35");

    // The floor of laE depends on the seismic grade: 230 for grades one and two, 210 for grade
    // three, 200 for grade four and for non-seismic. So 220 becomes 230 under "一级抗震" but stays 220
    // under "三级抗震", where only a smaller number such as 205 is raised, to 210. "特一级" has no floor
    // here, so 120 passes through unchanged.
    const struct {
        const char* Grade;
        double LaE, Expected;
    } cases[] = {
        {"一级抗震", 220, 230}, {"二级抗震", 220, 230}, {"三级抗震", 220, 220}, {"三级抗震", 205, 210},
        {"四级抗震", 190, 200}, {"非抗震", 190, 200},   {"特一级", 120, 120},
    };
    for (const auto& c : cases) {
        FProject->FGrade = c.Grade;
        FProject->FLa = c.LaE;
        EXPECT_EQ(Variable(bar, "LAE"), c.Expected) << c.Grade;
        EXPECT_EQ(bar.GetAnchorLengthE("", true), c.LaE) << c.Grade;
    }
    FProject->FLab = 150;
    FProject->FLabE = 170;
    EXPECT_EQ(Variable(bar, "lab"), 150) << "no floor";
    EXPECT_EQ(Variable(bar, "labE"), 170) << "no floor";

    // The side variables ask the same lookups.
    FProject->FLa = 700;
    // A side prefix changes nothing in the lookup, and 700 lies above the floors, so the variable
    // shows the table's number itself.
    EXPECT_EQ(Variable(bar, "左laE"), 700);
    std::string text;
    ASSERT_TRUE(bar.GetVariableValueText("la", text));
    EXPECT_EQ(text, "700");
}

// The project keeps the category and sub-class of the last lookup, so each expectation has to
// follow its own call before the next one overwrites them. The first pair of a row is the
// component's kind, the second the bar's, then come the kinds expected for la and for labE.
TEST_F(BarAnchorage, KindTheTablesAreAskedFor)
{
    const struct {
        const char *Category, *SubClass, *BarCategory, *BarSubClass;
        const char *LaCategory, *LaSubClass, *LabECategory, *LabESubClass;
    } cases[] = {
        {"梁", "屋面框架梁", "梁", "屋面框架梁", "梁", "框架梁", "梁", "框架梁"},
        {"墙", "暗柱", "柱", "暗柱", "墙", "暗柱", "墙", "砼墙"},
        {"墙", "连梁", "梁", "暗梁", "墙", "暗梁", "墙", "砼墙"},
        {"基础工程", "独立基础", "基础工程", "独立基础", "基础工程", "基础", "基础工程", "独立基础"},
        {"基础工程", "基础梁", "基础工程", "基础梁", "基础工程", "基础梁", "基础工程", "基础梁"},
    };
    for (const auto& c : cases) {
        TCaBaseCompSteel& bar = BarOf(c.Category, c.SubClass, "20");
        // The bar's kind is set apart from its component's because the lookups mix the two. In the
        // "连梁" row the component is a "墙" and the bar a "梁" of sub-class "暗梁": la asks for "墙"
        // with "暗梁", labE for "墙" with "砼墙", and lab for the bar's own "梁" with "暗梁".
        bar.SetCompCategory(c.BarCategory);
        bar.SetCompSubClass(c.BarSubClass);
        bar.GetAnchorLength("", false);
        EXPECT_EQ(FProject->FCategory, c.LaCategory) << c.SubClass;
        EXPECT_EQ(FProject->FSubClass, c.LaSubClass) << c.SubClass;
        bar.GetBasicAnchorLengthE("");
        EXPECT_EQ(FProject->FCategory, c.LabECategory) << c.SubClass;
        EXPECT_EQ(FProject->FSubClass, c.LabESubClass) << c.SubClass;
        bar.GetBasicAnchorLength("");
        EXPECT_EQ(FProject->FCategory, c.BarCategory) << "lab asks the bar's own kind";
        EXPECT_EQ(FProject->FSubClass, c.BarSubClass);
    }
}

// The component is created on its own, outside any project, so the table lookups have nothing to
// ask and their variables answer 0 without applying a floor. The bar gets the list as its owner
// but is not added to it, so the local pointer still owns the bar and destroys it before the
// component.
TEST_F(BarAnchorage, NothingWithoutAProject)
{
    auto component = kvld::MakeObject<TCaComponent>();
    auto& steel = dynamic_cast<TCaSteel&>(*component->GetCaSteel()->GetSteelItem());
    auto bar = kvld::MakeObject<TCaBaseCompSteel>();
    bar->SetOwner(steel.GetCompSteelList());
    bar->SetSteelDiameter("20");
    for (const char* name : {"la", "laE", "lab", "labE", "lle", "搭接长度"})
        EXPECT_EQ(Variable(*bar, name), 0) << name;
    // A single-sided weld laps 10 d, which the bar can work out from its diameter alone: 10 x 20 =
    // 200.
    bar->SetSteelJoinType("单面焊");
    EXPECT_EQ(Variable(*bar, "搭接长度"), 200) << "welds need no tables";
}

// The lap is the project's coefficient times the stagger factor, times a diameter. "≤25%" stands
// for 1.2, so 35 becomes 42 and d 20 gives 840; "50%" stands for 1.4, so 35 becomes 49 and the lap
// 980. With d 6 the product is 294, below the minimum of 300.
TEST_F(BarAnchorage, LapOfTheFormulasFromTheCoefficient)
{
    SetSetting("墙身钢筋搭接长度", nullptr, "按搭接错开百分率计算");
    FProject->FCoefficient = 35;
    TCaBaseCompSteel& bar = BarOf("梁", "非框架梁", "20");
    SetSetting("纵筋搭接接头错开百分率(不考虑架立筋)", "FKJL", "≤25%");
    EXPECT_EQ(Variable(bar, "lle"), 42 * 20) << "1.2 x 35 is 42, not 43";
    // Under this lap method the diameter passed in counts, not the bar's own 20, so the result is
    // 42 x 25 = 1050.
    EXPECT_EQ(bar.GetLapLength("25"), 42 * 25);
    SetSetting("纵筋搭接接头错开百分率(不考虑架立筋)", "FKJL", "50%");
    EXPECT_EQ(Variable(bar, "lle"), 49 * 20);
    bar.SetSteelDiameter("6");
    EXPECT_EQ(Variable(bar, "lle"), 300) << "294 is raised";

    // Changing the method changes both factors of the product. The stagger setting still says
    // "50%", yet the multiple is 42 again instead of 49, and the argument "25" gives way to the
    // bar's diameter 20, so the result is 840.
    SetSetting("墙身钢筋搭接长度", nullptr, "按平法图集计算");
    bar.SetSteelDiameter("20");
    EXPECT_EQ(bar.GetLapLength("25"), 42 * 20) << "the tables' rule takes the bar's own d";
    SetSetting("墙身钢筋搭接长度", nullptr, "1.2*lae");
    EXPECT_EQ(Variable(bar, "lle"), 300);
}

// Welds lap by a fixed multiple of the diameter, 10 d on one side and 5 d on both, while tied
// joints derive their multiple from the anchorage and the stagger factor. Only the tied result is
// raised to 300, which is why 125 may stand for a weld.
TEST_F(BarAnchorage, JointLapByJoinKindAndAnchorage)
{
    TCaBaseCompSteel& bar = BarOf("梁", "非框架梁", "25");
    bar.SetSteelJoinType("单面焊");
    EXPECT_EQ(Variable(bar, "搭接长度"), 250) << "no minimum for welds";
    bar.SetSteelJoinType("双面焊");
    EXPECT_EQ(Variable(bar, "搭接长度"), 125);
    EXPECT_EQ(bar.GetJointLapLength("20"), 100);

    bar.SetSteelJoinType("绑扎");
    SetSetting("纵筋搭接接头错开百分率(不考虑架立筋)", "FKJL", "50%");
    // The multiple comes from laE over the bar's own diameter: 875 / 25 = 35, times 1.4 for "50%"
    // is 49. The diameter passed to GetJointLapLength is applied only afterwards, giving 49 x 20 =
    // 980; dividing by 20 at the start would have given a different multiple.
    FProject->FLa = 875; // 35 d, raw: the 200 floor does not count
    FProject->FGrade = "二级抗震";
    EXPECT_EQ(Variable(bar, "搭接长度"), 49 * 25) << "seismic: laE";
    EXPECT_EQ(bar.GetJointLapLength("20"), 49 * 20);
    // A percentage that has no factor leaves nothing to multiply, so only the minimum of 300
    // remains.
    SetSetting("纵筋搭接接头错开百分率(不考虑架立筋)", "FKJL", "30%");
    EXPECT_EQ(Variable(bar, "搭接长度"), 300) << "no stagger factor";
    EXPECT_EQ(bar.GetVariableText("搭接长度", 3), "错误");
}

// A construction pillar takes its bend text straight from the setting, with no component below it.
// The text is returned as entered, and the variable evaluates it with the bar's diameter: 15 x 12
// = 180.
TEST_F(BarAnchorage, BendOfAConstructionPillarFromItsSetting)
{
    TCaBaseCompSteel& bar = BarOf("柱", "构造柱", "12");
    TCaSteelCalcSettingParam* setting = FSettings->FindByCode("使用预埋件时构造柱端部纵筋弯折长度");
    ASSERT_NE(setting, nullptr);
    setting->SetValue("15d");
    EXPECT_EQ(bar.GetBendLengthText(), "15d");
    EXPECT_EQ(Variable(bar, "弯折长度"), 180);
}

// Several options of a setting may carry the same key, and the one added last wins. An unknown key
// and an unknown setting both answer an empty text, so a caller cannot tell the two apart by the
// result.
TEST_F(BarAnchorage, CaseOptionsAreSearchedFromTheLast)
{
    TCaSteelCalcSettingParam* setting = FSettings->FindByCode("使用预埋件时圈梁端部纵筋弯折长度");
    ASSERT_NE(setting, nullptr);
    TCaEditCalExprList& options = *setting->GetEditCalExprList();
    const std::string key = "hj>LaE";
    for (const char* value : {"10*d", "11*d"}) {
        auto option = kvld::MakeObject<TCaEditCalExprParam>();
        option->SetCode(key);
        // The list takes over each option through release, so the local pointer must not own it
        // any longer.
        option->SetValue(value);
        options.Add(option.release());
    }
    auto later = kvld::MakeObject<TCaEditCalExprParam>();
    later->SetCode(key);
    later->SetValue("12*d");
    options.Add(later.release());
    EXPECT_EQ(kvld::SettingCaseValue("使用预埋件时圈梁端部纵筋弯折长度", key), "12*d") << "the last of the key";
    EXPECT_EQ(kvld::SettingCaseValue("使用预埋件时圈梁端部纵筋弯折长度", "没有的情况"), "");
    EXPECT_EQ(kvld::SettingCaseValue("没有的设置", key), "");
}

// The bend of a pillar's dowel is chosen by comparing the height of the component below, 500 here,
// with laE. At laE 400 the "hj>LaE" case applies and 6 x 20 gives 120. At laE 500 the two are
// equal, which belongs to the "hj≤LaE" case, and 15 x 20 gives 300.
TEST_F(BarAnchorage, DowelBendByTheFoundationsHeightAgainstTheAnchorage)
{
    AddSetting("柱基础插筋弯折长度", "", {{"hj>LaE", "6*d"}, {"hj≤LaE", "15D"}});

    TCaComponent& footing = NewComponent("基础工程", "筏板");
    footing.GetParamList()->AddParam("板厚度", "板厚度", etEditBox, pitInput, ptNumber, "其它", false, "500");
    footing.GetParamList()->FindParamByCode("板厚度")->Calculate();
    TCaBaseCompSteel& bar = BarOf("柱", "砼柱", "20");
    EXPECT_EQ(bar.GetBendLengthText(), "") << "nothing below";
    // The link to the component below is what makes the height available, so the empty answer has
    // to be checked before it is made.
    dynamic_cast<TCaComponent&>(*bar.GetComponent()).AddBelowComp(&footing);
    FProject->FLa = 400;
    EXPECT_EQ(bar.GetBendLengthText(), "6*d");
    EXPECT_EQ(Variable(bar, "弯折长度"), 120);
    FProject->FLa = 500;
    EXPECT_EQ(bar.GetBendLengthText(), "15D");
    EXPECT_EQ(Variable(bar, "弯折长度"), 300);
}

// A bar without a component reports the variable as found but leaves the output alone, so a caller
// must initialise it; the 7 and "kept" make that visible. Once the bar has a component, the
// difference is written as 0 even when there is no neighbour or no shape to measure.
TEST_F(BarAnchorage, SectionDifferencesWithoutNeighboursOrShapes)
{
    auto bar = kvld::MakeObject<TCaBaseCompSteel>();
    double value = 7;
    std::string unit;
    EXPECT_TRUE(bar->GetVariableValue("上△", value, unit));
    EXPECT_EQ(value, 7) << "no component: unchanged";
    std::string text = "kept";
    EXPECT_TRUE(bar->GetVariableValueText("下△", text));
    EXPECT_EQ(text, "kept");

    TCaBaseCompSteel& placed = BarOf("柱", "砼柱", "20");
    EXPECT_EQ(Variable(placed, "上△"), 0) << "nothing above";
    TCaComponent& above = NewComponent("柱", "砼柱");
    dynamic_cast<TCaComponent&>(*placed.GetComponent()).AddAboveComp(&above);
    EXPECT_EQ(Variable(placed, "上△"), 0) << "no drawn shapes";
    ASSERT_TRUE(placed.GetVariableValueText("下△", text));
    EXPECT_EQ(text, "0");
}

// A parameter up to 200 counts as a multiple of the diameter and a larger one as a length in
// itself, so 30 gives 360 at d 12 while 450 stays 450. The tables are set to 500, a number no
// parameter produces, so each result shows which source answered.
TEST_F(BarAnchorage, SlabAndRaftBarsAnchorAndLapByTheirOwnParametersBeforeTheTables)
{
    SetSetting("墙身钢筋搭接长度", nullptr, "按搭接错开百分率计算");
    FProject->FLa = 500;
    FProject->FCoefficient = 35;
    TCaComponent& slab = NewComponent("板", "板受力筋");
    auto add = [&](TCaComponent& Component, const char* Code, const char* Expr) {
        Component.GetParamList()->AddParam(Code, Code, etEditBox, pitInput, ptText, "钢筋", false, Expr);
    };
    add(slab, "钢筋锚固", "30");
    add(slab, "钢筋搭接", "40");
    auto& bar = AddBar<TCaBoardCompBottomSteel>(slab, "12");
    // The worked bar: d 12 and "钢筋锚固" 30 give la 30 x 12 = 360.
    EXPECT_EQ(Variable(bar, "la"), 360);
    EXPECT_EQ(Variable(bar, "laE"), 360);
    EXPECT_EQ(Variable(bar, "labE"), 360);
    EXPECT_EQ(Variable(bar, "lle"), 480) << "40 x 12 from \"钢筋搭接\"";
    bar.SetSteelJoinType("绑扎");
    EXPECT_EQ(Variable(bar, "搭接长度"), 480);
    slab.FindParam("钢筋锚固")->SetParamExpr("450");
    slab.FindParam("钢筋搭接")->SetParamExpr("20");
    EXPECT_EQ(Variable(bar, "la"), 450) << "above 200 the value is the length";
    EXPECT_EQ(Variable(bar, "lle"), 300) << "240 is raised to the lap floor";

    // Without the parameters, or with the shipped "0", the project's tables answer.
    slab.FindParam("钢筋锚固")->SetParamExpr("0");
    EXPECT_EQ(Variable(bar, "la"), 500);
    TCaComponent& plain = NewComponent("板", "板负筋");
    auto& other = AddBar<TCaBoardCompTopSteel>(plain, "12");
    EXPECT_EQ(Variable(other, "la"), 500);

    // A raft bar of the second layer reads the second pair.
    TCaComponent& raft = NewComponent("基础工程", "筏板主筋");
    // Both pairs are present from the start, and only SetIFT decides between them. At d 10 the
    // first pair gives 300 and 400, the second 350 and 450.
    add(raft, "钢筋锚固", "30");
    add(raft, "钢筋锚固2", "35");
    add(raft, "钢筋搭接", "40");
    add(raft, "钢筋搭接2", "45");
    auto& upper = AddBar<TCaRaftBoardCompTopSteel>(raft, "10");
    EXPECT_EQ(Variable(upper, "la"), 300);
    EXPECT_EQ(Variable(upper, "lle"), 400);
    upper.SetIFT(false);
    EXPECT_EQ(Variable(upper, "la"), 350);
    EXPECT_EQ(Variable(upper, "lle"), 450);
}

// The three bars differ in diameter so that each maximum names its bar. The hoop is the thickest
// and would give 42 x 32 = 1344 if it counted. The general maximum takes the threaded 25 bar as
// well, while the tied maximum sees only the 20 bar.
TEST_F(BarAnchorage, TheListsLargestLapsOfItsLongitudinalBars)
{
    SetSetting("墙身钢筋搭接长度", nullptr, "按平法图集计算");
    FProject->FCoefficient = 35;
    TCaComponent& beam = NewComponent("梁", "非框架梁");
    TCaBaseCompSteel& tied = AddBar(beam, "20");
    tied.SetSteelJoinType("绑扎");
    AddBar(beam, "25").SetSteelJoinType("直螺纹");
    TCaBaseCompSteel& hoop = AddBar(beam, "32");
    hoop.SetSteelType(sstHoop);
    const TCaBaseSingleSteelList& list = *tied.GetOwnerList();
    EXPECT_EQ(list.GetMaxLapLength(), 42 * 25) << "hoops do not count";
    EXPECT_EQ(list.GetMaxTiedLapLength(), 42 * 20);
    // With no tied bar left the maximum is 0, not the 300 minimum of a single lap. The list works
    // it out from the bars as they are at the time of the call.
    tied.SetSteelJoinType("机械连接");
    EXPECT_EQ(list.GetMaxTiedLapLength(), 0);
}
