#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelCond.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/kvldSteelCondRegistration.h"
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"

KVLD_DEFINE_CLASS(TCaRaftBoardSteelCond, TCaBaseSteelCond, &kvld::NewOnHeap<TCaRaftBoardSteelCond>, {})

namespace {

constexpr std::string_view kSteelWord = "筏板钢筋";
constexpr std::string_view kLengthType = "长度类型";
constexpr std::string_view kBarType = "钢筋类型";
constexpr std::string_view kSectionChange = "是否变截面";
constexpr std::string_view kHasBeam = "是否有梁";
constexpr std::string_view kMetComponent = "相交构件";
constexpr std::string_view kLeftEnd = "左端点长度";
constexpr std::string_view kRightEnd = "右端点长度";
constexpr std::string_view kMiddle = "中部";

} // namespace

// The formula rules ask with the kind word and the part word behind it.
void TCaRaftBoardSteelCond::SetContext(std::string_view, std::string_view Qualifier) { SetPartWord(Qualifier); }

void TCaRaftBoardSteelCond::SetPartWord(std::string_view PartWord) { GetCondGroups().SetCode(PartWord); }

std::string TCaRaftBoardSteelCond::GetPartWord() { return GetCondGroups().GetCode(); }

void TCaRaftBoardSteelCond::FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions)
{
    if (auto* steel = dynamic_cast<TCaBaseCompSteel*>(&CompSteel))
        FillCondition(*steel, Conditions);
}

void TCaRaftBoardSteelCond::FillCondition(TCaBaseCompSteel& Steel, TCondSet& Conditions)
{
    kvld::TSteelCondWalk walk(*this, Conditions);
    const std::string part = GetPartWord();
    if (part == kLeftEnd || part == kRightEnd)
        FillEndCondition(Steel, walk, part == kLeftEnd);
    else if (part == kMiddle)
        FillMiddleCondition(Steel, walk);
}

std::string TCaRaftBoardSteelCond::GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, bool IsLeft)
{
    std::string value;
    TCaRaftBoardCompSteelStatus::GetRaftBoardSteelStatus(&Steel, Question, value, IsLeft, {});
    return value;
}

void TCaRaftBoardSteelCond::FillEndCondition(TCaBaseCompSteel& Steel, kvld::TSteelCondWalk& Walk, bool IsLeft)
{
    Walk.Restart({kLengthType});
    // The list grows behind the question being answered.
    for (int i = 0; i < Walk.Count(); ++i) {
        const std::string question = Walk.QuestionAt(i);
        const std::string answer = GetStatus(Steel, question, IsLeft);
        kvld::TCondFollowUps add(Walk, i + 1, [&](std::string_view Asked) { return GetStatus(Steel, Asked, IsLeft); });
        if (answer == "端点长度") {
            add.Add(kBarType);
        } else if (answer == "面筋") {
            const std::string changes = add.AddAndAsk(kSectionChange);
            if (changes == "是")
                add.Add(kHasBeam);
            else if (changes == "否")
                add.Add(kMetComponent);
        } else if (answer == "底筋" || answer == "中间层筋") {
            if (add.AddAndAsk(kSectionChange) == "否")
                add.Add(kMetComponent);
        }
        Walk.Record(question, answer);
    }
}

void TCaRaftBoardSteelCond::FillMiddleCondition(TCaBaseCompSteel& Steel, kvld::TSteelCondWalk& Walk)
{
    Walk.Restart({"端点类型"});
    Walk.Record(kLengthType, kMiddle);
    for (int i = 0; i < Walk.Count(); ++i) {
        const std::string question = Walk.QuestionAt(i);
        Walk.Record(question, GetStatus(Steel, question, false));
    }
}

void RegisterRaftBoardSteelCondClasses()
{
    kvld::RegisterSteelCond(TCaRaftBoardSteelCond::StaticClassInfo(), kSteelWord);
}

void UnregisterRaftBoardSteelCondClasses()
{
    kvld::UnregisterSteelCond(TCaRaftBoardSteelCond::StaticClassInfo(), kSteelWord);
}
