/*
 * Checks which pairs of question and answer a beam bar's conditions hold, and in which order,
 * since each answer decides what is asked next. Most tests go through Fill, which scripts the
 * status answers, sets the length part, runs FillConditions on a new bar and returns the pairs for
 * an exact comparison. The last test replaces the script by a drawn beam and takes the conditions
 * object from the factory, so the answers come from the real status. Its fixture registers the
 * conditions class before the test and removes it afterwards, because the factory is shared.
 */
#include "BusiModel/SteelCalc/unCaGirderSteelCond.h"

#include "BusiModel/Steel/GirderScene.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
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

// Conditions over status answers the test gives; a question without one is
// answered empty.
class TScriptedCond : public TCaGirderSteelCond {
public:
    // Answers may be given to questions that must not be asked; the tests use this to show that a
    // branch stays closed although its answer is at hand.
    std::map<std::string, std::string> FAnswers;

protected:
    // The bar is ignored here, so a difference between bar classes in the results can only come
    // from the conditions themselves.
    std::string GetStatus(TCaBaseCompSteel&, std::string_view Question) override
    {
        // The map's default comparison finds by std::string only, so the view must be turned into
        // one first.
        const auto found = FAnswers.find(std::string(Question));
        return found == FAnswers.end() ? std::string() : found->second;
    }
};

// The bar class is a template argument because some questions depend on the bar's type.
// SupportBarKind is used for support bars alone and has no effect on the others.
template <class TBar> TPairs Fill(const std::map<std::string, std::string>& Answers, std::string_view Part,
                                  int SupportBarKind = 0)
{
    // Conditions and bar are made anew on each call, so nothing carries over from one case to the
    // next.
    TScriptedCond cond;
    cond.FAnswers = Answers;
    auto bar = kvld::MakeObject<TBar>();
    if constexpr (std::is_same_v<TBar, TCaGirderCompBearingSteel>)
        bar->SetSupportBarKind(SupportBarKind);
    // The part must be set before the conditions are filled: it becomes the first pair, "长度类型".
    cond.SetContext(Part, "");
    TCondSet conditions;
    cond.FillConditions(*bar, conditions);
    return PairsOf(conditions);
}

} // namespace

TEST(GirderSteelCond, TheMiddlePartAsksOnlyTheBarType)
{
    // The cantilever question is answered "是" but must not appear: the middle part ends after the
    // bar type.
    const TPairs pairs = Fill<TCaGirderCompTopSteel>({{"梁筋类型", "面筋、底筋"}, {"是否悬挑端", "是"}}, "中部长");
    EXPECT_EQ(pairs, (TPairs{{"长度类型", "中部长"}, {"梁筋类型", "面筋、底筋"}}));
}

