// The long bars of construct pillars: corner and side bars placed in the
// section, the main-bar formula by the infill-wall practice and the storey,
// the practice bars of every group, and all long bars shared out by the
// placed outline.
#include "BusiModel/SteelCalcKinds/unCaConstructPillarSteelAnalysis.h"

#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBaseConstructPillarSteelCalc.h"
#include "DrawnPillarScene.h"
#include "support/ProgramSeparator.h"



#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test starts with an undrawn 240 x 240 construct pillar in FPillar; tests that need a
// pillar in the drawing set FDrawn as well. The analyser classes are registered after the base
// SetUp and unregistered before the base TearDown, so the registration lives inside the scene's
// lifetime.
class ConstructPillarBars : public kvld::test::DrawnPillarScene {
protected:
    void SetUp() override
    {
        DrawnPillarScene::SetUp();
        RegisterConstructPillarSteelAnalysisClasses();
        FPillar = NewPillar("GZ1", "构造柱", 240, 240);
    }
    void TearDown() override
    {
        UnregisterConstructPillarSteelAnalysisClasses();
        DrawnPillarScene::TearDown();
    }
    // Gives "DX,DY" of one bar, so a placement can be compared as a single text.
    std::string Position(int Index)
    {
        TCaPillarCompLongSteel& bar = Bar(Index);
        return kvld::FloatToStr(bar.GetSteelPosition().GetDX()) + "," + kvld::FloatToStr(bar.GetSteelPosition().GetDY());
    }
};

} // namespace

TEST_F(ConstructPillarBars, CornerBarsStandInsetAtTheCornersWithTheEmbeddedPractice)
{
    // The practice is set before Build, as it decides which extra bars follow the main bars in the
    // list.
    FSettings.FValues["填充墙构造柱做法"] = "上下部均预留埋件";
    ASSERT_TRUE(Build("角筋", TCaPillarCompCornerLongSteel::StaticClassInfo(), "4C12"));
    ASSERT_EQ(Count(), 5) << "four corner bars and the embedded part's dowels";
    // The section's centre is the origin: half the side less half the diameter is 120 - 6 = 114.
    // The order starts at the negative corner and goes up in DY first, then across in DX; the
    // serial numbers 1 to 4 follow it.
    const std::vector<std::string> corners{"-114,-114", "-114,114", "114,114", "114,-114"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Position(i), corners[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Bar(i).GetSteelSerialNo(), "角筋" + std::to_string(i + 1));
        EXPECT_EQ(Bar(i).GetCompSubClass(), "构造柱");
        EXPECT_EQ(Bar(i).GetSteelFormula(), "[构件!柱高]-[单筋!本层露出长度]-[单筋!节点高]+[单筋!弯折长度]");
        EXPECT_EQ(Bar(i).GetSteelPicNum(), "1001");
        EXPECT_EQ(Bar(i).GetSteelJoinType(), "绑扎");
    }
    // The practice bar comes after the four corner bars, so it has index 4. It is one list item
    // whose count of "4" covers the dowels of all four corners.
    auto& embedded = Bar<TCaConstructPillarCompObligateCSteel>(4);
    EXPECT_EQ(embedded.GetSteelRadical(), "4");
    EXPECT_EQ(embedded.GetSteelFormula(), "[单筋!本层露出长度]+[单筋!搭接长度]+[单筋!弯折长度]")
        << "the main-bar filling leaves it alone";

    // Another bar class is not this analyser's.
    FList->Clear();
    // The list was emptied just before, so the count of 0 below shows that a refused call adds
    // nothing.
    TCaConstructPillarCornerSteelAnalysis corner;
    EXPECT_FALSE(corner.CreateCompSteels(Pillar(), "角筋", TCaPillarCompBLongSteel::StaticClassInfo(), FList.get(),
                                         "4C12"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(ConstructPillarBars, SideBarsStandOnBothSidesWithThePlantedPractice)
{
    // The planted practice gives one item per pair of side bars here, each with a count of 4,
    // where the embedded practice of the corner test adds one item with dowels for the four
    // corners.
    FSettings.FValues["填充墙构造柱做法"] = "上下部均采用植筋";
    ASSERT_TRUE(Build("H边一侧中部筋", TCaPillarCompHLongSteel::StaticClassInfo(), "2C12"));
    // "2C12" is the notation of one side: two bars on the left and two on the right make four
    // items, and the two planted items follow at 4 and 5.
    ASSERT_EQ(Count(), 6) << "two bars on each H side and two planted bars";
    // Gap (240 - 4 * 12) / 3 = 64 from the origin corner (-114, -114).
    EXPECT_EQ(Position(0), "-114,-50");
    EXPECT_EQ(Position(1), "-114,14");
    EXPECT_EQ(Position(2), "114,-50");
    EXPECT_EQ(Position(3), "114,14");
    EXPECT_EQ(Bar(0).GetSteelSidePositon(), "左H边");
    EXPECT_EQ(Bar(2).GetSteelSidePositon(), "右H边");
    // Serial numbers start again on the right side, so the fourth item is number 2 and not 4.
    EXPECT_EQ(Bar(3).GetSteelSerialNo(), "2");
    EXPECT_EQ(Bar(0).GetCode(), "H边纵筋");
    EXPECT_EQ(Bar(0).GetSteelFormula(), "[构件!柱高]-[单筋!节点高]-2*[单筋!本层露出长度]");
    EXPECT_EQ(Bar(0).GetSteelPicNum(), "0001");
    EXPECT_EQ(Bar<TCaConstructPillarCompPlantSteel>(4).GetSteelRadical(), "4");
    EXPECT_EQ(Bar<TCaConstructPillarCompPlantSteel>(5).GetSteelRadical(), "4");
}

TEST_F(ConstructPillarBars, AllLongBarsShareTheSideBarsOnTheLowestStorey)
{
    // Unlike the pillar of the side-bar test, this one is drawn on a storey with nothing beneath
    // it. That is why the formula expected below also takes off the foundation thickness.
    FDrawn = Draw("柱", "构造柱", "1", 0, 0, 240, 240);
    GiveSection(240, 240);
    ASSERT_TRUE(Build("全部纵筋", TCaPillarCompAllLongSteel::StaticClassInfo(), "8C12"));
    // One item per bar: four corners, then the other 8 - 4 = 4 shared out as one on each of the
    // four sides. The serial numbers run on from 1 to 8 across the groups.
    ASSERT_EQ(Count(), 8);
    // Floor(960 / 4) = 240 gives one bar each way: two B-side, then two H-side bars.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"角筋 1", "角筋 2", "角筋 3", "角筋 4", "B边纵筋 5", "B边纵筋 6",
                                                 "H边纵筋 7", "H边纵筋 8"}));
    EXPECT_EQ(Bar(4).GetSteelSidePositon(), "上B边");
    EXPECT_EQ(Bar(5).GetSteelSidePositon(), "下B边");
    for (int i = 0; i < Count(); ++i)
        EXPECT_EQ(Bar(i).GetSteelFormula(), "[构件!柱高]-[单筋!节点高]-2*[单筋!本层露出长度]-[基础构件!基础厚度]")
            << i;
}

