// Wall steel calculation: the choice of the calculator, tie formulas,
// pictures and counts, vertical and horizontal bar formulas with the hooks
// of plain bars, and the display words of the finished bars.
#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/Steel/BarProjectScene.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A wall whose seismic grade and sizes the test sets.
class TTestWall : public TCaComponent {
public:
    bool FSeismic = true;
    std::string FGrade = "二级抗震";
    std::map<std::string, double, std::less<>> FValues{{"墙体厚度", 200}, {"墙厚", 200}, {"保护层", 15}, {"墙净面积", 3000 * 6000}};
    bool IsSeismic() override { return FSeismic; }
    std::string GetSeismicGrade() override { return FGrade; }
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        const auto found = FValues.find(Name);
        if (found == FValues.end())
            return TCaComponent::GetVariableValue(Name, Value, Unit);
        Value = found->second;
        Unit = "";
        return true;
    }
};

// A vertical bar whose joint lap the test sets.
class TLappedVertBar : public TCaWallCompVertSteel {
public:
    double FLap = 480.2;
    double GetJointLapLength(std::string_view) override { return FLap; }
};

using TRuleCalc = kvld::test::TRuleCalc<kvld::TWallFloorSteelCalc>;

class WallSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelItemClasses();
        RegisterWallSteelClasses();
        RegisterWallSteelCalcClasses();
        FWall->SetCompCategory("墙");
        FWall->SetCompSubClass("砼墙");
    }

    TCaCompSingleSteelList* List() { return dynamic_cast<TCaSteel&>(*FWall->GetCaSteel()->GetSteelItem()).GetCompSteelList(); }
    template <class T> T& AddBar(const char* Diameter = "12", const char* Level = "C")
    {
        auto bar = kvld::MakeObject<T>();
        bar->SetSteelLevel(Level);
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelRadical("4");
        bar->SetOwner(List());
        List()->Add(bar.get());
        return *bar.release();
    }
    void Run(TCaBaseWallSteelCalc& Calc)
    {
        Calc.SetCompSteelList(List());
        Calc.Execute();
    }
    void Run() { Run(FCalc); }

    std::unique_ptr<TTestWall> FWall = kvld::MakeObject<TTestWall>();
    TRuleCalc FCalc;
};

} // namespace

TEST_F(WallSteelCalc, TheOperationRunsTheFloorCalculatorAndTheBaseOneOnlyTies)
{
    std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("墙", "砼墙");
    ASSERT_NE(oper, nullptr);
    EXPECT_STREQ(oper->ClassName(), "TCaWallCompSteelOper");
    const TCaWallSteelCalcFactory& factory = TCaWallSteelCalcFactory::Instance();
    for (const char* name :
         {"TCaBaseWallSteelCalc", "TCaBottomWallSteelCalc", "TCaCenterWallSteelCalc", "TCaTopWallSteelCalc"})
        EXPECT_NE(factory.CreateByName(name), nullptr) << name;

    auto& vertical = AddBar<TCaWallCompVertSteel>();
    vertical.SetSteelFormula("x");
    auto& horizontal = AddBar<TCaWallCompHorzSteel>();
    horizontal.SetSteelFormula("y");
    auto& tie = AddBar<TCaWallCompStretchSteel>("8");
    TCaBaseWallSteelCalc base;
    Run(base);
    EXPECT_EQ(vertical.GetSteelFormula(), "x");
    EXPECT_EQ(horizontal.GetSteelFormula(), "y");
    EXPECT_EQ(tie.GetSteelFormula().rfind("[构件!墙体厚度]-2*[构件!保护层]", 0), 0u);
    EXPECT_EQ(tie.GetSteelLength(), 200 - 30 + 2 * 11.9 * 8);

    // Without a project the wall stands on a middle floor, and the shipped
    // rules give the main bar, "*" as a new bar is, its bend at the wall's top
    // from its lower end up.
    vertical.SetOwnCode(true);
    oper->SetSteelData(dynamic_cast<TCaSteel&>(*FWall->GetCaSteel()->GetSteelItem()).GetCompSteelData());
    oper->CalcSteel();
    EXPECT_EQ(vertical.GetSteelFormula(), "[构件!墙净高]-[单筋!本层底端高度]-[构件!保护层]+12*[单筋!d]");
}

