// A pillar's steel road end to end, and girder labels handed to the steel of
// every floor instance of a drawn beam.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"

#include "DrawnPillarScene.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class ComponentSteelRoadKinds : public kvld::test::DrawnPillarScene {
protected:
    void SetUp() override
    {
        DrawnPillarScene::SetUp();
        FSeparator.emplace();
        GetDrawSetting().CalcSteel = true;
    }
    void TearDown() override
    {
        FSeparator.reset();
        DrawnPillarScene::TearDown();
    }

    static TCaSteel& SteelOf(TCaComponent& Component)
    {
        return dynamic_cast<TCaSteel&>(*Component.GetCaSteel()->GetSteelItem());
    }
    // "code formula length" of every bar of the component.
    static std::vector<std::string> BarsOf(TCaComponent& Component)
    {
        std::vector<std::string> texts;
        TCaCompSingleSteelList& bars = *SteelOf(Component).GetCompSteelList();
        for (int i = 0; i < bars.GetCount(); ++i)
            texts.push_back(bars.Items(i)->GetCode() + " " + bars.Items(i)->GetSteelFormula() + " "
                            + kvld::FloatToStr(bars.Items(i)->GetSteelLength()));
        return texts;
    }
    // A new in-situ label of the span in the beam's label list.
    static TCaGirderLable& AddSpanLabel(TCaComponent& Beam, const char* SpanNo)
    {
        TCaGirderLableList& list = *Beam.GetGirderLableList();
        auto lable = kvld::MakeObject<TCaGirderLable>();
        lable->SetIsIn_SituLabel(true);
        lable->SetSpanNo(SpanNo);
        lable->SetOwner(&list);
        TCaGirderLable& added = *lable;
        list.Add(lable.release());
        return added;
    }

    std::optional<kvld::test::TProgramSeparator> FSeparator;
};

TEST_F(ComponentSteelRoadKinds, APillarsNotationBecomesCalculatedBars)
{
    SetParam("柱类型", "中柱");
    SetParam("角筋", "4C25");
    // Main bars: 3000 above and below their joint; dowels by their own rule.
    TRule* rule = GetSteelFormulaRuleList().AddRule("纵筋", "测试");
    rule->AddBranch("纵筋类型", "主筋")->SetValue("3000");
    rule->AddBranch("纵筋类型", "插筋")->SetValue("500");
    FPillar->UpdateSteel();

    // The scene's pillar stands on nothing: its dowels take no formula.
    const std::string main = "角筋 3000+3000 6000";
    const std::string dowel = "角部插筋  0";
    EXPECT_EQ(BarsOf(*FPillar), (std::vector<std::string>{main, dowel, main, dowel, main, dowel, main, dowel}));
    EXPECT_TRUE(SteelOf(*FPillar).GetIsCalculated());

    // Without the model's steel the notation changes the bars only.
    GetDrawSetting().CalcSteel = false;
    SetParam("角筋", "6C25");
    FPillar->RebuildSteel();
    TCaCompSingleSteelList& bars = *SteelOf(*FPillar).GetCompSteelList();
    ASSERT_EQ(bars.GetCount(), 12);
    EXPECT_EQ(bars.Items(0)->GetSteelLength(), 0);
    EXPECT_FALSE(SteelOf(*FPillar).GetIsCalculated());
}

TEST_F(ComponentSteelRoadKinds, GirderLabelsReachEveryFloorInstanceOfTheDrawnBeam)
{
    TCaComponent* first = Draw("梁", "框架梁", "1", 0, 0, 6000, 300);
    auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(first->GetBluePrintComponentObj());
    ASSERT_NE(sheetComponent, nullptr);
    sheetComponent->SetFloorCount(2);
    TCaComponent* second = sheetComponent->GetFloorComponent(1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    TCaGirderLable& mine = AddSpanLabel(*first, "1");
    TCaGirderLable& theirs = AddSpanLabel(*second, "1");
    mine.SetLeftBearingSteel("4C25");
    mine.ApplyToBluePrintComponent();
    EXPECT_EQ(theirs.GetLeftBearingSteel(), "4C25");
    EXPECT_EQ(mine.GetLeftBearingSteel(), "4C25");

    // A beam drawn nowhere hands its labels to nobody.
    auto loose = kvld::MakeObject<TCaComponent>();
    loose->SetCompCategory("梁");
    loose->SetCompSubClass("框架梁");
    mine.SetLeftBearingSteel("2C20");
    loose->ApplyGirderLables(first->GetGirderLableList());
    EXPECT_EQ(theirs.GetLeftBearingSteel(), "4C25");
    EXPECT_TRUE(loose->ApplyGirderLable(&mine)) << "a single label goes to its own steel";
}

} // namespace
