// Construct-pillar steel calculation: the calculators of the three floor
// positions, hooks of plain main bars but not of practice bars, the lap
// floor of tied bars, hoop hooks and pictures by the construct-pillar angle,
// hoop counts and the zone expressions.
#include "BusiModel/SteelCalcKinds/unCaBaseConstructPillarSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/unCaBasePillarSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// Answers the pillar height and the seismic flag from plain fields, so a test can change either
// between two calls. Other variable names still go to the real component.
class TTestConstructPillar : public TCaComponent {
public:
    bool FSeismic = true;
    double FHeight = 2850;
    bool IsSeismic() override { return FSeismic; }
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (Name != "柱高")
            return TCaComponent::GetVariableValue(Name, Value, Unit);
        Value = FHeight;
        Unit = "mm";
        return true;
    }
};

// Its lap of 250 lies below the 300 that the calculator guarantees, so the lower limit is what
// decides.
class TLappedBar : public TCaPillarCompCornerLongSteel {
public:
    double GetJointLapLength(std::string_view) override { return 250; }
};

// Builds a pillar of sub-class 构造柱, adds bars to its list and runs the centre-floor calculator
// over them. The base SetUp comes first, so the fake settings are in place before anything is
// calculated.
class ConstructPillarSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelItemClasses();
        RegisterPillarSteelClasses();
        RegisterPillarSteelCalcClasses();
        RegisterConstructPillarSteelCalcClasses();
        FPillar->SetCompCategory("柱");
        FPillar->SetCompSubClass("构造柱");
    }

    TCaCompSingleSteelList* List()
    {
        // The cast is to a reference, so a steel item of another class throws std::bad_cast
        // instead of giving a null pointer.
        return dynamic_cast<TCaSteel&>(*FPillar->GetCaSteel()->GetSteelItem()).GetCompSteelList();
    }
    template <class T> T& AddBar(const char* Diameter = "10")
    {
        auto bar = kvld::MakeObject<T>();
        bar->SetSteelLevel("C");
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelRadical("1");
        // The bar gets its grade, diameter, count and owner before it joins the list. The
        // unique_ptr lets go only after Add has returned; from then on the reference is good for
        // as long as the list keeps the bar.
        bar->SetOwner(List());
        List()->Add(bar.get());
        return *bar.release();
    }
    TCaPillarCompHoopSteel& AddHoop(double Dense, double Normal, const char* Diameter = "6")
    {
        auto& hoop = AddBar<TCaPillarCompHoopSteel>(Diameter);
        hoop.SetHoopSteelType(hstOuter);
        // Marks the hoop as given by spacing, so its count is calculated. The dense spacing is
        // stored as the minimum and the normal one as the maximum; equal values mean a single
        // spacing.
        hoop.SetHoopSteelNumReceiveType(hsnrtDistance);
        hoop.SetSteelMin(Dense);
        hoop.SetSteelMax(Normal);
        return hoop;
    }
    void Run()
    {
        // The calculator must be given the list before Execute, which writes formulas, pictures,
        // lengths and counts back into the same bars.
        FCalc.SetCompSteelList(List());
        FCalc.Execute();
    }

    // Declared before the calculator and so destroyed after it, which keeps the list alive while
    // FCalc still points to it.
    std::unique_ptr<TTestConstructPillar> FPillar = kvld::MakeObject<TTestConstructPillar>();
    TCaCenterConstructPillarSteelCalc FCalc;
};

} // namespace

TEST_F(ConstructPillarSteelCalc, EveryFloorPositionHasItsCalculator)
{
    for (const char* name :
         {"TCaBottomConstructPillarSteelCalc", "TCaCenterConstructPillarSteelCalc", "TCaTopConstructPillarSteelCalc"}) {
        // Creation by name depends on the registrations made in SetUp.
        std::unique_ptr<TCaBaseSteelCalc> calc = TCaPillarSteelCalcFactory::Instance().CreateByName(name);
        ASSERT_NE(calc, nullptr) << name;
        EXPECT_NE(dynamic_cast<TCaBaseConstructPillarSteelCalc*>(calc.get()), nullptr) << name;
    }
}

