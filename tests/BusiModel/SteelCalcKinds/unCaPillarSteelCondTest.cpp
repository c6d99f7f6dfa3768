#include "BusiModel/SteelCalcKinds/unCaPillarSteelCond.h"

#include "BusiModel/Steel/BarProjectScene.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/SteelCalc/CondPairs.h"
#include "Library/Rules/unCondSet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using TPairs = kvld::test::TCondPairs;
using kvld::test::PairsOf;
using TAnswers = std::map<std::pair<std::string, std::string>, std::string>;

// Conditions over status answers the test gives by (part, question).
class TScriptedCond : public TCaPillarSteelCond {
public:
    TAnswers FAnswers;

protected:
    std::string GetStatus(TCaBaseCompSteel&, std::string_view Question, std::string_view Part) override
    {
        const auto found = FAnswers.find({std::string(Part), std::string(Question)});
        return found == FAnswers.end() ? std::string() : found->second;
    }
};

TPairs Fill(const TAnswers& Answers, std::string_view Part, std::string_view Kind)
{
    TScriptedCond cond;
    cond.FAnswers = Answers;
    auto bar = kvld::MakeObject<TCaPillarCompLongSteel>();
    cond.SetContext(Part, Kind);
    TCondSet conditions;
    cond.FillConditions(*bar, conditions);
    return PairsOf(conditions);
}

// Answers of the main bar's part.
TAnswers Main(std::initializer_list<std::pair<const char*, const char*>> Pairs, const char* Part = "主筋")
{
    TAnswers answers;
    for (const auto& [question, answer] : Pairs)
        answers[{Part, question}] = answer;
    return answers;
}

} // namespace

TEST(PillarSteelCond, TheUpperEndBelowTheTopFloorFollowsTheSectionAndTheBarsAbove)
{
    // The same section as above: the star, the bar above, its diameter, the lap.
    EXPECT_EQ(Fill(Main({{"柱位置", "非顶层"},
                         {"截面差值", "△/hb≤1/6"},
                         {"是否带星号", "否"},
                         {"是否有关联钢筋", "有"},
                         {"是否变径", "不小于上层"},
                         {"搭接形式", "绑扎"}}),
                   "主筋", "主筋上"),
              (TPairs{{"纵筋类型", "主筋"},
                      {"主筋分类", "主筋上"},
                      {"柱位置", "非顶层"},
                      {"截面差值", "△/hb≤1/6"},
                      {"是否带星号", "否"},
                      {"是否有关联钢筋", "有"},
                      {"是否变径", "不小于上层"},
                      {"搭接形式", "绑扎"}}));
    // A starred bar asks for the frame-pillar node, which sends it on to the sub-class.
    EXPECT_EQ(Fill(Main({{"柱位置", "非顶层"},
                         {"截面差值", "△/hb≤1/6"},
                         {"是否带星号", "是"},
                         {"应用框架柱节点", "否"},
                         {"构件小类", "暗柱"}}),
                   "主筋", "主筋上"),
              (TPairs{{"纵筋类型", "主筋"},
                      {"主筋分类", "主筋上"},
                      {"柱位置", "非顶层"},
                      {"截面差值", "△/hb≤1/6"},
                      {"是否带星号", "是"},
                      {"应用框架柱节点", "否"},
                      {"构件小类", "暗柱"}}));
    // A larger section is recorded as a section change and asks what meets it.
    EXPECT_EQ(Fill(Main({{"柱位置", "非顶层"},
                         {"截面差值", "比上层大"},
                         {"构件小类", "砼柱"},
                         {"变截面处与上层柱间相交构件", "无"}}),
                   "主筋", "主筋上"),
              (TPairs{{"纵筋类型", "主筋"},
                      {"主筋分类", "主筋上"},
                      {"柱位置", "非顶层"},
                      {"截面差值", "变截面"},
                      {"构件小类", "砼柱"},
                      {"变截面处与上层柱间相交构件", "无"}}));
}

