// The raft negative bar: its kind, the variables of its own fields, its lap
// length by joint kind and lap parameter, and the support components it names.
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/SteelCalcKinds/kvldRaftBoardSteelClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::unique_ptr<TCaRaftBoardCompBearingSteel> Bar(TObject* Owner, const char* Join = "绑扎")
{
    auto bar = kvld::MakeObject<TCaRaftBoardCompBearingSteel>();
    bar->SetOwner(Owner);
    bar->SetSteelDiameter("12");
    bar->SetSteelJoinType(Join);
    return bar;
}

void AddParam(TCaComponent& Component, std::string_view Code, std::string_view Expr)
{
    kvld::TUndoSuspendScope suspended;
    Component.GetParamList()->AddParam(Code, Code, etEditBox, pitInput, ptText, "", false, Expr);
}

} // namespace

TEST(RaftBoardCompBearingSteel, IsTheRaftNegativeBarOfItsFactory)
{
    RegisterRaftBoardSteelClasses();
    EXPECT_EQ(TCaRaftBoardCompSteelFactory::GetInstance().FindClass("负筋"),
              &TCaRaftBoardCompBearingSteel::StaticClassInfo());
    auto bar = kvld::MakeObject<TCaRaftBoardCompBearingSteel>();
    EXPECT_EQ(bar->GetCompCategory(), "基础工程");
    EXPECT_EQ(bar->GetCompSubClass(), "筏板负筋");
    EXPECT_EQ(bar->GetCode(), "负筋");
    EXPECT_EQ(bar->GetCompSteelType(), "负筋");
    EXPECT_EQ(bar->GetSteelPicNum(), "1001");
}

TEST(RaftBoardCompBearingSteel, AnswersItsOwnFieldsAndPassesOtherNames)
{
    auto bar = kvld::MakeObject<TCaRaftBoardCompBearingSteel>();
    bar->SetSupportWidth(500);
    bar->SetCover(40);
    bar->SetOverlapLength(212.5);
    bar->SetSteelDiameter("12");
    double value = 0;
    std::string unit;
    ASSERT_TRUE(bar->GetVariableValue("支座宽", value, unit));
    EXPECT_EQ(value, 500);
    ASSERT_TRUE(bar->GetVariableValue("保护层", value, unit));
    EXPECT_EQ(value, 40);
    std::string text;
    ASSERT_TRUE(bar->GetVariableValueText("重叠部位", text));
    EXPECT_EQ(text, "212.5");
    EXPECT_EQ(bar->GetVariableText("支座宽", 3), "500");
    ASSERT_TRUE(bar->GetVariableValue("d", value, unit));
    EXPECT_EQ(value, 12);
}

TEST(RaftBoardCompBearingSteel, LapLengthsByJointKindAndLapParameter)
{
    auto owner = kvld::MakeObject<TCaBoardSteelComponent>();
    AddParam(*owner, "钢筋搭接", "35");
    AddParam(*owner, "钢筋搭接2", "600");
    AddParam(*owner, "钢筋锚固", "20");
    EXPECT_EQ(Bar(owner.get(), "单面焊")->GetJointLapLength({}), 120);
    EXPECT_EQ(Bar(owner.get(), "双面焊")->GetJointLapLength({}), 60);
    auto tied = Bar(owner.get());
    EXPECT_EQ(tied->GetJointLapLength({}), 300); // no lap parameter named
    tied->SetLapParamName("钢筋搭接");
    EXPECT_EQ(tied->GetJointLapLength({}), 420);
    tied->SetLapParamName("钢筋搭接2");
    EXPECT_EQ(tied->GetJointLapLength({}), 600);
    tied->SetLapParamName("钢筋锚固"); // 20 d = 240, raised to the least lap
    EXPECT_EQ(tied->GetJointLapLength({}), 300);
    tied->SetLapParamName("没有的参数");
    EXPECT_EQ(tied->GetJointLapLength({}), 300);
}

TEST(RaftBoardCompBearingSteel, CollectsTheNamedSupportsThatHaveAWidth)
{
    auto owner = kvld::MakeObject<TCaBoardSteelComponent>();
    const std::string path = owner->GetIDPath();
    std::vector<TBoardRelaCompRecord> records(3);
    records[0].FNumber = "1";
    records[0].FWidth = 300;
    records[0].FComponentPath = path;
    records[1].FNumber = "2";
    records[1].FComponentPath = path;
    records[2].FNumber = "3";
    records[2].FWidth = 300;
    records[2].FComponentPath = path;
    owner->SetRelaCompInfo(records);
    auto bar = Bar(owner.get());
    bar->SetLeftSupportNo("1");
    bar->SetRightSupportNo("2");
    std::vector<TCaComponent*> list;
    bar->CollectSupportComponents(list);
    EXPECT_EQ(list, std::vector<TCaComponent*>{owner.get()});
    bar->SetRightSupportNo("3");
    bar->CollectSupportComponents(list);
    EXPECT_EQ(list.size(), 2U);

    auto unowned = kvld::MakeObject<TCaRaftBoardCompBearingSteel>();
    unowned->SetLeftSupportNo("1");
    unowned->CollectSupportComponents(list);
    EXPECT_TRUE(list.empty());
}