TEST_F(ConstructPillarSteelCalc, PlainMainBarsTakeHooksButPracticeBarsDoNot)
{
    struct TCase {
        const char* Picture;
        const char* Hooked;
    };
    // Both bars are plain grade A with the same picture, so only their class and code differ. The
    // main bar gains 12.5 diameters for its two hooks, 2000 + 12.5 x 10 = 2125, and a hooked
    // picture; the practice bar keeps its 300 and its picture.
    for (const TCase& c : {TCase{"0004", "0102"}, TCase{"1001", "1201"}, TCase{"0001", "0201"}}) {
        // Removes the bars of the previous round, so each picture is tried on a list of two.
        List()->Clear();
        auto& corner = AddBar<TCaPillarCompCornerLongSteel>();
        corner.SetSteelLevel("A");
        corner.SetCode("角筋");
        corner.SetSteelPicNum(c.Picture);
        corner.SetSteelFormula("2000");
        auto& planted = AddBar<TCaConstructPillarCompPlantSteel>();
        planted.SetSteelLevel("A");
        planted.SetCode("构造柱植筋");
        planted.SetSteelPicNum(c.Picture);
        planted.SetSteelFormula("300");
        Run();
        EXPECT_EQ(corner.GetSteelFormula(), "2000+12.5*[单筋!d]") << c.Picture;
        EXPECT_EQ(corner.GetSteelPicNum(), c.Hooked);
        EXPECT_DOUBLE_EQ(corner.GetSteelLength(), 2125);
        EXPECT_EQ(planted.GetSteelFormula(), "300");
        EXPECT_EQ(planted.GetSteelPicNum(), c.Picture);
        EXPECT_DOUBLE_EQ(planted.GetSteelLength(), 300);
    }
}

TEST_F(ConstructPillarSteelCalc, TiedBarsLapAtLeast300)
{
    auto bar = kvld::MakeObject<TLappedBar>();
    EXPECT_DOUBLE_EQ(TCaBaseConstructPillarSteelCalc::GetLapLength(*bar), 300);
}

TEST_F(ConstructPillarSteelCalc, HoopHooksAndPicturesFollowTheConstructPillarAngle)
{
    // The two angle settings differ on purpose: a calculator that read the general pillar setting
    // would take the 90° one and miss the expected hooks.
    Set("构造柱箍筋弯勾角度", "135°");
    Set("柱/墙柱箍筋弯勾角度", "90°");
    auto& thin = AddHoop(200, 200, "6");
    auto& thick = AddHoop(200, 200, "8");
    auto& custom = AddHoop(200, 200, "8");
    custom.SetHoopSteelType(hstCustom);
    custom.SetSteelFormula("1000");
    custom.SetSteelPicNum("7777");
    Run();
    // The longer of 75 and 10 diameters is used, plus 1.9 diameters for the bend. At 6 mm, 75
    // exceeds 60 and the fixed length stays; at 8 mm, 80 exceeds 75 and the sum becomes 11.9
    // diameters.
    EXPECT_EQ(FCalc.GetHoopHookText(thin), "(75+1.9*[gd])");
    EXPECT_EQ(FCalc.GetHoopHookText(thick), "11.9*[gd]");
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // formula and leaves its end open.
    EXPECT_EQ(thick.GetSteelFormula().rfind("2*([构件!B]+[构件!H]-4*[构件!BHC])+2*11.9*[gd]", 0), 0u);
    EXPECT_EQ(thick.GetSteelPicNum(), "8002");
    // A custom hoop keeps the formula and the picture it was given.
    EXPECT_EQ(custom.GetSteelFormula(), "1000");
    EXPECT_EQ(custom.GetSteelPicNum(), "7777");
    // The hook text is worked out at each call, so the changed flag takes effect without another
    // Run.
    FPillar->FSeismic = false;
    EXPECT_EQ(FCalc.GetHoopHookText(thin), "5*[gd]");
}

