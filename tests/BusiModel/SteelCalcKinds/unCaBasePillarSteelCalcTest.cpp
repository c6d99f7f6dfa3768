// Pillar steel calculation: the choice of the calculator, long-bar formulas
// of main bars and dowels, hooks of plain bars, laps and joints, hoop
// formulas, pictures and counts.
#include "BusiModel/SteelCalcKinds/unCaBasePillarSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/Steel/BarProjectScene.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A pillar whose seismic grade and heights the test sets.
class TTestPillar : public TCaComponent {
public:
    bool FSeismic = true;
    double FClearHeight = 3000;
    double FHeight = 3600;
    bool IsSeismic() override { return FSeismic; }
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (Name != "柱净高" && Name != "柱高")
            return TCaComponent::GetVariableValue(Name, Value, Unit);
        Value = Name == "柱净高" ? FClearHeight : FHeight;
        Unit = "mm";
        return true;
    }
};

// A long bar whose lap by joint kind the test sets.
class TLappedLongBar : public TCaPillarCompLongSteel {
public:
    double FLap = 0;
    double GetJointLapLength(std::string_view) override { return FLap; }
};

// A hoop whose non-connection zones the test sets.
class TZonedHoop : public TCaPillarCompHoopSteel {
public:
    double FBottomZone = 500;
    double FTopZone = 500;
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (Name == "本层底部非连接区" || Name == "本层顶部非连接区") {
            Value = Name == "本层底部非连接区" ? FBottomZone : FTopZone;
            Unit = "mm";
            return true;
        }
        return TCaPillarCompHoopSteel::GetVariableValue(Name, Value, Unit);
    }
};

using TRuleCalc = kvld::test::TRuleCalc<kvld::TPillarFloorSteelCalc>;

class PillarSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelItemClasses();
        RegisterPillarSteelClasses();
        RegisterPillarSteelCalcClasses();
        FPillar->SetCompCategory("柱");
        FPillar->SetCompSubClass("砼柱");
    }

    TCaCompSingleSteelList* List() { return dynamic_cast<TCaSteel&>(*FPillar->GetCaSteel()->GetSteelItem()).GetCompSteelList(); }
    template <class T> T& AddBar(const char* Kind, const char* Diameter = "20")
    {
        auto bar = kvld::MakeObject<T>();
        bar->SetSteelLevel("C");
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelRadical("4");
        if constexpr (requires { bar->SetCompSteelType(Kind); })
            bar->SetCompSteelType(Kind);
        bar->SetOwner(List());
        List()->Add(bar.get());
        return *bar.release();
    }
    void Run()
    {
        FCalc.SetCompSteelList(List());
        FCalc.Execute();
    }

    std::unique_ptr<TTestPillar> FPillar = kvld::MakeObject<TTestPillar>();
    TRuleCalc FCalc;
};

// The kind word of a test bar: the bar classes set theirs.
template <class T> class TKindBar : public T {
public:
    using T::SetCompSteelType;
};

} // namespace

TEST_F(PillarSteelCalc, TheOperationPicksTheCalculatorOfTheFloorPosition)
{
    for (const char* word : {"砼柱", "构造柱", "端柱", "暗柱"}) {
        std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("柱", word);
        ASSERT_NE(oper, nullptr) << word;
        EXPECT_STREQ(oper->ClassName(), "TCaPillarCompSteelOper");
    }
    const TCaPillarSteelCalcFactory& factory = TCaPillarSteelCalcFactory::Instance();
    for (const char* name : {"TCaBottomPillarSteelCalc", "TCaCenterPillarSteelCalc", "TCaTopPillarSteelCalc"})
        EXPECT_NE(factory.CreateByName(name), nullptr) << name;

    // Without a project the pillar stands on a middle floor. A kind change
    // makes the pillar's steel anew, so each kind starts with its own bars.
    const auto run = [this](const char* SubClass) -> TCaBaseCompSteel& {
        FPillar->SetCompSubClass(SubClass);
        auto& corner = AddBar<TCaPillarCompCornerLongSteel>(nullptr);
        corner.SetSteelFormula("x");
        corner.SetLowJoint(true); // of the bars joined low
        TCaBaseCompSteelData* data = dynamic_cast<TCaSteel&>(*FPillar->GetCaSteel()->GetSteelItem()).GetCompSteelData();
        EXPECT_NE(data, nullptr);
        std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("柱", SubClass);
        oper->SetSteelData(data);
        oper->CalcSteel();
        return corner;
    };
    EXPECT_EQ(run("构造柱").GetSteelFormula(), "x") << "the construction pillar calculators are not registered";
    // The centre calculator runs and takes the main bar's formula from the
    // shipped rules: with no pillar above, the one of a top storey.
    EXPECT_EQ(run("砼柱").GetSteelFormula(), "[构件!柱高]-[本层单筋!本层露出长度]-[构件!保护层]+12*[单筋!d]");
}