TEST(PillarSteelCond, TheUpperEndOnTheTopFloorFollowsTheNodeAndTheBarsSide)
{
    // The joint's height is asked last, once the node's questions are in.
    EXPECT_EQ(Fill(Main({{"柱位置", "顶层"},
                         {"上层是否存在梁/板", "是"},
                         {"应用框架柱节点", "是"},
                         {"钢筋位置", "外侧钢筋"},
                         {"关联构件", "梁"},
                         {"是否边角柱", "否"},
                         {"高低位", "高位"}}),
                   "主筋", "主筋上"),
              (TPairs{{"纵筋类型", "主筋"},
                      {"主筋分类", "主筋上"},
                      {"柱位置", "顶层"},
                      {"上层是否存在梁/板", "是"},
                      {"应用框架柱节点", "是"},
                      {"钢筋位置", "外侧钢筋"},
                      {"关联构件", "梁"},
                      {"是否边角柱", "否"},
                      {"高低位", "高位"}}));
    EXPECT_EQ(Fill(Main({{"柱位置", "顶层"},
                         {"上层是否存在梁/板", "否"},
                         {"构件小类", "端柱"},
                         {"应用框架柱节点", "是"},
                         {"钢筋位置", "内侧钢筋"},
                         {"是否边角柱", "是"},
                         {"高低位", "低位"}}),
                   "主筋", "主筋上"),
              (TPairs{{"纵筋类型", "主筋"},
                      {"主筋分类", "主筋上"},
                      {"柱位置", "顶层"},
                      {"上层是否存在梁/板", "否"},
                      {"构件小类", "端柱"},
                      {"应用框架柱节点", "是"},
                      {"钢筋位置", "内侧钢筋"},
                      {"是否边角柱", "是"},
                      {"高低位", "低位"}}));
}

TEST(PillarSteelCond, TheLowerEndIsAskedAsADowel)
{
    TAnswers answers = Main({{"和柱相交构件", "柱"},
                             {"截面差值", "△/hb≤1/6"},
                             {"是否有关联钢筋", "有"},
                             {"下层钢筋是否带星号", "否"},
                             {"是否变径", "比下层大"},
                             {"搭接形式", "非绑扎"}},
                            "插筋");
    answers[{"主筋", "柱位置"}] = "顶层";
    EXPECT_EQ(Fill(answers, "主筋", "主筋下"), (TPairs{{"纵筋类型", "主筋"},
                                                      {"主筋分类", "主筋下"},
                                                      {"和柱相交构件", "柱"},
                                                      {"截面差值", "△/hb≤1/6"},
                                                      {"是否有关联钢筋", "有"},
                                                      {"下层钢筋是否带星号", "否"},
                                                      {"是否变径", "比下层大"},
                                                      {"搭接形式", "非绑扎"}}));
}

TEST(PillarSteelCond, DowelsOnTheBottomFloorAskOnlyPositionSubClassAndJointHeight)
{
    EXPECT_EQ(Fill(Main({{"柱位置", "底层"}, {"构件小类", "砼柱"}, {"和柱相交构件", "柱"}, {"高低位", "高位"}}, "插筋"),
                   "插筋", ""),
              (TPairs{{"纵筋类型", "插筋"}, {"柱位置", "底层"}, {"构件小类", "砼柱"}, {"高低位", "高位"}}));
}

// The walk ends with the joint's height, which a dowel anchored in what is
// below takes from the stagger of its storey's joints.
TEST(PillarSteelCond, DowelsAboveTheBottomFloorFollowThePillarBelow)
{
    EXPECT_EQ(Fill(Main({{"柱位置", "非底层"},
                         {"构件小类", "砼柱"},
                         {"和柱相交构件", "柱"},
                         {"截面差值", "比下层小"},
                         {"变截面处与下层柱间相交构件", "梁"},
                         {"高低位", "高位"}},
                        "插筋"),
                   "插筋", ""),
              (TPairs{{"纵筋类型", "插筋"},
                      {"柱位置", "非底层"},
                      {"构件小类", "砼柱"},
                      {"和柱相交构件", "柱"},
                      {"截面差值", "变截面"},
                      {"变截面处与下层柱间相交构件", "梁"},
                      {"高低位", "高位"}}));
    EXPECT_EQ(Fill(Main({{"柱位置", "非底层"},
                         {"构件小类", "砼柱"},
                         {"和柱相交构件", "柱"},
                         {"截面差值", "△/hb≤1/6"},
                         {"是否有关联钢筋", "有"},
                         {"下层钢筋是否带星号", "是"},
                         {"搭接形式", "绑扎"},
                         {"高低位", "低位"}},
                        "插筋"),
                   "插筋", ""),
              (TPairs{{"纵筋类型", "插筋"},
                      {"柱位置", "非底层"},
                      {"构件小类", "砼柱"},
                      {"和柱相交构件", "柱"},
                      {"截面差值", "△/hb≤1/6"},
                      {"是否有关联钢筋", "有"},
                      {"下层钢筋是否带星号", "是"},
                      {"搭接形式", "绑扎"},
                      {"高低位", "低位"}}));
}

