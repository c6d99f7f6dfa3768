#include "BusiModel/SteelCalcKinds/unCaWallSteelCond.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/kvldSteelCondRegistration.h"
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"

#include <functional>
#include <span>

KVLD_DEFINE_CLASS(TCaVerWallSteelCond, TCaBaseSteelCond, &kvld::NewOnHeap<TCaVerWallSteelCond>, {})
KVLD_DEFINE_CLASS(TCaHorWallSteelCond, TCaBaseSteelCond, &kvld::NewOnHeap<TCaHorWallSteelCond>, {})

namespace {

using kvld::TWallCondRule;

constexpr std::string_view kVertWord = "竖直筋";
constexpr std::string_view kHorzWord = "水平筋,侧面纵筋";

// A bar with no wall above, and a dowel in a foundation, beam, slab or coupling beam, also
// ask their joint and position: a tied bar laps at the floor, a welded or
// coupled one joins at the exposed length, the high ones a stagger higher.
// A tied bar asks whether its lap at its floor is staggered and, under a
// wall, whether its lap into that wall is; so does a dowel lapping on a wall
// whose bars stop under it ("*").
constexpr TWallCondRule kMainBarRules[] = {
    {"钢筋是否含*", "否", false, {"是否找到墙构件"}},
    {"是否找到墙构件", "是", false, {"高低位", "搭接形式", "上层搭接形式"}},
    {"是否找到墙构件", "是", false, {"顶部错开搭接"}},
    {"是否找到墙构件", "否", false, {"墙筋位置", "搭接形式", "高低位"}},
    {"搭接形式", "绑扎", false, {"底部错开搭接"}},
};

constexpr TWallCondRule kDowelRules[] = {
    {"和墙相交构件", "砼墙", false, {"钢筋是否含*"}},
    {"和墙相交构件", "基础构件", false, {"墙筋位置", "搭接形式", "高低位"}},
    {"和墙相交构件", "梁、板", false, {"搭接形式", "高低位"}},
    {"和墙相交构件", "连梁", false, {"搭接形式", "高低位"}},
    {"钢筋是否含*", "是", true, {"总排数相等"}},
    {"钢筋是否含*", "是", false, {"截面差值", "底部错开搭接", "高低位"}},
    {"总排数相等", "否", false, {"排数一致"}},
    {"搭接形式", "绑扎", false, {"底部错开搭接"}},
};

constexpr TWallCondRule kEndRules[] = {
    {"", "丁字", false, {"相交构件"}},
    {"", "端部", false, {"相交构件"}},
    {"", "拐角", false, {"相交构件", "内外侧钢筋"}},
};

// Answers every question of the list by index while the rules insert their
// follow-ups behind the question that called for them; Rewrite may change an
// answer before it counts.
void Walk(kvld::TSteelCondWalk& Walk, std::span<const TWallCondRule> Rules,
          const std::function<std::string(std::string_view)>& Ask,
          const std::function<std::string(std::string)>& Rewrite = {})
{
    for (int i = 0; i < Walk.Count(); ++i) {
        const std::string question = Walk.QuestionAt(i);
        std::string answer = Ask(question);
        if (Rewrite)
            answer = Rewrite(std::move(answer));
        kvld::TCondFollowUps add(Walk, i + 1, [](std::string_view) { return std::string(); });
        for (const TWallCondRule& rule : Rules) {
            const bool asked = rule.FQuestion.empty() || rule.FQuestion == question;
            if (asked && (answer == rule.FAnswer) != rule.FNegated)
                for (const std::string_view follow : rule.FAdds)
                    if (!follow.empty())
                        add.Add(follow);
        }
        Walk.Record(question, answer);
    }
}

// Whether the vertical bar notation of the wall above lays a bar in the row:
// its item i lays the rows i + 1 to i + its rows, as the bars are laid. The
// wall above is built after this one, so its notation speaks for its bars; a
// wall above without a notation is taken as continuing every row.
bool WallAboveHasRow(TCaWallCompVertSteel& Bar)
{
    TCaComponent* upper = Bar.GetRelatedComponent(0);
    TCaWallCompSteelInfoList infos;
    infos.Parse(upper ? upper->GetSteelParamText("垂直分布钢筋") : std::string(), "+");
    if (infos.Count() == 0)
        return true;
    for (std::size_t i = 0; i < infos.Count(); ++i) {
        const TArrayofInfo& groups = infos.Items(i).FInfos;
        const auto first = static_cast<std::int32_t>(i) + 1;
        if (!groups.empty() && Bar.GetPTP() >= first && Bar.GetPTP() < first + kvld::RowsOf(groups.front()))
            return true;
    }
    return false;
}

} // namespace