TEST_F(ConstructPillarSteelCalc, HoopCountsOverTheClearHeight)
{
    // One spacing: _Ceil((2850-50)/200).
    auto& single = AddHoop(200, 200);
    // 2800 / 200 is exactly 14, so rounding up adds nothing.
    EXPECT_EQ(FCalc.CountHoops(single), 14);
    Set("构造柱箍筋根数计算方式", "向下取整+1");
    Set("构造柱第一个箍筋距楼板面的距离", "100");
    // 13.75 is cut to 13 before the one is added.
    EXPECT_EQ(FCalc.CountHoops(single), 14); // _Trunc(2750/200)+1
    // Two spacings without zone lengths: the normal spacing over the whole
    // height, less the shared hoop.
    Set("构造柱箍筋根数计算方式", "向上取整");
    // Back to the first method and distance, which the sums below and the final Run rely on.
    Set("构造柱第一个箍筋距楼板面的距离", "50");
    auto& two = AddHoop(100, 200);
    // The terms are 0, 0 and 15, the last from 14.25 rounded up; less the shared hoop that makes
    // 14.
    EXPECT_EQ(FCalc.CountHoops(two), 14); // _Ceil(-50/100)+_Ceil(0/100)+_Ceil(2850/200)-1
    // Hoops given by count keep it.
    auto& counted = AddHoop(200, 200);
    counted.SetHoopSteelNumReceiveType(hsnrtCountLevelDiameter);
    counted.SetSteelRadical("3");
    Run();
    EXPECT_EQ(single.GetSteelRadical(), "14");
    EXPECT_EQ(two.GetSteelRadical(), "14");
    EXPECT_EQ(counted.GetSteelRadical(), "3");
}

TEST_F(ConstructPillarSteelCalc, DensifiedZonesCountAtTheDenseSpacing)
{
    // Both zones 500 when the setting names its length itself.
    struct TZoneSettings : kvld::test::TFakeSettings {
        // Only the densified length has a setting object; any other code gets null from this
        // lookup.
        const TCaSteelCalcSettingParam* FindSettingByCode(std::string_view Code) const override
        {
            return Code == "构造柱箍筋加密长度" ? FZone.get() : nullptr;
        }
        std::unique_ptr<TCaSteelCalcSettingParam> FZone = kvld::MakeObject<TCaSteelCalcSettingParam>();
    } zones;
    zones.FZone->SetValue("500");
    TCaSteelCalcSettingParam* const zone = zones.FZone.get();
    // Replaces the settings that the fixture installed. The pointer refers to a local object, so
    // it has to be put back before the test returns.
    const ICaSteelCalcSettingQuery* old = std::exchange(kvld::SteelState().FCalcSettings, &zones);
    std::string zone1;
    std::string zone2;
    FCalc.GetDensifyLengths(zone1, zone2);
    EXPECT_EQ(zone1, "500");
    EXPECT_EQ(zone2, "500");
    // _Ceil((500-50)/100)+_Ceil(500/100)+_Ceil(1850/200)-1
    auto& hoop = AddHoop(100, 200);
    // The middle zone is 2850 - 500 - 500 = 1850, and the terms are 5 + 5 + 10 - 1 = 19.
    EXPECT_EQ(FCalc.CountHoops(hoop), 19);
    // A pillar too low for both zones counts its height at the dense spacing.
    FPillar->FHeight = 800;
    // The two zones need 1000 but the height is 800, so the second shrinks to the remaining 300
    // and no normal zone is left: 5 + 3 - 1 = 7.
    EXPECT_EQ(FCalc.CountHoops(hoop), 7); // _Ceil((500-50)/100)+_Ceil(300/100)-1
    // A text that asks for calculation by the code names no length, so the zone comes back empty
    // and the "500" of the earlier call does not linger.
    zone->SetValue("按规范计算");
    FCalc.GetDensifyLengths(zone1, zone2);
    EXPECT_EQ(zone1, "");
    // Restored before zones goes out of scope, otherwise the global would point to a dead object.
    kvld::SteelState().FCalcSettings = old;
}

TEST(ConstructPillarDensify, ZoneExpressionsBecomeFormulas)
{
    struct TCase {
        const char* Expr;
        const char* Formula;
    };
    // The number of arguments picks the function, so a maximum of three becomes _MAX3 while a
    // minimum of two stays _MIN. Both lle and ll turn into the hoop lap; lle has to be read as a
    // whole name, or its last letter would be left behind in the formula.
    for (const TCase& c : {TCase{"_max(500,cg/6,6*d)", "_MAX3(500,[构件!柱高]/6,6*[单筋!gd])"},
                           TCase{"_min(cg,500)", "_MIN([构件!柱高],500)"}, TCase{"lle+bhc", "[单筋!箍筋搭接]+[构件!保护层]"},
                           TCase{"2*ll", "2*[单筋!箍筋搭接]"}})
        EXPECT_EQ(TCaBaseConstructPillarSteelCalc::TranslateDensifyFormula(c.Expr), c.Formula) << c.Expr;
}
