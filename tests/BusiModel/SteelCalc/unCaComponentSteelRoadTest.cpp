// A beam's steel road end to end: the notations of its girder labels become
// bars and the bars are calculated when the component updates its steel, as
// the drawing settings ask; the component list refreshes the steel of all
// its components once until the next change.
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"

#include "BeamPartCond.h"
#include "GirderNotationScene.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class ComponentSteelRoad : public kvld::test::GirderNotationScene {
protected:
    void SetUp() override
    {
        GirderNotationScene::SetUp();
        FSeparator.emplace();
        RegisterSteelCalcClasses();
        GetCondFactory().Register(kvld::test::TBeamPartCond::StaticClassInfo(), "梁筋");
        // Every beam bar: a left end of 15 d and a middle of 6000.
        TRule* rule = GetSteelFormulaRuleList().AddRule("梁筋", "测试");
        rule->AddBranch("部位", "左部长")->SetValue("15*[单筋!d]");
        rule->AddBranch("部位", "中部长")->SetValue("6000");
        SetSpans({6000});
        Collective(1).SetTopSteel("2C25");
        CalcSteel(true);
    }
    void TearDown() override
    {
        FList.reset();
        FSeparator.reset();
        GetCondFactory().Unregister("梁筋");
        GirderNotationScene::TearDown();
    }

    static void CalcSteel(bool Value) { GetDrawSetting().CalcSteel = Value; }
    TCaSteel& SteelOf(TCaComponent& Beam) { return dynamic_cast<TCaSteel&>(*Beam.GetCaSteel()->GetSteelItem()); }
    // The steel lengths of the beam's bars, in list order.
    std::vector<double> Lengths(TCaComponent& Beam)
    {
        std::vector<double> lengths;
        TCaCompSingleSteelList& list = *SteelOf(Beam).GetCompSteelList();
        for (int i = 0; i < list.GetCount(); ++i)
            lengths.push_back(list.Items(i)->GetSteelLength());
        return lengths;
    }
    // The scene's beam moved into a component list of the test.
    TCaComponent& BeamInList()
    {
        FList = kvld::MakeObject<TCaComponentList>();
        TCaComponent* beam = FGirder.release();
        FList->Add(beam);
        return *beam;
    }
    // A bar typed in by the user, which no refresh may lose.
    TCaBaseCompSteel& AddUserBar(TCaComponent& Beam)
    {
        TCaBaseCompSteel& bar = AddBarTo<TCaGirderCompTopSteel>(Beam, "1", "1");
        bar.SetSteelOwner(soUser);
        bar.SetSteelLength(123);
        return bar;
    }

    // The evaluator of the scene's context reads scoped references.
    std::optional<kvld::test::TProgramSeparator> FSeparator;
    std::unique_ptr<TCaComponentList> FList;
};

TEST_F(ComponentSteelRoad, UpdatingTheSteelTurnsTheNotationIntoCalculatedBars)
{
    ASSERT_TRUE(kvld::CalcSteelWithModel()) << "the program's start-up hands the drawing setting down";
    FGirder->UpdateSteel();
    // The calculation names each bar after its span.
    EXPECT_EQ(Bars(), (std::vector<std::string>{"第1跨.面筋 C25 1-1", "第1跨.面筋 C25 1-1"}));
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{6375, 6375}));
    EXPECT_TRUE(SteelOf(*FGirder).GetIsCalculated());

    // Calculated steel is left alone until something changes.
    SteelOf(*FGirder).GetCompSteelList()->Items(0)->SetSteelLength(1);
    FGirder->UpdateSteel();
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{1, 6375}));

    // A rebuild makes the bars of the new notation and calculates them again.
    Collective(0).SetTopSteel("3C25");
    FGirder->RebuildSteel();
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{6375, 6375, 6375}));
    FGirder->GetGirderLableList()->GetLable(0)->SetTopSteel("2C25");
    FGirder->RebuildSteelAlt();
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{6375, 6375}));
}

TEST_F(ComponentSteelRoad, WithoutTheModelsSteelTheBarsAreMadeButNotCalculated)
{
    CalcSteel(false);
    FGirder->UpdateSteel();
    EXPECT_EQ(Bars().size(), 2U);
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{0, 0}));
    EXPECT_EQ(FGirder->RecalcSteel(), 0);
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{0, 0}));

    // Switched on, the recalculation resets the label positions and calculates.
    CalcSteel(true);
    FGirder->SetLabelPositionFlags(0, true);
    EXPECT_EQ(FGirder->RecalcSteel(), 0);
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{6375, 6375}));
    EXPECT_FALSE(FGirder->HasTopLapZone());
    EXPECT_FALSE(FGirder->HasBottomLapZone());
}