TEST_F(PillarSteelCalc, MainBarsJoinTheirPartsAndDropZonesBothName)
{
    auto& corner = AddBar<TCaPillarCompCornerLongSteel>(nullptr);
    FCalc.FRules = {{"主筋|主筋上", "3000-[本层单筋!本层底部非连接区]"},
                    {"主筋|主筋下", "[本层单筋!本层底部非连接区]+500"}};
    Run();
    EXPECT_EQ(corner.GetSteelFormula(), "3000+500");
    EXPECT_EQ(corner.GetSteelLength(), 3500);
    EXPECT_EQ(corner.GetSteelJoinCount(), 0);
    EXPECT_NEAR(corner.GetSteelWeight(), 0, 1e-9) << "no unit weight of 20";

    // A part that alone names the zone keeps it.
    FCalc.FRules.erase("主筋|主筋下");
    Run();
    EXPECT_EQ(corner.GetSteelFormula(), "3000-[本层单筋!本层底部非连接区]");
}

TEST_F(PillarSteelCalc, TheAnchorageOfBarsInExcessByPillarKind)
{
    const struct {
        const char* FSetting;
        const char* FExpanded;
    } expansions[] = {{"1.2*LABE+LAE", "1.2*[单筋!labE]+LAE"}, {"LAE+35*D", "[单筋!laE]+35*D"},
                      {"35*D", "35*[单筋!d]"}, {"500", "500"}};
    for (const auto& c : expansions)
        EXPECT_EQ(TCaBasePillarSteelCalc::ExpandAnchorSetting(c.FSetting), c.FExpanded) << c.FSetting;

    FCalc.FRules = {{"主筋|主筋上", "1000+[单筋!锚固长度]"}};
    Set("不变截面下柱多出的钢筋锚固", "1.2*lae+d");
    auto& bar = AddBar<TKindBar<TCaPillarCompLongSteel>>("全部纵筋");
    Run();
    EXPECT_EQ(bar.GetSteelFormula(), "1000+1.2*[单筋!laE]+D");
    // The fixed form for other pillars; a kind change makes the steel anew.
    FPillar->SetCompSubClass("端柱");
    auto& edge = AddBar<TKindBar<TCaPillarCompLongSteel>>("全部纵筋");
    Run();
    EXPECT_EQ(edge.GetSteelFormula(), "1000+1.2*[单筋!laE]");
    FPillar->FSeismic = false;
    Run();
    EXPECT_EQ(edge.GetSteelFormula(), "1000+1.2*[单筋!la]");
}

TEST_F(PillarSteelCalc, DowelsTakeTheirRuleOnlyWithSomethingBelow)
{
    auto& dowel = AddBar<TCaPillarCompCornerLongSteel>(nullptr);
    dowel.SetMadeByNotation(false);
    dowel.SetSteelLength(0);
    FCalc.FRules = {{"插筋|", "800"}};
    Run();
    EXPECT_EQ(dowel.GetSteelFormula(), "") << "nothing below the pillar";
    EXPECT_EQ(dowel.GetSteelLength(), 0);
}

