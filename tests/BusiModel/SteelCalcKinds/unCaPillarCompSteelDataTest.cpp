#include "BusiModel/SteelCalcKinds/unCaPillarCompSteelData.h"

#include "DrawnPillarScene.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBasePillarSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"
#include "SteelCalcScene.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PillarSteelData = kvld::test::PillarNotationScene;

TEST_F(PillarSteelData, RegisteredForConcreteEndAndHiddenPillars)
{
    for (const char* word : {"砼柱", "端柱", "暗柱"})
        EXPECT_EQ(GetCompSteelDataFactory().FindClass(word), &TCaPillarCompSteelData::StaticClassInfo()) << word;
    // Construct pillars have steel data of their own.
    EXPECT_NE(GetCompSteelDataFactory().FindClass("构造柱"), &TCaPillarCompSteelData::StaticClassInfo());
}

TEST_F(PillarSteelData, NotationsGiveOneNumberPerMainBarAndDowel)
{
    SetParam("柱类型", "中柱");
    SetParam("角筋", "4C25");
    SetParam("B边一侧中部筋", "1C20");
    SetParam("肢数", "2*2");
    SetParam("箍筋", "A10@100/200");
    auto data = kvld::MakeObject<TCaPillarCompSteelData>();
    data->GenerateSteel(FPillar.get());
    EXPECT_EQ(Codes(*data->GetCompSteelList()),
              (std::vector<std::string>{"角筋 1", "角部插筋 1", "角筋 2", "角部插筋 2", "角筋 3", "角部插筋 3",
                                        "角筋 4", "角部插筋 4", "B边纵筋 5", "B边插筋 5", "B边纵筋 6", "B边插筋 6",
                                        "箍筋 1"}));
    // The bars the notations made, by their exact steel type.
    const TCaCompSingleSteelList& bars = *data->GetCompSteelList();
    EXPECT_EQ(bars.CountNotatedSteel("角筋"), 4);
    EXPECT_EQ(bars.CountNotatedSteel("B边一侧中部筋"), 2);
    EXPECT_EQ(bars.CountNotatedSteel("B边一侧"), 0) << "exactly the type";
    auto* corner = dynamic_cast<TCaPillarCompLongSteel*>(bars.Items(0));
    ASSERT_NE(corner, nullptr);
    corner->SetMadeByNotation(false);
    EXPECT_EQ(bars.CountNotatedSteel("角筋"), 3) << "a bar typed in does not count";
}

TEST_F(PillarSteelData, NoBarsForAnotherLayoutKind)
{
    SetParam("角筋", "4C25");
    FPillar->GetParameterizeShape()->SetShapeType(2);
    auto data = kvld::MakeObject<TCaPillarCompSteelData>();
    data->GenerateSteel(FPillar.get());
    EXPECT_EQ(data->GetCompSteelList()->GetCount(), 0);
}

using DrawnPillarSteelData = kvld::test::DrawnPillarScene;

TEST_F(DrawnPillarSteelData, AnchorageZoneHoopsByWhatThePillarStandsOn)
{
    FSettings.FValues["柱/墙柱在基础插筋锚固区内的箍筋数量"] = "3";
    FSettings.FValues["梁(板)上柱/墙柱在插筋锚固区内的箍筋数量"] = "2";
    FSettings.FValues["矩形柱基础锚固区箍筋形式"] = "非复合";
    struct TCase {
        const char* Category;
        const char* SubClass;
        const char* FloorNo;
        std::vector<std::string> Kinds;
    };
    const TCase cases[] = {
        {"基础工程", "独立基础", "1", {"基础插筋锚固区箍筋"}},
        {"基础工程", "砖石条基", "1", {}},
        {"梁", "框架梁", "2", {"梁板插筋锚固区箍筋"}},
    };
    double x = 0;
    for (const TCase& item : cases) {
        // Each case apart from the others on the plan.
        x += 10000;
        Draw(item.Category, item.SubClass, item.FloorNo, x - 500, -500, x + 1000, 1000);
        TCaComponent* pillar = DrawPillar(std::to_string(std::stoi(item.FloorNo) + 1), x, 0, x + 400, 400);
        SetParam("肢数", "4*4");
        // The zones' hoops hold the dowels of vertical bars.
        SetParam("全部纵筋", "4C25");
        auto data = kvld::MakeObject<TCaPillarCompSteelData>();
        data->GenerateSteel(pillar);
        std::vector<std::string> kinds;
        for (int i = 0; i < data->GetCompSteelList()->GetCount(); ++i)
            if (const std::string kind = data->GetCompSteelList()->Items(i)->GetCompSteelType(); kind.ends_with("锚固区箍筋"))
                kinds.push_back(kind);
        EXPECT_EQ(kinds, item.Kinds) << item.SubClass;
    }
}

