#include "BusiModel/SteelCalcKinds/unCaPillarSteelCond.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaPillarCompSteelStatus.h"
#include "BusiModel/SteelCalc/kvldSteelCondRegistration.h"
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"

#include <algorithm>
#include <array>
#include <span>

KVLD_DEFINE_CLASS(TCaPillarSteelCond, TCaBaseSteelCond, &kvld::NewOnHeap<TCaPillarSteelCond>, {})
KVLD_DEFINE_CLASS(TCaHoopSteelCond, TCaBaseSteelCond, &kvld::NewOnHeap<TCaHoopSteelCond>, {})

namespace {

constexpr std::string_view kMainBar = "主筋";
constexpr std::string_view kDowel = "插筋";
constexpr std::string_view kPosition = "柱位置";
constexpr std::string_view kSmallDelta = "△/hb≤1/6";
constexpr std::string_view kChanged = "变截面";

// Answers of a question (any question when it is empty) that add up to two
// follow-up questions.
struct TFollowRule {
    std::string_view FQuestion;
    std::array<std::string_view, 2> FAnswers;
    std::array<std::string_view, 2> FAdds;

    bool Fits(std::string_view Question, std::string_view Answer) const
    {
        return (FQuestion.empty() || FQuestion == Question) &&
               std::find(FAnswers.begin(), FAnswers.end(), Answer) != FAnswers.end() && !Answer.empty();
    }
};

// Tree A: the upper end of a main bar below the top floor.
constexpr TFollowRule kMainMiddleRules[] = {
    {"截面差值", {kChanged}, {"构件小类"}},
    {"", {kSmallDelta}, {"是否带星号"}},
    {"应用框架柱节点", {"否"}, {"构件小类"}},
    {"是否带星号", {"否"}, {"是否有关联钢筋"}},
    {"是否带星号", {"是"}, {"应用框架柱节点"}},
    {"构件小类", {"砼柱"}, {"变截面处与上层柱间相交构件"}},
    {"是否有关联钢筋", {"有"}, {"是否变径"}},
    {"是否变径", {"不小于上层"}, {"搭接形式"}},
};

// Tree B: the upper end of a main bar on the top floor.
constexpr TFollowRule kMainTopRules[] = {
    {"上层是否存在梁/板", {"是"}, {"应用框架柱节点"}},
    {"构件小类", {"暗柱", "端柱"}, {"应用框架柱节点"}},
    {"上层是否存在梁/板", {"否"}, {"构件小类"}},
    {"应用框架柱节点", {"是"}, {"钢筋位置"}},
    {"", {"内侧钢筋"}, {"是否边角柱"}},
    {"", {"外侧钢筋"}, {"关联构件", "是否边角柱"}},
};

// Tree C: the lower end of a main bar, asked as a dowel.
constexpr TFollowRule kMainLowerRules[] = {
    {"", {"柱"}, {"截面差值"}},
    {"截面差值", {kSmallDelta}, {"是否有关联钢筋"}},
    {"是否有关联钢筋", {"有"}, {"下层钢筋是否带星号"}},
    {"下层钢筋是否带星号", {"否"}, {"是否变径"}},
    {"是否变径", {"比下层大"}, {"搭接形式"}},
};

// Tree E: a dowel above the bottom floor.
constexpr TFollowRule kDowelUpperRules[] = {
    {"和柱相交构件", {"柱"}, {"截面差值"}},
    {"", {kSmallDelta}, {"是否有关联钢筋"}},
    {"是否有关联钢筋", {"无"}, {"搭接形式"}},
    {"下层钢筋是否带星号", {"是"}, {"搭接形式"}},
    {"是否有关联钢筋", {"有"}, {"下层钢筋是否带星号"}},
    {"", {kChanged}, {"变截面处与下层柱间相交构件"}},
};

} // namespace

// One decision tree: its first questions, how its answers are asked and
// rewritten, and the follow-ups they call for.
struct TCaPillarSteelCond::TTree {
    // Up to four; the empty ones are left out.
    std::array<std::string_view, 4> FStart;
    // Record the kind word as "主筋分类".
    bool FRecordsKind;
    // Ask as a dowel whatever the part.
    bool FAsksDowel;
    bool FNormalises;
    // A section that differs from the neighbour's becomes "变截面".
    std::array<std::string_view, 2> FChangedSections;
    std::span<const TFollowRule> FRules;
};