TEST_F(PillarSteelCalc, PlainBarsTakeTwoHooksAndAPictureTwoHigher)
{
    const struct {
        const char* FPicture;
        const char* FHooked;
    } cases[] = {{"0004", "0102"}, {"0101", "0301"}, {"", ""}, {"0x01", "0x01"}, {"1801", "11001"}};
    FCalc.FRules = {{"主筋|主筋上", "3000"}};
    for (const auto& c : cases) {
        List()->Clear();
        auto& bar = AddBar<TCaPillarCompCornerLongSteel>(nullptr);
        bar.SetSteelLevel("A");
        bar.SetSteelPicNum(c.FPicture);
        Run();
        EXPECT_EQ(bar.GetSteelFormula(), "3000+12.5*[单筋!d]");
        EXPECT_EQ(bar.GetSteelPicNum(), c.FHooked) << c.FPicture;
    }
    // Without a formula there is no hook and the picture stays.
    FCalc.FRules.clear();
    auto& bare = AddBar<TCaPillarCompCornerLongSteel>(nullptr);
    bare.SetSteelLevel("A");
    bare.SetSteelPicNum("0101");
    Run();
    EXPECT_EQ(bare.GetSteelFormula(), "");
    EXPECT_EQ(bare.GetSteelPicNum(), "0101");
}

TEST_F(PillarSteelCalc, LapTiedBarsCountTheirTotalLapAtLeast300)
{
    auto& bar = AddBar<TKindBar<TLappedLongBar>>("全部纵筋", "10");
    bar.SetSteelJoinType("绑扎");
    bar.FLap = 740.4;
    FRules.FStockLength = "9000";
    FCalc.FRules = {{"主筋|主筋上", "20000"}};
    Run();
    EXPECT_EQ(FRules.FAskedColumn, "墙/柱垂直筋定尺长度");
    EXPECT_EQ(bar.GetSteelJoinCount(), 1482);
    EXPECT_NEAR(bar.GetSteelWeight(), 0.617 * (20000 + 1482) / 1000, 1e-2);

    bar.FLap = 250;
    EXPECT_EQ(FCalc.GetPillarLapLength(bar), 300);
    FPillar->SetCompSubClass("端柱");
    auto& edge = AddBar<TKindBar<TLappedLongBar>>("全部纵筋", "10");
    Set("暗柱/端柱垂直钢筋搭接长度", "其它");
    edge.FLap = 250;
    EXPECT_EQ(FCalc.GetPillarLapLength(edge), 300);
    edge.FLap = 900;
    EXPECT_EQ(FCalc.GetPillarLapLength(edge), 900);
    // By the tables without a project: no anchorage, the least lap.
    Set("暗柱/端柱垂直钢筋搭接长度", "按平法图集计算");
    EXPECT_EQ(FCalc.GetPillarLapLength(edge), 300);
}

TEST_F(PillarSteelCalc, HoopFormulasWithHooksExtraLengthsAndPictures)
{
    Set("柱/墙柱箍筋弯勾角度", "135°");
    auto& outer = AddBar<TZonedHoop>(nullptr, "10");
    outer.SetHoopSteelNumReceiveType(hsnrtDirectCount);
    outer.SetHoopSteelNo("外侧箍筋(1#)");
    auto& thin = AddBar<TZonedHoop>(nullptr, "6");
    thin.SetHoopSteelNumReceiveType(hsnrtDirectCount);
    auto& single = AddBar<TZonedHoop>(nullptr, "8");
    single.SetHoopSteelType(hstBSide);
    single.SetOwnerLimbs("3");
    single.SetHoopSteelNo("单肢箍(2#)");
    single.SetHoopSteelNumReceiveType(hsnrtDirectCount);
    auto& custom = AddBar<TZonedHoop>(nullptr, "8");
    custom.SetHoopSteelType(hstCustom);
    custom.SetSteelFormula("777");
    custom.SetSteelPicNum("9999");
    custom.SetHoopSteelNumReceiveType(hsnrtDirectCount);
    Run();
    EXPECT_EQ(outer.GetSteelFormula(), "2*([构件!B]+[构件!H]-4*[构件!BHC])+2*11.9*[gd]+dsl");
    EXPECT_EQ(outer.GetSteelPicNum(), "8002");
    EXPECT_EQ(outer.GetSteelRadical(), "4") << "the notation's count";
    EXPECT_EQ(thin.GetSteelFormula(), "2*([构件!B]+[构件!H]-4*[构件!BHC])+2*(75+1.9*[gd])+dsl");
    // A single limb asks with no count and shape, and is drawn as a tie.
    EXPECT_EQ(single.GetSteelFormula(), "H3||单肢箍(2#)|+2*11.9*[gd]+ssl");
    EXPECT_EQ(single.GetSteelPicNum(), "8103");
    EXPECT_EQ(custom.GetSteelFormula(), "777");
    EXPECT_EQ(custom.GetSteelLength(), 777);
    EXPECT_EQ(custom.GetSteelPicNum(), "9999");

    // A non-seismic pillar takes the rules' hook even for a thin hoop.
    FPillar->FSeismic = false;
    Run();
    EXPECT_EQ(thin.GetSteelFormula(), "2*([构件!B]+[构件!H]-4*[构件!BHC])+2*5*[gd]+dsl");
    // An angle that is no number leaves no picture.
    Set("柱/墙柱箍筋弯勾角度", "弯");
    EXPECT_EQ(FCalc.GetHoopPicNum(outer), "undefined");
    EXPECT_EQ(FCalc.GetHoopPicNum(custom), "undefined");
}