// ---- Vertical bars ----

void TCaVerWallSteelCond::SetPartWord(std::string_view Word, std::string_view PartWord)
{
    GetCondGroups().SetCode(PartWord);
    FWord = Word;
}

std::string TCaVerWallSteelCond::GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, std::string_view Part)
{
    std::string text;
    TCaVerWallCompSteelStatus::GetVerWallSteelStatus(&Steel, Question, text, Part);
    // A row the wall above lacks has no bar to lap with: it stops at the top
    // of its own storey, as under nothing.
    if (Question == "是否找到墙构件" && text == "是")
        if (auto* vertical = dynamic_cast<TCaWallCompVertSteel*>(&Steel); vertical && !WallAboveHasRow(*vertical))
            text = "否";
    return text;
}

void TCaVerWallSteelCond::FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions)
{
    auto* steel = dynamic_cast<TCaBaseCompSteel*>(&CompSteel);
    const std::string part = GetCondGroups().GetCode();
    if (!steel || (part != "主筋" && part != "插筋"))
        return;
    kvld::TSteelCondWalk walk(*this, Conditions);
    const auto ask = [&](std::string_view Question) { return GetStatus(*steel, Question, part); };
    if (part == "主筋") {
        walk.Restart({"钢筋是否含*"});
        walk.Record("纵筋类型", part);
        Walk(walk, kMainBarRules, ask);
        return;
    }
    walk.Restart({"和墙相交构件"});
    walk.Record("纵筋类型", part);
    Walk(walk, kDowelRules, ask, [](std::string Answer) {
        return Answer == "顶层" || Answer == "中间层" ? std::string("非底层") : Answer;
    });
}

// ---- Horizontal bars ----

void TCaHorWallSteelCond::SetPartWord(std::string_view, std::string_view PartWord)
{
    GetCondGroups().SetCode(PartWord);
}

std::string TCaHorWallSteelCond::GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, bool Start)
{
    std::string text;
    TCaHorWallCompSteelStatus::GetHorWallSteelStatus(&Steel, Question, text, Start);
    return text;
}

void TCaHorWallSteelCond::FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions)
{
    auto* steel = dynamic_cast<TCaBaseCompSteel*>(&CompSteel);
    const std::string part = GetCondGroups().GetCode();
    if (!steel)
        return;
    kvld::TSteelCondWalk walk(*this, Conditions);
    if (part == "左端点长度" || part == "右端点长度") {
        const bool start = part == "左端点长度";
        walk.Restart({"长度类型", "端点类型"});
        Walk(walk, kEndRules, [&](std::string_view Question) { return GetStatus(*steel, Question, start); });
    } else if (part == "中部") {
        walk.Restart({"端点类型"});
        walk.Record("墙筋类型", "水平筋");
        walk.Record("长度类型", "中部");
        walk.Record("端点类型", GetStatus(*steel, "端点类型", false));
    }
}

void RegisterWallSteelCondClasses()
{
    kvld::RegisterSteelCond(TCaVerWallSteelCond::StaticClassInfo(), kVertWord);
    kvld::RegisterSteelCond(TCaHorWallSteelCond::StaticClassInfo(), kHorzWord);
}

void UnregisterWallSteelCondClasses()
{
    kvld::UnregisterSteelCond(TCaVerWallSteelCond::StaticClassInfo(), kVertWord);
    kvld::UnregisterSteelCond(TCaHorWallSteelCond::StaticClassInfo(), kHorzWord);
}