namespace {

const TCaPillarSteelCond::TTree kMainMiddle{
    {"柱位置", "截面差值"}, true, false, true, {"比上层大", "比上层小"}, kMainMiddleRules};
// The top floor's main bars and the bottom floor's dowels end a stagger
// apart: a high bar's joint stands above a low one's.
const TCaPillarSteelCond::TTree kMainTop{
    {"柱位置", "上层是否存在梁/板", "高低位"}, true, false, true, {}, kMainTopRules};
const TCaPillarSteelCond::TTree kMainLower{{"和柱相交构件"}, true, true, false, {}, kMainLowerRules};
const TCaPillarSteelCond::TTree kDowelBottom{{"柱位置", "构件小类", "高低位"}, false, false, false, {}, {}};
// So do the dowels above the bottom floor that anchor into what is below.
const TCaPillarSteelCond::TTree kDowelUpper{
    {"柱位置", "构件小类", "和柱相交构件", "高低位"}, false, false, true, {"比下层小", "比下层大"}, kDowelUpperRules};

} // namespace

void TCaPillarSteelCond::SetContext(std::string_view GroupCode, std::string_view Qualifier)
{
    SetPart(GroupCode, Qualifier);
}

void TCaPillarSteelCond::SetPart(std::string_view PartWord, std::string_view KindWord)
{
    GetCondGroups().SetCode(PartWord);
    FKind = KindWord;
}

std::string TCaPillarSteelCond::GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, std::string_view Part)
{
    std::string text;
    TCaPillarCompSteelStatus::GetPillarSteelStatus(&Steel, Question, text, Part);
    return text;
}

std::string TCaPillarSteelCond::Normalised(std::string Answer)
{
    const std::string part = GetCondGroups().GetCode();
    if (part == kMainBar && (Answer == "底层" || Answer == "中间层"))
        return "非顶层";
    if (part == kDowel && (Answer == "顶层" || Answer == "中间层"))
        return "非底层";
    return Answer;
}

void TCaPillarSteelCond::WalkTree(const TTree& Tree, TCaBaseCompSteel& Steel, kvld::TSteelCondWalk& Walk)
{
    const std::string part = GetCondGroups().GetCode();
    Walk.Restart(Tree.FStart);
    Walk.Record("纵筋类型", part);
    if (Tree.FRecordsKind)
        Walk.Record("主筋分类", FKind);
    const std::string_view askedAs = Tree.FAsksDowel ? kDowel : std::string_view(part);
    for (int i = 0; i < Walk.Count(); ++i) {
        const std::string question = Walk.QuestionAt(i);
        std::string answer = GetStatus(Steel, question, askedAs);
        if (Tree.FNormalises)
            answer = Normalised(std::move(answer));
        const auto& changed = Tree.FChangedSections;
        if (question == "截面差值" && !answer.empty() &&
            std::find(changed.begin(), changed.end(), answer) != changed.end())
            answer = kChanged;
        kvld::TCondFollowUps add(Walk, i + 1, [](std::string_view) { return std::string(); });
        for (const TFollowRule& rule : Tree.FRules)
            if (rule.Fits(question, answer))
                for (const std::string_view follow : rule.FAdds)
                    if (!follow.empty())
                        add.AddNew(follow);
        Walk.Record(question, answer);
    }
}

void TCaPillarSteelCond::FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions)
{
    kvld::TSteelCondWalk walk(*this, Conditions);
    const std::string part = GetCondGroups().GetCode();
    auto* steel = dynamic_cast<TCaBaseCompSteel*>(&CompSteel);
    const std::string position = steel ? GetStatus(*steel, kPosition, part) : std::string();
    walk.Record("纵筋类型", part);
    if (!steel)
        return;
    const TTree* tree = nullptr;
    if (part == kMainBar) {
        if (FKind == "主筋上")
            tree = position == "非顶层" ? &kMainMiddle : position == "顶层" ? &kMainTop : nullptr;
        else if (FKind == "主筋下")
            tree = &kMainLower;
    } else if (part == kDowel) {
        tree = position == "底层" ? &kDowelBottom : position == "非底层" ? &kDowelUpper : nullptr;
    }
    if (tree)
        WalkTree(*tree, *steel, walk);
}

void RegisterPillarSteelCondClasses()
{
    kvld::RegisterSteelCond(TCaPillarSteelCond::StaticClassInfo(), "纵筋");
    kvld::RegisterSteelCond(TCaHoopSteelCond::StaticClassInfo(), "箍筋");
}

void UnregisterPillarSteelCondClasses()
{
    kvld::UnregisterSteelCond(TCaPillarSteelCond::StaticClassInfo(), "纵筋");
    kvld::UnregisterSteelCond(TCaHoopSteelCond::StaticClassInfo(), "箍筋");
}