// The hoops over a zone layout are its spaces plus one: each zone's spaces are
// rounded by themselves, and the hoop where two zones meet counts once.
TEST_F(PillarSteelCalc, HoopCountsOverTheDenseZones)
{
    auto& hoop = AddBar<TZonedHoop>(nullptr, "8");
    hoop.SetSteelMin(100);
    hoop.SetSteelMax(200);
    hoop.SetHoopSteelNo("外侧箍筋(1#)");
    const struct {
        double FBottom, FTop, FClear;
        const char* FMode;
        const char* FCount;
    } layouts[] = {
        // (1050 - 50) / 100 = 10, 500 / 100 = 5, (3150 - 1050 - 500) / 200 = 8:
        // 23 spaces hold 24 hoops.
        {1050, 500, 3150, "", "24"},
        // 950 / 100 = 9.5 -> 10, 480 / 100 = 4.8 -> 5, 1670 / 200 = 8.35 -> 9: 25.
        {1000, 480, 3150, "", "25"},
        // 450 / 100 -> 5, 500 / 100 = 5, 2000 / 200 = 10: 21.
        {500, 500, 3000, "", "21"},
        // Rounded down: 4 + 5 + 10 spaces and the first hoop; the method's
        // "+1" is that first hoop, not one more.
        {500, 500, 3000, "向下取整+1", "20"},
        {500, 500, 3000, "向上取整+1", "21"},
    };
    // One spacing throughout is one run: (3000 - 50) / 200 = 14.75 -> 15 spaces,
    // where zone by zone 3 + 3 + 10 would lay 17.
    hoop.SetSteelMin(200);
    hoop.FBottomZone = 500;
    hoop.FTopZone = 500;
    FPillar->FClearHeight = 3000;
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "16");
    hoop.SetSteelMin(100);
    for (const auto& layout : layouts) {
        hoop.FBottomZone = layout.FBottom;
        hoop.FTopZone = layout.FTop;
        FPillar->FClearHeight = layout.FClear;
        Set("柱/墙柱箍筋根数计算方式", layout.FMode);
        Run();
        EXPECT_EQ(hoop.GetSteelRadical(), layout.FCount) << layout.FBottom << " " << layout.FTop << " " << layout.FMode;
    }
    Set("柱/墙柱箍筋根数计算方式", "");

    // With lap densification but no lap zone the count is the same.
    SetTyped("柱/墙柱搭接部位箍筋加密", "QZ", "是");
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "21");
    // A bottom lap zone without lap-tied bars is empty: the zones as before.
    FPillar->SetLapZone(1, true);
    EXPECT_TRUE(FPillar->HasBottomLapZone());
    EXPECT_FALSE(FPillar->HasTopLapZone());
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "21");
    // The clear height within the bottom zone: one dense stretch.
    hoop.FBottomZone = 3500;
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "31") << "Ceil((3000 - 50) / 100) = 30 spaces";
    FPillar->SetLapZone(0, false);

    FPillar->FSeismic = false;
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "19") << "Ceil((3600 - 50) / 200) = 18 spaces";
}