TEST_F(ConstructPillarBars, TheSteelDataMakesTheBarsOfTheSectionParameters)
{
    RegisterSteelItemClasses();
    std::unique_ptr<TCaBaseCompSteelData> data = GetCompSteelDataFactory().CreateData("柱", "构造柱");
    ASSERT_NE(dynamic_cast<TCaConstructPillarCompSteelData*>(data.get()), nullptr);
    SetParam("角筋", "4C12");
    // The notation counts the bars of one side, so "1C10" ends up as two B-side bars. No
    // infill-wall practice is set in this test, and the list holds main bars only.
    SetParam("B边一侧中部筋", "1C10");
    data->GenerateSteel(FPillar.get());
    std::vector<std::string> codes;
    for (int i = 0; i < data->GetCompSteelList()->GetCount(); ++i)
        codes.push_back(data->GetCompSteelList()->Items(i)->GetCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"角筋", "角筋", "角筋", "角筋", "B边纵筋", "B边纵筋"}));
}

TEST_F(ConstructPillarBars, ADrawnSectionGivesTheBarsPlacedInItWithTheirLengths)
{
    RegisterSteelItemClasses();
    RegisterConstructPillarSteelCalcClasses();
    // This practice reserves bars at the bottom and plants them at the top, so it adds two items
    // behind each main bar.
    FSettings.FValues["填充墙构造柱做法"] = "下部预留钢筋，上部植筋";
    FDrawn = Draw("柱", "构造柱", "1", 0, 0, 240, 240, {{"底标高", "0"}, {"顶标高", "2850"}});
    GiveSection(240, 240);
    DrawSection();
    PlaceBar(4, "C", 14);
    // The last argument switches this bar off. Number 5 therefore appears nowhere in the codes,
    // and number 6 follows number 4.
    PlaceBar(5, "C", 14, false);
    PlaceBar(6, "A", 12);
    TCaBaseCompSteelData* data = dynamic_cast<TCaSteel&>(*FDrawn->GetCaSteel()->GetSteelItem()).GetCompSteelData();
    ASSERT_NE(dynamic_cast<TCaConstructPillarCompSteelData*>(data), nullptr);
    data->GenerateSteel(FDrawn);
    // Each placed bar brings the practice's reserved and planted bars; the
    // bar switched off in the layout gives nothing.
    ASSERT_EQ(Codes(*data->GetCompSteelList()),
              (std::vector<std::string>{"全部纵筋 4", "构造柱预留筋 0", "构造柱植筋 0", "全部纵筋 6", "构造柱预留筋 0",
                                        "构造柱植筋 0"}));
    TCaCompSingleSteelList& list = *data->GetCompSteelList();
    // Each placed bar takes three places in the list, itself and its two practice bars, so the
    // main bars are items 0 and 3.
    auto& first = dynamic_cast<TCaPillarCompAllLongSteel&>(*list.Items(0));
    auto& second = dynamic_cast<TCaPillarCompAllLongSteel&>(*list.Items(3));
    // The serial number counts the bars made, not the places in the layout: place 4 gives serial 1
    // and place 6 gives serial 2.
    EXPECT_EQ(first.GetSteelSerialNo(), "1");
    EXPECT_EQ(second.GetSteelSerialNo(), "2");
    EXPECT_EQ(first.GetSteelLevel() + first.GetSteelDiameter(), "C14");
    EXPECT_EQ(second.GetSteelLevel() + second.GetSteelDiameter(), "A12");
    for (TCaPillarCompAllLongSteel* bar : {&first, &second}) {
        EXPECT_EQ(bar->GetCompSubClass(), "构造柱");
        EXPECT_EQ(bar->GetPositionInSection(), "内侧钢筋");
        EXPECT_TRUE(bar->GetMadeByNotation());
        EXPECT_TRUE(bar->GetGened());
        EXPECT_EQ(bar->GetSteelRadical(), "1");
        EXPECT_EQ(bar->GetSteelJoinType(), "绑扎");
        EXPECT_EQ(bar->GetSteelPicNum(), "0001");
        EXPECT_EQ(bar->GetSteelFormula(), "[构件!柱高]-[单筋!节点高]-2*[单筋!本层露出长度]-[基础构件!基础厚度]");
    }
    // Items 1 and 4 are the reserved bars behind the C14 and the A12 bar, so their diameters show
    // that the size is taken per placed bar and not once for the pillar.
    EXPECT_EQ(list.Items(1)->GetSteelDiameter(), "14") << "the practice bars take the placed bar's size";
    EXPECT_EQ(list.Items(4)->GetSteelDiameter(), "12");

    // The calculator evaluates them: the pillar's height, and the plain bar
    // its two hooks.
    kvld::test::TProgramSeparator separator;
    // The calculator works on the list the data object owns, so the lengths appear in the bars
    // that first and second already refer to.
    TCaCenterConstructPillarSteelCalc calc;
    calc.SetCompSteelList(&list);
    calc.Execute();
    // Top level 2850 less bottom level 0 gives the height; the terms the formula subtracts come to
    // 0 in this scene.
    EXPECT_DOUBLE_EQ(first.GetSteelLength(), 2850);
    // The A12 bar adds 12.5 x 12 = 150 for two hooks of 6.25 diameters each, 3000 in all.
    EXPECT_DOUBLE_EQ(second.GetSteelLength(), 2850 + 12.5 * 12);
}

TEST_F(ConstructPillarBars, TheDefinitionItemTakesTheNotation)
{
    auto items = kvld::MakeObject<TCaSysSteelList>();
    TCaConstructPillarCornerSteelAnalysis corner;
    // A notation without a diameter is refused. The same list is then used for the complete
    // notation.
    EXPECT_FALSE(corner.ApplyToSteelList("角筋", "4C", items.get()));
    ASSERT_TRUE(corner.ApplyToSteelList("角筋", "4C12", items.get()));
    TCaBaseSteel* item = items->FindSteelByCode("角筋");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSteelRadical(), "4");
    EXPECT_EQ(item->GetSteelLevel(), "C");
    EXPECT_EQ(item->GetSteelDiameter(), "12");
    // The definition item has its own formula, with the pillar height multiplied by 1000, whereas
    // the bars made for a component use the height as it stands.
    EXPECT_EQ(item->GetSteelFormula(), "[构件!柱高]*1000-[bhc]");
    const TCaSteelParam* cover = item->GetSteelParamList().FindParamByCode("保护层");
    ASSERT_NE(cover, nullptr);
    // The cover stays an expression that refers to the component; no number is stored in the item.
    EXPECT_EQ(cover->GetParamExpr(), "[构件!保护层厚度]");
}
