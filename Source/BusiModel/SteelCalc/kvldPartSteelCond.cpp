/*
 * Fills the rule conditions of a bar by asking the derived class questions and recording the
 * answers through a walk. The part word, kept as the code of the question groups, decides the
 * course, so it must be set before FillConditions runs.
 */
#include "BusiModel/SteelCalc/kvldPartSteelCond.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"

KVLD_DEFINE_CLASS(kvld::TPartSteelCond, TCaBaseSteelCond, nullptr, {})

namespace kvld {

void TPartSteelCond::SetContext(std::string_view GroupCode, std::string_view) { SetPartWord(GroupCode); }

void TPartSteelCond::SetPartWord(std::string_view PartWord) { GetCondGroups().SetCode(PartWord); }

std::string TPartSteelCond::GetPartWord() { return GetCondGroups().GetCode(); }

void TPartSteelCond::FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions)
{
    TSteelCondWalk walk(*this, Conditions);
    const std::string part = GetPartWord();
    auto* steel = dynamic_cast<TCaBaseCompSteel*>(&CompSteel);
    const bool middle = part == "中部长";
    if (middle) {
        walk.Restart({MiddleQuestion()});
    } else {
        walk.Restart(EndQuestions());
        StartEnd();
    }
    walk.Record("长度类型", part);
    // The count is read anew on each pass because follow-ups lengthen the list. They go in at i +
    // 1, so they are asked before the questions that were already waiting.
    for (int i = 0; steel && i < walk.Count(); ++i) {
        const std::string question = walk.QuestionAt(i);
        if (middle) {
            walk.Record(question, GetStatus(*steel, question));
            continue;
        }
        const std::string answer = WalkAnswer(*steel, question);
        AddFollowUps(*steel, question, answer, walk, i + 1);
        walk.Record(question, answer);
    }
}

} // namespace kvld