TEST_F(PillarSteelCalc, HoopsOfCoresAndAnchorageZones)
{
    // Nothing below to measure: the anchorage zones still take 2 hoops; a
    // counting method without a wrapper leaves no formula, which counts 1.
    const struct {
        const char* FKind;
        const char* FMethod;
        bool FSeismic;
        const char* FCount;
    } cases[] = {{"核芯区箍筋", "", false, "0"},        {"核芯区箍筋", "向上取整+1", true, "0"},
                 {"基础插筋锚固区箍筋", "", true, "2"}, {"梁板插筋锚固区箍筋", "", true, "2"},
                 {"基础插筋锚固区箍筋", "逐根", true, "1"}, {"梁板插筋锚固区箍筋", "逐根", true, "1"},
                 {"其它箍筋", "", true, "4"}};
    for (const auto& c : cases) {
        List()->Clear();
        auto& hoop = AddBar<TKindBar<TZonedHoop>>(c.FKind, "8");
        hoop.SetSteelMin(100);
        FPillar->FSeismic = c.FSeismic;
        Set("柱/墙柱箍筋根数计算方式", c.FMethod);
        Run();
        EXPECT_EQ(hoop.GetSteelRadical(), c.FCount) << c.FKind << " " << c.FMethod;
    }
}

TEST_F(PillarSteelCalc, TheTopCentrePillarNodeTakesTheProjectsFormula)
{
    auto nodes = kvld::MakeObject<TCaNodeSettingList>();
    TCaNodeSettingList::TTexts texts;
    texts[std::size_t(TNodeField::Node)] = "顶层中柱";
    texts[std::size_t(TNodeField::DispName)] = "顶层中柱节点5";
    texts[std::size_t(TNodeField::NodeFormula)] = "500";
    nodes->AddNode(texts);
    FRules.FNodes = nodes.get();

    auto& bar = AddBar<TCaPillarCompCornerLongSteel>(nullptr);
    bar.SetSteelAnchorCount(7);
    FCalc.FRules = {{"主筋|主筋上", "3000+[顶层中柱节点!顶层中柱]"}};
    Run();
    EXPECT_EQ(bar.GetSteelFormula(), "3000+500");
    EXPECT_EQ(bar.GetSteelLength(), 3500);
    EXPECT_EQ(bar.GetSteelAnchorCount(), 7) << "no beam height to measure the anchor plate by";

    // Another node name, or no such setting, leaves the reference.
    FCalc.FRules = {{"主筋|主筋上", "3000+[顶层中柱节点!边柱]"}};
    Run();
    EXPECT_EQ(bar.GetSteelFormula(), "3000+[顶层中柱节点!边柱]");
    FRules.FNodes = nullptr;
    FCalc.FRules = {{"主筋|主筋上", "3000+[顶层中柱节点!顶层中柱]"}};
    Run();
    EXPECT_EQ(bar.GetSteelFormula(), "3000+[顶层中柱节点!顶层中柱]");
}

TEST_F(PillarSteelCalc, TheDiameterOfTheFloorsByGradeThenSize)
{
    AddBar<TCaPillarCompCornerLongSteel>(nullptr, "20");
    AddBar<TCaPillarCompCornerLongSteel>(nullptr, "25");
    AddBar<TCaPillarCompCornerLongSteel>(nullptr, "28").SetSteelLevel("B");
    Run();
    // Nothing above or below: the pillar's own bars.
    EXPECT_EQ(FCalc.GetUpperFloorDiameter("上下层最小直径"), "20");
    EXPECT_EQ(FCalc.GetLowerFloorDiameter("上下层最大直径"), "25");
    EXPECT_EQ(FCalc.GetUpperFloorDiameter("本层"), "0");
    int joints = -1;
    EXPECT_FALSE(FCalc.GetDiameterChangeJoints(*List()->Items(0), joints));
    EXPECT_EQ(joints, 0);
}

TEST_F(PillarSteelCalc, TheDisplayFormulaNamesWhatTheHeightsCameFrom)
{
    // A bar that shows each variable by its name.
    class TNamedBar : public TCaPillarCompCornerLongSteel {
    public:
        std::string GetVariableText(std::string_view Name, std::uint8_t) override { return std::string(Name); }
    };
    auto& bar = AddBar<TNamedBar>(nullptr);
    FCalc.FRules = {{"主筋|主筋上", "[单筋!节点高]+[单筋!上搭接长度]+[单筋!锚固计算起点]+[单筋!梁高/板厚]+[单筋!下△]"}};
    const struct {
        const char* FSetting;
        const char* FDisplay;
    } cases[] = {
        {"从梁底开始计算", "梁高<0>+搭接长度<0>+梁高<0>+梁高<0>+△<0>"},
        {"从板底开始计算", "梁高<0>+搭接长度<0>+板厚<0>+梁高<0>+△<0>"},
        {"其它", "梁高<0>+搭接长度<0>+锚固计算起点<0>+梁高<0>+△<0>"},
    };
    for (const auto& c : cases) {
        Set("暗柱/端柱顶部锚固计算起点", c.FSetting);
        Run();
        EXPECT_EQ(bar.GetSteelMathFormula(), c.FDisplay) << c.FSetting;
    }
}