TEST(PillarSteelCond, AFollowUpAlreadyInTheListIsNotAddedAgain)
{
    // Every answer "柱" calls for the section difference; once is enough, so
    // the walk ends.
    TAnswers answers = Main({{"和柱相交构件", "柱"}, {"截面差值", "柱"}}, "插筋");
    EXPECT_EQ(Fill(answers, "主筋", "主筋下"),
              (TPairs{{"纵筋类型", "主筋"}, {"主筋分类", "主筋下"}, {"和柱相交构件", "柱"}, {"截面差值", "柱"}}));
}

TEST(PillarSteelCond, OtherPartsKindsAndPositionsRecordOnlyTheBarType)
{
    const TAnswers answers = Main({{"柱位置", "中间层"}});
    EXPECT_EQ(Fill(answers, "主筋", "主筋上"), (TPairs{{"纵筋类型", "主筋"}}));
    EXPECT_EQ(Fill(Main({{"柱位置", "顶层"}}), "主筋", "主筋中"), (TPairs{{"纵筋类型", "主筋"}}));
    EXPECT_EQ(Fill(Main({{"柱位置", "底层"}}, "箍筋"), "箍筋", ""), (TPairs{{"纵筋类型", "箍筋"}}));
}

TEST(PillarSteelCond, RegisteredForLongBarsAndHoopsAndAskingThePillarStatus)
{
    RegisterPillarSteelCondClasses();
    RegisterPillarSteelCondClasses();
    TCaBaseSteelCond* cond = GetCondFactory().GetCond("纵筋");
    ASSERT_NE(dynamic_cast<TCaPillarSteelCond*>(cond), nullptr);
    ASSERT_NE(dynamic_cast<TCaHoopSteelCond*>(GetCondFactory().GetCond("箍筋")), nullptr);

    // A bar of no pillar has no position.
    auto bar = kvld::MakeObject<TCaPillarCompLongSteel>();
    cond->SetContext("主筋", "主筋上");
    TCondSet conditions;
    cond->FillConditions(*bar, conditions);
    EXPECT_EQ(PairsOf(conditions), (TPairs{{"纵筋类型", "主筋"}}));
    TCondSet none;
    GetCondFactory().GetCond("箍筋")->FillConditions(*bar, none);
    EXPECT_EQ(none.Count(), 0);

    UnregisterPillarSteelCondClasses();
    EXPECT_EQ(GetCondFactory().FindClass("纵筋"), nullptr);
    EXPECT_EQ(GetCondFactory().FindClass("箍筋"), nullptr);
}

namespace {

class PillarSteelCondScene : public kvld::test::TBarProjectScene {
protected:
    TPairs Fill(TCaBaseCompSteel& Bar)
    {
        TCaPillarSteelCond cond;
        cond.SetPart("主筋", "主筋上");
        TCondSet conditions;
        cond.FillConditions(Bar, conditions);
        return PairsOf(conditions);
    }
};

} // namespace

TEST_F(PillarSteelCondScene, ThePillarStatusOfAStackOfPillarsLeadsTheWalk)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    auto& top = AddBar<TCaPillarCompLongSteel>(pillar, "20");
    EXPECT_EQ(Fill(top), (TPairs{{"纵筋类型", "主筋"},
                                 {"主筋分类", "主筋上"},
                                 {"柱位置", "顶层"},
                                 {"上层是否存在梁/板", "否"},
                                 {"构件小类", "砼柱"},
                                 {"高低位", "高位"}}));

    TCaComponent& upper = NewComponent("柱", "砼柱");
    pillar.AddAboveComp(&upper);
    AddBar<TCaPillarCompLongSteel>(upper, "25");
    EXPECT_EQ(Fill(top), (TPairs{{"纵筋类型", "主筋"},
                                 {"主筋分类", "主筋上"},
                                 {"柱位置", "非顶层"},
                                 {"截面差值", "△/hb≤1/6"},
                                 {"是否带星号", "否"},
                                 {"是否有关联钢筋", "有"},
                                 {"是否变径", "比上层小"}}));
}