TEST_F(ComponentSteelRoad, AChangeLeavesTheBarsToBeCalculatedAgain)
{
    FGirder->UpdateSteel();
    SteelOf(*FGirder).GetCompSteelList()->Items(0)->SetSteelLength(1);
    EXPECT_EQ(FGirder->RecalcSteel(), 0);
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{1, 6375})) << "still calculated";

    // The change reaches the steel data too, whose bars then count as stale.
    ForwardChangeNotify(&SteelOf(*FGirder), FGirder.get(), cdDownward, nullptr, 6);
    EXPECT_EQ(FGirder->RecalcSteel(), 0);
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{6375, 6375}));
}

TEST_F(ComponentSteelRoad, LeavingTheSummaryMakesTheBarsAgain)
{
    FGirder->UpdateSteel();
    TCaBaseCompSteel& typed = AddUserBar(*FGirder);
    FGirder->DropFromSummary(false);
    EXPECT_EQ(Lengths(*FGirder), (std::vector<double>{123, 0, 0})) << "the typed bar first, then the notation's";
    EXPECT_EQ(SteelOf(*FGirder).GetCompSteelList()->Items(0), &typed);
    EXPECT_FALSE(SteelOf(*FGirder).GetIsCalculated());
}

TEST_F(ComponentSteelRoad, LabelPositionFlagsBySetKind)
{
    struct TCase {
        int Kind;
        bool First, Second;
    };
    for (const TCase& c : {TCase{0, true, true}, TCase{1, false, true}, TCase{2, true, false}, TCase{3, false, false}}) {
        FGirder->SetLabelPositionFlags(0, false);
        FGirder->SetLabelPositionFlags(c.Kind, true);
        EXPECT_EQ(FGirder->GetLabelPositionFlag1(), c.First) << c.Kind;
        EXPECT_EQ(FGirder->GetLabelPositionFlag2(), c.Second) << c.Kind;
    }
}

TEST_F(ComponentSteelRoad, TheListRefreshesOnceUntilTheNextChange)
{
    TCaComponent& beam = BeamInList();
    EXPECT_FALSE(FList->GetSteelRefreshed());
    EXPECT_EQ(FList->RefreshSteel(), 0);
    EXPECT_TRUE(FList->GetSteelRefreshed());
    EXPECT_EQ(Lengths(beam), (std::vector<double>{6375, 6375}));

    // Refreshed: the list leaves the steel alone, even when it is stale.
    SteelOf(beam).SetIsCalculated(false);
    SteelOf(beam).GetCompSteelList()->Items(0)->SetSteelLength(1);
    FList->RefreshSteel();
    EXPECT_EQ(Lengths(beam), (std::vector<double>{1, 6375}));

    // A change message makes the list refresh again.
    SendChangeNotify(FList.get(), cdDownward, 6);
    EXPECT_FALSE(FList->GetSteelRefreshed());
    FList->RefreshSteel();
    EXPECT_TRUE(FList->GetSteelRefreshed());
    EXPECT_EQ(Lengths(beam), (std::vector<double>{6375, 6375}));
}

TEST_F(ComponentSteelRoad, WithoutTheModelsSteelTheListClearsTheCalculatedBars)
{
    TCaComponent& beam = BeamInList();
    FList->RefreshSteel();
    TCaBaseCompSteel& typed = AddUserBar(beam);
    CalcSteel(false);
    EXPECT_EQ(FList->RefreshSteel(), 0);
    ASSERT_EQ(SteelOf(beam).GetCompSteelList()->GetCount(), 1);
    EXPECT_EQ(SteelOf(beam).GetCompSteelList()->Items(0), &typed) << "bars typed in by the user stay";
    EXPECT_TRUE(FList->GetSteelRefreshed()) << "the flag follows changes, not the switch";
}

TEST_F(ComponentSteelRoad, BeamSteelOfTheBeamKindsIsRecalculated)
{
    TCaComponent& beam = BeamInList();
    auto pillar = kvld::MakeObject<TCaComponent>();
    pillar->SetCompCategory("柱");
    pillar->SetCompSubClass("砼柱");
    TCaComponent& added = *pillar;
    FList->Add(pillar.release());
    CalcSteel(false);
    beam.UpdateSteel();
    CalcSteel(true);

    FList->RefreshBeamSteel();
    EXPECT_EQ(Lengths(beam), (std::vector<double>{6375, 6375}));
    EXPECT_FALSE(SteelOf(added).GetIsCalculated()) << "a pillar is no beam";

    // Once refreshed, the beams are left alone.
    FList->RefreshSteel();
    SteelOf(beam).SetIsCalculated(false);
    SteelOf(beam).GetCompSteelList()->Items(0)->SetSteelLength(1);
    FList->RefreshBeamSteel();
    EXPECT_EQ(Lengths(beam), (std::vector<double>{1, 6375}));
}

} // namespace