TEST_F(WallSteelCalc, TieHooksByDiameterAndSeismicGrade)
{
    AddBar<TCaWallCompVertSteel>();
    AddBar<TCaWallCompHorzSteel>();
    auto& thin = AddBar<TCaWallCompStretchSteel>("6");
    auto& thick = AddBar<TCaWallCompStretchSteel>("8");
    Set("暗梁/连梁/边框梁拉筋及箍筋弯勾角度", "135°");
    Run();
    EXPECT_EQ(thin.GetSteelFormula(), "[构件!墙体厚度]-2*[构件!保护层]+2*(75+1.9*[d])");
    EXPECT_EQ(thick.GetSteelFormula(), "[构件!墙体厚度]-2*[构件!保护层]+2*11.9*[d]");
    EXPECT_EQ(thin.GetSteelPicNum(), "8103");
    EXPECT_EQ(thin.GetSteelRadical(), "4") << "the notation's count";

    FWall->FSeismic = false;
    Set("暗梁/连梁/边框梁拉筋及箍筋弯勾角度", "");
    Run();
    EXPECT_EQ(thin.GetSteelFormula(), "[构件!墙体厚度]-2*[构件!保护层]+2*5*[d]");
    EXPECT_EQ(thin.GetSteelPicNum(), "undefined");
}

TEST_F(WallSteelCalc, TieCountsFromTheSpacingAndWithoutDistributionBars)
{
    auto& tie = AddBar<TCaWallCompStretchSteel>("6");
    tie.SetSpacing("600*600");
    tie.SetCountMode(3);
    Run();
    EXPECT_EQ(tie.GetSteelRadical(), "0") << "no distribution bars";

    AddBar<TCaWallCompVertSteel>();
    AddBar<TCaWallCompHorzSteel>();
    FWall->FValues["墙净面积"] = 3000 * 6100;
    Run();
    EXPECT_EQ(tie.GetSteelRadical(), "51") << "rounded up";

    auto nodes = kvld::MakeObject<TCaNodeSettingList>();
    TCaNodeSettingList::TTexts texts;
    texts[std::size_t(TNodeField::Node)] = "剪力墙身拉筋布置构造";
    texts[std::size_t(TNodeField::DispName)] = "梅花布置";
    nodes->AddNode(texts);
    FRules.FNodes = nodes.get();
    Set("墙体拉筋根数计算方式", "向下取整");
    Run();
    EXPECT_EQ(tie.GetSteelRadical(), "100") << "twice the quotient rounded down";
    FRules.FNodes = nullptr;

    tie.SetSpacing("");
    Run();
    EXPECT_EQ(tie.GetSteelRadical(), "1") << "an expression that does not evaluate";
}

TEST_F(WallSteelCalc, PlainVerticalBarsTakeTheirEndHookAndTwoHooks)
{
    const struct {
        const char* FGrade;
        const char* FTreatment;
        const char* FPicture;
        const char* FFormula;
        const char* FPictureAfter;
    } cases[] = {
        {"三级抗震", "180度弯钩", "0001", "3000+6.25*[单筋!d]+12.5*[单筋!d]", "0201"},
        {"三级抗震", "180°弯钩", "0001", "3000+6.25*[单筋!d]+12.5*[单筋!d]", "0201"},
        {"四级抗震", "5*d直钩", "0004", "3000+5*[单筋!d]+12.5*[单筋!d]", "0102"},
        {"二级抗震", "180度弯钩", "0001", "3000+12.5*[单筋!d]", "0001"},
        {"三级抗震", "其他", "0001", "3000+12.5*[单筋!d]", "0001"},
    };
    FCalc.FRules = {{"竖直筋|主筋", "3000"}};
    for (const auto& c : cases) {
        List()->Clear();
        auto& bar = AddBar<TCaWallCompVertSteel>("12", "A");
        bar.SetOwnCode(true);
        bar.SetSteelPicNum(c.FPicture);
        FWall->FGrade = c.FGrade;
        Set("三、四级抗震及非抗震时竖向一级钢筋的端部做法", c.FTreatment);
        Run();
        EXPECT_EQ(bar.GetSteelFormula(), c.FFormula) << c.FGrade << " " << c.FTreatment;
        EXPECT_EQ(bar.GetSteelPicNum(), c.FPictureAfter) << c.FGrade << " " << c.FTreatment;
    }
}