namespace {

// Pillars of consecutive floors in a project, each with a corner bar.
class PillarFloorsSteelCalc : public kvld::test::TBarProjectScene {
protected:
    void SetUp() override
    {
        TBarProjectScene::SetUp();
        RegisterPillarSteelClasses();
        RegisterPillarSteelCalcClasses();
        FPillar = &NewComponent("柱", "砼柱");
        FUpper = &NewComponent("柱", "砼柱");
        FLower = &NewComponent("柱", "砼柱");
        FPillar->AddAboveComp(FUpper);
        FPillar->AddBelowComp(FLower);
        FLower->AddAboveComp(FPillar);
    }
    TCaPillarCompCornerLongSteel& Corner(TCaComponent& Pillar, const char* Diameter)
    {
        auto& bar = AddBar<TCaPillarCompCornerLongSteel>(Pillar, Diameter);
        bar.SetSteelSerialNo("1");
        return bar;
    }
    void Run(TCaComponent& Pillar)
    {
        FCalc.SetCompSteelList(dynamic_cast<TCaSteel&>(*Pillar.GetCaSteel()->GetSteelItem()).GetCompSteelList());
        FCalc.Execute();
    }

    // Made in SetUp, in the scene's project.
    TCaComponent* FPillar = nullptr;
    TCaComponent* FUpper = nullptr;
    TCaComponent* FLower = nullptr;
    TRuleCalc FCalc;
};

} // namespace

TEST_F(PillarFloorsSteelCalc, ADiameterChangeBetweenFloorsAddsOneJoint)
{
    auto& mine = Corner(*FPillar, "20");
    auto& upper = Corner(*FUpper, "20");
    auto& lower = Corner(*FLower, "20");
    int joints = -1;
    // Equal bars: the joint is counted on the upper floor only.
    EXPECT_TRUE(FCalc.GetDiameterChangeJoints(mine, joints));
    EXPECT_EQ(joints, 1);
    EXPECT_FALSE(FCalc.GetDiameterChangeJoints(lower, joints));
    EXPECT_EQ(joints, 0);
    // A thicker bar above: its joint too.
    upper.SetSteelDiameter("25");
    EXPECT_TRUE(FCalc.GetDiameterChangeJoints(mine, joints));
    EXPECT_EQ(joints, 2);
    // A thinner bar below is jointed on its own floor.
    lower.SetSteelDiameter("18");
    EXPECT_TRUE(FCalc.GetDiameterChangeJoints(mine, joints));
    EXPECT_EQ(joints, 1);
    EXPECT_TRUE(FCalc.GetDiameterChangeJoints(lower, joints));
    EXPECT_EQ(joints, 1);

    lower.SetSteelDiameter("28");
    Run(*FPillar);
    EXPECT_EQ(FCalc.GetLowerFloorDiameter("上下层最大直径"), "28");
    EXPECT_EQ(FCalc.GetUpperFloorDiameter("上下层最小直径"), "20");
}

TEST_F(PillarFloorsSteelCalc, ALapTiedDowelOnAPillarMarksTheBottomLapZone)
{
    auto& dowel = Corner(*FPillar, "20");
    dowel.SetMadeByNotation(false);
    dowel.SetSteelJoinType("绑扎");
    FCalc.FRules = {{"插筋|", "800+[单筋!锚固长度]"}};
    FSettings->FindByCode("不变截面上柱多出的钢筋锚固")->SetValue("lae");
    Run(*FPillar);
    // The scene's project is non-seismic.
    EXPECT_EQ(dowel.GetSteelFormula(), "800+[单筋!la]");
    EXPECT_TRUE(FPillar->HasBottomLapZone());
    EXPECT_FALSE(FPillar->HasTopLapZone());
}