TEST_F(DrawnPillarSteelData, GeneratingKeepsTheBeamHeightAtThePillarsTop)
{
    TCaComponent* pillar = DrawPillar("2", 0, 0, 400, 400);
    Draw("梁", "框架梁", "2", -1000, 100, 1000, 300, {{"梁高", "0.6", "m"}});
    SheetOf("2")->RecalcShapeIntersections(pillar->GetDrawnShape());
    ASSERT_EQ(pillar->GetTopBeamHeight(), 0);
    auto data = kvld::MakeObject<TCaPillarCompSteelData>();
    data->GenerateSteel(pillar);
    EXPECT_DOUBLE_EQ(pillar->GetTopBeamHeight(), 600);
}

TEST_F(DrawnPillarSteelData, TheBarsPlacedInADrawnSectionGiveMainBarsThenDowelsWithTheirLengths)
{
    RegisterSteelItemClasses();
    RegisterPillarSteelCalcClasses();
    FDrawn = Draw("柱", "砼柱", "2", 0, 0, 500, 500, {{"底标高", "0"}, {"顶标高", "3600"}});
    GiveSection(500, 500);
    DrawSection();
    PlaceBar(3, "C", 25);
    PlaceBar(7, "C", 20, false);
    PlaceBar(9, "B", 16);
    TCaBaseCompSteelData* data = dynamic_cast<TCaSteel&>(*FDrawn->GetCaSteel()->GetSteelItem()).GetCompSteelData();
    ASSERT_NE(dynamic_cast<TCaPillarCompSteelData*>(data), nullptr);
    data->GenerateSteel(FDrawn);
    TCaCompSingleSteelList& list = *data->GetCompSteelList();
    // The bar switched off in the layout gives nothing; the numbers are the shapes'.
    ASSERT_EQ(Codes(list), (std::vector<std::string>{"全部纵筋 3", "全部纵筋 9", "插筋 3", "插筋 9"}));
    for (int i = 0; i < list.GetCount(); ++i) {
        auto& bar = dynamic_cast<TCaPillarCompAllLongSteel&>(*list.Items(i));
        const bool first = i % 2 == 0;
        EXPECT_EQ(bar.GetMadeByNotation(), i < 2) << i;
        EXPECT_EQ(bar.GetSteelSerialNo(), first ? "1" : "2") << i;
        EXPECT_EQ(bar.GetSteelLevel() + bar.GetSteelDiameter(), first ? "C25" : "B16") << i;
        EXPECT_EQ(bar.GetSteelRadical(), "1");
        EXPECT_EQ(bar.GetSteelJoinType(), "绑扎");
        EXPECT_EQ(bar.GetPositionInSection(), "内侧钢筋");
    }

    // The calculator gives the main bars their length by the rules; the
    // dowels stay without one, as nothing stands below.
    kvld::test::TProgramSeparator separator;
    kvld::test::TRuleCalc<kvld::TPillarFloorSteelCalc> calc;
    calc.FRules = {{"主筋|主筋上", "[构件!柱高]-500"}, {"主筋|主筋下", "500"}, {"插筋|", "800"}};
    calc.SetCompSteelList(&list);
    calc.Execute();
    EXPECT_DOUBLE_EQ(list.Items(0)->GetSteelLength(), 3600);
    EXPECT_DOUBLE_EQ(list.Items(1)->GetSteelLength(), 3600);
    EXPECT_DOUBLE_EQ(list.Items(2)->GetSteelLength(), 0);

    // A drawn section without placed bars makes no long bars.
    FDrawn = Draw("柱", "砼柱", "3", 2000, 0, 2500, 500);
    GiveSection(500, 500);
    DrawSection();
    auto empty = kvld::MakeObject<TCaPillarCompSteelData>();
    empty->GenerateSteel(FDrawn);
    EXPECT_EQ(empty->GetCompSteelList()->GetCount(), 0);
}

} // namespace