TEST(GirderSteelCond, EndsThatAreNoCantileverFollowTheSupportAndBeamType)
{
    struct TCase {
        const char* FName;
        std::map<std::string, std::string> FAnswers;
        TPairs FExpected;
    };
    // At an end support both frame beam types ask what they end in, and a wall adds whether the
    // beam runs along it; a non-frame beam stops at its type. At a middle support the wall
    // question comes first, and "是" ends the list. After "否" a frame beam goes to the section
    // change, and "非变截面" leads on to the seismic question, while a non-frame beam asks "是否悬挑"
    // before the section change.
    const std::vector<TCase> cases = {
        {"frame beam on a pillar at an end support",
         {{"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "是"}, {"梁类型", "框架梁"}, {"端部类型", "柱"}},
         {{"长度类型", "左部长"}, {"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "是"},
          {"梁类型", "框架梁"}, {"端部类型", "柱"}}},
        {"roof frame beam ending in a wall",
         {{"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "是"}, {"梁类型", "屋面框架梁"},
          {"端部类型", "墙"}, {"梁和墙是否平行", "否"}},
         {{"长度类型", "左部长"}, {"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "是"},
          {"梁类型", "屋面框架梁"}, {"端部类型", "墙"}, {"梁和墙是否平行", "否"}}},
        {"non-frame beam at an end support asks nothing more",
         {{"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "是"}, {"梁类型", "非框架梁"}},
         {{"长度类型", "左部长"}, {"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "是"},
          {"梁类型", "非框架梁"}}},
        {"frame beam at a middle support without section change",
         {{"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "否"}, {"梁类型", "框架梁"},
          {"梁和墙是否平行", "否"}, {"变截面类型", "非变截面"}, {"是否抗震", "是"}},
         {{"长度类型", "左部长"}, {"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "否"},
          {"梁类型", "框架梁"}, {"梁和墙是否平行", "否"}, {"变截面类型", "非变截面"}, {"是否抗震", "是"}}},
        {"non-frame beam at a middle support",
         {{"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "否"}, {"梁类型", "非框架梁"},
          {"梁和墙是否平行", "否"}, {"是否悬挑", "否"}, {"变截面类型", "变截面"}},
         {{"长度类型", "左部长"}, {"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "否"},
          {"梁类型", "非框架梁"}, {"梁和墙是否平行", "否"}, {"是否悬挑", "否"}, {"变截面类型", "变截面"}}},
        {"a beam along a wall stops at the wall",
         {{"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "否"}, {"梁类型", "框架梁"},
          {"梁和墙是否平行", "是"}},
         {{"长度类型", "左部长"}, {"是否悬挑端", "否"}, {"梁筋类型", "面筋"}, {"是否端支座", "否"},
          {"梁类型", "框架梁"}, {"梁和墙是否平行", "是"}}},
    };
    // The case name is printed on a failure, as all cases share this one comparison.
    for (const TCase& c : cases)
        EXPECT_EQ(Fill<TCaGirderCompTopSteel>(c.FAnswers, "左部长"), c.FExpected) << c.FName;
}

TEST(GirderSteelCond, BarTypesAddTheirOwnQuestionsBehindThemselves)
{
    // A bottom bar at a middle support of a non-frame beam: the support is
    // asked again behind the bar type, and recorded once.
    TPairs pairs = Fill<TCaGirderCompBottomSteel>({{"是否悬挑端", "否"},
                                                   {"梁筋类型", "底筋"},
                                                   {"是否伸入支座", "是"},
                                                   {"是否端支座", "否"},
                                                   {"是否悬挑", "否"},
                                                   {"梁类型", "非框架梁"},
                                                   {"梁和墙是否平行", "否"},
                                                   {"变截面类型", "非变截面"},
                                                   {"是否有抗扭钢筋", "有"}},
                                                  "右部长");
    // The bottom bar's own branch runs to its end, through the torsion question, before the
    // general support questions resume. Support, beam type, cantilever and section change are
    // already recorded by then and keep their first place, so the wall question is the only new
    // pair and comes last.
    EXPECT_EQ(pairs, (TPairs{{"长度类型", "右部长"},
                             {"是否悬挑端", "否"},
                             {"梁筋类型", "底筋"},
                             {"是否伸入支座", "是"},
                             {"是否端支座", "否"},
                             {"是否悬挑", "否"},
                             {"梁类型", "非框架梁"},
                             {"变截面类型", "非变截面"},
                             {"是否有抗扭钢筋", "有"},
                             {"梁和墙是否平行", "否"}}));

    // Not anchored into the support: nothing follows the anchorage question.
    pairs = Fill<TCaGirderCompBottomSteel>(
        {{"是否悬挑端", "否"}, {"梁筋类型", "底筋"}, {"是否伸入支座", "否"}, {"是否端支座", "是"}, {"梁类型", "框架梁"},
         {"端部类型", "柱"}},
        "左部长");
    // The three pairs behind "是否伸入支座" belong to the general support questions, which are asked
    // whatever the anchorage. Only the bottom bar's own branch is cut short.
    EXPECT_EQ(pairs, (TPairs{{"长度类型", "左部长"}, {"是否悬挑端", "否"}, {"梁筋类型", "底筋"},
                             {"是否伸入支座", "否"}, {"是否端支座", "是"}, {"梁类型", "框架梁"}, {"端部类型", "柱"}}));

    // Torsion bars of a non-frame beam without torsion bars ask for the grade.
    pairs = Fill<TCaGirderCompTorqueSteel>({{"是否悬挑端", "否"},
                                            {"梁筋类型", "抗扭腰筋"},
                                            {"是否端支座", "否"},
                                            {"梁类型", "非框架梁"},
                                            {"梁和墙是否平行", "否"},
                                            {"是否悬挑", "是"},
                                            {"是否有抗扭钢筋", "无"},
                                            {"钢筋级别", "一级钢"}},
                                           "左部长");
    // The torsion pair and the grade stand between the wall question and "是否悬挑", so they are asked
    // within the middle support branch. "是否悬挑" is "是" here and no section change follows, unlike
    // the non-frame case above that answers "否".
    EXPECT_EQ(pairs, (TPairs{{"长度类型", "左部长"},
                             {"是否悬挑端", "否"},
                             {"梁筋类型", "抗扭腰筋"},
                             {"是否端支座", "否"},
                             {"梁类型", "非框架梁"},
                             {"梁和墙是否平行", "否"},
                             {"是否有抗扭钢筋", "无"},
                             {"钢筋级别", "一级钢"},
                             {"是否悬挑", "是"}}));
}

TEST(GirderSteelCond, ACantileverEndAnswersTheBarTypeByTheBarsClass)
{
    // Whatever the status says, a left support bar there is a "左负筋".
    const std::map<std::string, std::string> answers = {
        {"是否悬挑端", "是"}, {"梁筋类型", "面筋"}, {"是否第一排", "是"}, {"是否超过1/2", "否"}, {"梁类型", "框架梁"},
        {"是否弯起", "是"}};
    // The scripted "面筋" is overruled by the bar's class. A support bar stops after the row
    // question, so the half-span, beam type and bend answers stay unused.
    EXPECT_EQ(Fill<TCaGirderCompBearingSteel>(answers, "左部长", TCaGirderCompBearingSteel::kLeftBar),
              (TPairs{{"长度类型", "左部长"}, {"是否悬挑端", "是"}, {"梁筋类型", "左负筋"}, {"是否第一排", "是"}}));
    // Index 2 is the bar type, behind the length part and the cantilever answer.
    EXPECT_EQ(Fill<TCaGirderCompBearingSteel>(answers, "右部长", TCaGirderCompBearingSteel::kMiddleBar)[2],
              (std::pair<std::string, std::string>{"梁筋类型", "中负筋、左负筋"}));
    // The same right support bar is named by the end it is asked for: the left part gives the text
    // shared with middle bars, the right part below gives "右负筋" alone.
    EXPECT_EQ(Fill<TCaGirderCompBearingSteel>(answers, "左部长", TCaGirderCompBearingSteel::kRightBar)[2].second,
              "中负筋、右负筋");
    EXPECT_EQ(Fill<TCaGirderCompBearingSteel>(answers, "右部长", TCaGirderCompBearingSteel::kRightBar)[2].second,
              "右负筋");
    // A bar of no beam class gets an empty type and nothing more.
    EXPECT_EQ(Fill<TCaBaseCompSteel>(answers, "左部长"),
              (TPairs{{"长度类型", "左部长"}, {"是否悬挑端", "是"}, {"梁筋类型", ""}}));

    // Top bars: the first row asks whether it reaches past half the span, the
    // second whether it is bent up.
    EXPECT_EQ(Fill<TCaGirderCompTopSteel>(answers, "左部长"),
              (TPairs{{"长度类型", "左部长"},
                      {"是否悬挑端", "是"},
                      {"梁筋类型", "面筋"},
                      {"是否第一排", "是"},
                      {"是否超过1/2", "否"},
                      {"梁类型", "框架梁"}}));
    // Only the row answer changes in the copy; the half-span and beam type answers are still
    // there, so their pairs vanish because of the row alone. The original map is needed again
    // below.
    std::map<std::string, std::string> second = answers;
    second["是否第一排"] = "否";
    EXPECT_EQ(Fill<TCaGirderCompTopSteel>(second, "左部长"),
              (TPairs{{"长度类型", "左部长"}, {"是否悬挑端", "是"}, {"梁筋类型", "面筋"}, {"是否第一排", "否"},
                      {"是否弯起", "是"}}));

    // Erection bars there ask the beam type through their bar type.
    EXPECT_EQ(Fill<TCaGirderCompAuxiliarySteel>(answers, "右部长"),
              (TPairs{{"长度类型", "右部长"}, {"是否悬挑端", "是"}, {"梁筋类型", "架立筋"}, {"梁类型", "框架梁"}}));
    // Structural side bars get one text that names bottom and side bars together.
    EXPECT_EQ(Fill<TCaGirderCompStructSteel>(answers, "右部长")[2].second, "底筋、腰筋");
}

namespace {

class GirderSteelCondScene : public kvld::test::GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        // The class is registered after the scene is set up and removed before the scene goes
        // down, in reverse order. Without the removal the entry would stay in the shared factory
        // for later tests.
        RegisterGirderSteelCondClasses();
    }
    void TearDown() override
    {
        UnregisterGirderSteelCondClasses();
        GirderScene::TearDown();
    }
};

} // namespace

TEST_F(GirderSteelCondScene, RegisteredUnderBeamBarsAndAskingTheBeamBarStatus)
{
    // This is the second registration, as SetUp has already made one. A single unregistering at
    // the end must still leave nothing under the name, so the repeat may not add another entry.
    RegisterGirderSteelCondClasses();
    TCaBaseSteelCond* cond = GetCondFactory().GetCond("梁筋");
    // The pointer is used below, so a missing or different class has to stop the test here.
    ASSERT_NE(dynamic_cast<TCaGirderSteelCond*>(cond), nullptr);

    SetSpans({6000, 6000});
    // The bar runs from span 1 to span 2, so its left part lies at the beam's first support: an
    // end support, no cantilever.
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "2");
    cond->SetContext("左部长", "");
    TCondSet conditions;
    cond->FillConditions(bar, conditions);
    // Away from a cantilever end the bar type is the status's own text, here "面筋、左负筋", and not the
    // plain "面筋" that the class gives there.
    EXPECT_EQ(PairsOf(conditions), (TPairs{{"长度类型", "左部长"},
                                           {"是否悬挑端", "否"},
                                           {"梁筋类型", "面筋、左负筋"},
                                           {"是否端支座", "是"},
                                           {"梁类型", "框架梁"},
                                           {"端部类型", "柱"}}));

    // TearDown unregisters once more after this, so removing a class that is already gone has to
    // be harmless.
    UnregisterGirderSteelCondClasses();
    EXPECT_EQ(GetCondFactory().FindClass("梁筋"), nullptr);
}
