#include "BusiModel/SteelCalcKinds/unCaPillarCompSteelData.h"

#include "PillarNotationScene.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PillarSteelData = kvld::test::PillarNotationScene;

std::vector<std::string> CodesOf(TCaCompSingleSteelList& List)
{
    std::vector<std::string> texts;
    for (int i = 0; i < List.GetCount(); ++i)
        texts.push_back(List.Items(i)->GetCode() + " " + std::to_string(List.Items(i)->GetSteelIndex()));
    return texts;
}

TEST_F(PillarSteelData, RegisteredForConcreteEndAndHiddenPillars)
{
    for (const char* word : {"砼柱", "端柱", "暗柱"})
        EXPECT_EQ(GetCompSteelDataFactory().FindClass(word), &TCaPillarCompSteelData::StaticClassInfo()) << word;
    EXPECT_EQ(GetCompSteelDataFactory().FindClass("构造柱"), nullptr);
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
    EXPECT_EQ(CodesOf(*data->GetCompSteelList()),
              (std::vector<std::string>{"角筋 1", "角部插筋 1", "角筋 2", "角部插筋 2", "角筋 3", "角部插筋 3",
                                        "角筋 4", "角部插筋 4", "B边纵筋 5", "B边插筋 5", "B边纵筋 6", "B边插筋 6",
                                        "箍筋 1"}));
}

TEST_F(PillarSteelData, NoBarsForAnotherLayoutKind)
{
    SetParam("角筋", "4C25");
    FPillar->GetParameterizeShape()->SetShapeType(2);
    auto data = kvld::MakeObject<TCaPillarCompSteelData>();
    data->GenerateSteel(FPillar.get());
    EXPECT_EQ(data->GetCompSteelList()->GetCount(), 0);
}

} // namespace