TEST_F(WallSteelCalc, HorizontalBarsJoinTheirMiddleAndEnds)
{
    const struct {
        const char* FLeft;
        const char* FMiddle;
        const char* FRight;
        int FBreakKind;
        const char* FFormula;
    } cases[] = {
        {"100", "", "200", 0, "100+200"},
        {"100", "", nullptr, 0, "100"},
        {nullptr, "", "200", 0, "200"},
        {"100", "5000", "-200", 0, "5000+100-200"},
        {nullptr, "undefine", nullptr, 0, ""},
        // The piece ends at an opening on its right: no node interpreter
        // answers the opening node here, so only the left end counts.
        {"100", "5000", "200", 1, "5000+100"},
        {"100", "5000", "200", 3, "5000"},
        {"[单筋!保护层]+支座宽", "", "斜长", 0, "[单筋!左保护层]+左支座宽+右斜长"},
    };
    for (const auto& c : cases) {
        List()->Clear();
        auto& bar = AddBar<TCaWallCompHorzSteel>();
        bar.SetBreakKind(c.FBreakKind);
        FCalc.FRules.clear();
        if (c.FLeft)
            FCalc.FRules["水平筋,侧面纵筋|左端点长度"] = c.FLeft;
        if (c.FRight)
            FCalc.FRules["水平筋,侧面纵筋|右端点长度"] = c.FRight;
        FCalc.FRules["水平筋,侧面纵筋|中部"] = c.FMiddle;
        Run();
        EXPECT_EQ(bar.GetSteelFormula(), c.FFormula) << c.FLeft << "|" << c.FMiddle << "|" << c.FRight;
    }
}

TEST_F(WallSteelCalc, UBarsEndPicturesAndDisplayWords)
{
    auto& u = AddBar<TCaWallCompHorzSteel>();
    u.SetIU(true);
    auto& plain = AddBar<TCaWallCompHorzSteel>("12", "A");
    plain.SetIU(true);
    Run();
    ASSERT_EQ(List()->GetCount(), 2) << "a bar whose length comes out negative leaves the list";
    EXPECT_EQ(u.GetSteelFormula(), "[构件!墙厚]-2*[构件!保护层]+[单筋!lle]+[单筋!lle]");
    EXPECT_EQ(u.GetSteelPicNum(), "2009");
    EXPECT_EQ(plain.GetSteelPicNum(), "2212");

    const struct {
        const char* FPicture;
        const char* FLevel;
        const char* FCode;
    } codes[] = {{"1001", "C", "1000"}, {"1000", "C", "1000"}, {"0001", "C", "0000"},
                 {"", "C", "0000"},     {"1001", "A", "1100"}, {"7", "A", "0100"}};
    for (const auto& c : codes) {
        u.SetSteelLevel(c.FLevel);
        EXPECT_EQ(FCalc.GetEndPicCode(u, c.FPicture), c.FCode) << c.FPicture << c.FLevel;
        EXPECT_EQ(u.GetSteelPicNum(), c.FCode);
    }

    // The finished display names one slant and one cover, and the anchorage
    // of a non-seismic wall without its "E".
    FWall->FSeismic = false;
    u.SetSteelLevel("C");
    u.SetSteelFormula("100+[单筋!左斜长]+[单筋!右保护层]+[单筋!lle]");
    FCalc.CompleteSteel(u);
    EXPECT_EQ(u.GetSteelMathFormula().find("左"), std::string::npos) << u.GetSteelMathFormula();
    EXPECT_EQ(u.GetSteelMathFormula().find("lle"), std::string::npos) << u.GetSteelMathFormula();
}

TEST_F(WallSteelCalc, LapTiedBarsCountTheirTotalLapAndWeighIt)
{
    FWeights->AddProportion("12", "0.888", "0.888", "普通钢筋");
    auto& bar = AddBar<TLappedVertBar>();
    bar.SetOwnCode(true);
    bar.SetSteelJoinType("绑扎");
    FCalc.FRules = {{"竖直筋|主筋", "20000"}};
    Run();
    EXPECT_EQ(bar.GetSteelLength(), 20962) << "the length holds the laps its weight counts";
    EXPECT_EQ(bar.GetSteelJoinCount(), 962) << "two joints of 481";
    EXPECT_NEAR(bar.GetSteelWeight(), 0.888 * (20000 + 962) / 1000, 1e-2) << "kept to two decimals";
}
