// The calculator of an opening's reinforcing hidden beam: long bars anchored
// beyond both sides with their pictures by the wall left beside the opening,
// and hoops counted over the opening width or by the notation.
#include "BusiModel/SteelCalcKinds/unCaBaseWallHoleSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/SectionSteelParams.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldWallHoleSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteel.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TTestOpening : public TCaComponent {
public:
    bool IsSeismic() override { return false; }
};

// A long bar whose anchorage the test sets.
class TAnchoredLongBar : public TCaWallHoleCompLongSteel {
public:
    double GetAnchorLength(std::string_view, bool) override { return 700; }
};

// The opening's width and the wall beside it come from the test.
class TTestCalc : public TCaBaseWallHoleSteelCalc {
public:
    double FWidth = 900;
    double FLeft = 2147483647;
    double FRight = 2147483647;

protected:
    double GetHoleWidth(TCaComponent&) override { return FWidth; }
    void GetWallBeside(TCaComponent&, double, double& Left, double& Right) override
    {
        Left = FLeft;
        Right = FRight;
    }
};

class WallHoleSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelItemClasses();
        RegisterWallHoleSteelClasses();
        FOpening->SetCompCategory("门窗洞口");
        FOpening->SetCompSubClass("洞");
    }
    void TearDown() override
    {
        UnregisterWallHoleSteelClasses();
        TSteelCalcScene::TearDown();
    }
    TCaCompSingleSteelList* List()
    {
        return dynamic_cast<TCaSteel&>(*FOpening->GetCaSteel()->GetSteelItem()).GetCompSteelList();
    }
    template <class T> T& AddBar(const char* Level)
    {
        auto bar = kvld::MakeObject<T>();
        bar->SetSteelLevel(Level);
        bar->SetSteelDiameter("10");
        bar->SetOwner(List());
        List()->Add(bar.get());
        return *bar.release();
    }
    void Run()
    {
        FCalc.SetCompSteelList(List());
        FCalc.Execute();
    }

    std::unique_ptr<TTestOpening> FOpening = kvld::MakeObject<TTestOpening>();
    TTestCalc FCalc;
};

} // namespace

TEST_F(WallHoleSteelCalc, TheOperationRunsTheOneCalculator)
{
    std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("门窗洞口", "洞");
    ASSERT_NE(oper, nullptr);
    EXPECT_STREQ(oper->ClassName(), "TCaWallHoleSteelOper");
    EXPECT_NE(TCaWallHoleSteelCalcFactory::Instance().CreateByName("TCaBaseWallHoleSteelCalc"), nullptr);
}

TEST_F(WallHoleSteelCalc, LongBarsAnchorBeyondBothSidesAndPictureTheShortWall)
{
    const struct {
        const char* FGrade;
        double FLeft;
        double FRight;
        const char* FPicture;
    } cases[] = {
        {"B", 2147483647, 2147483647, "0001"},
        {"A", 2147483647, 2147483647, "0201"},
        {"B", 300, 5000, "1001"},
        {"B", 5000, 300, "1001"},
        {"B", 300, 300, "2001"},
        {"A", 300, 5000, "1201"},
        {"A", 300, 300, "2201"},
    };
    for (const auto& c : cases) {
        List()->Clear();
        auto& bar = AddBar<TAnchoredLongBar>(c.FGrade);
        FCalc.FLeft = c.FLeft;
        FCalc.FRight = c.FRight;
        Run();
        EXPECT_EQ(bar.GetSteelPicNum(), c.FPicture) << c.FGrade << " " << c.FLeft << " " << c.FRight;
        // Non-seismic: la in place of laE; a plain bar gets two hooks.
        EXPECT_EQ(bar.GetSteelFormula(), std::string("[单筋!la]+[构件!洞口宽度]+[单筋!la]")
                                             + (*c.FGrade == 'A' ? "+12.5*[单筋!d]" : ""));
    }
}

TEST_F(WallHoleSteelCalc, HoopsSpreadOverTheOpeningOrByCount)
{
    kvld::test::SetSectionSteelParams(*FOpening, {{"加强暗梁箍筋", "A10@100(2)"}});
    auto& hoop = AddBar<TCaWallHoleCompHoopSteel>("A");
    hoop.SetSteelMin(100);
    FCalc.FWidth = 1000;
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "10") << "Ceil(900 / 100) + 1";
    EXPECT_FALSE(hoop.GetSteelFormula().empty()) << "the beam hoop formula";

    FCalc.FWidth = 1001;
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "11");

    kvld::test::SetSectionSteelParams(*FOpening, {{"加强暗梁箍筋", "4A10(2)"}});
    Run();
    EXPECT_EQ(hoop.GetSteelRadical(), "4") << "the count before the grade";
}
