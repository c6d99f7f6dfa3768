/*
 * Keeps the questions of a condition builder in the condition's own groups and passes the answers
 * to a separate answer set. Nothing is cached, so a caller walking by index sees questions that
 * were inserted during the walk, and must read Count again at each step.
 */
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Steel/unCaSteelCond.h"
#include "Library/Rules/unCondSet.h"

namespace kvld {

TSteelCondWalk::TSteelCondWalk(TCaBaseSteelCond& Cond, TCondSet& Answers) : FCond(Cond), FAnswers(Answers) {}

void TSteelCondWalk::Restart(std::initializer_list<std::string_view> Questions)
{
    Restart(std::span<const std::string_view>(Questions.begin(), Questions.size()));
}

void TSteelCondWalk::Restart(std::span<const std::string_view> Questions)
{
    TCaDefaultBaseItemList& groups = FCond.GetCondGroups();
    groups.Clear();
    for (const std::string_view question : Questions)
        if (!question.empty())
            TCaBaseSteelCond::AddCondGroup(groups, question);
}

int TSteelCondWalk::Count() const { return FCond.GetCondGroups().GetCount(); }

std::string TSteelCondWalk::QuestionAt(int Index) const
{
    const TCaDefaultBaseItemList& groups = FCond.GetCondGroups();
    if (Index < 0 || Index >= groups.GetCount())
        return {};
    // A group that is no TCaBaseItem reads as an empty question, just like an index outside the
    // list.
    auto* group = dynamic_cast<TCaBaseItem*>(groups.GetItem(Index));
    return group ? group->GetCode() : std::string();
}

bool TSteelCondWalk::Holds(std::string_view Question) const
{
    for (int i = 0; i < Count(); ++i)
        if (QuestionAt(i) == Question)
            return true;
    return false;
}

void TSteelCondWalk::InsertAt(int Index, std::string_view Question)
{
    TCaBaseSteelCond::EnsureCondGroup(FCond.GetCondGroups(), Question, Index);
}

void TSteelCondWalk::Record(std::string_view Question, std::string_view Answer)
{
    // A negative result is taken to mean that the question already has an entry, whose value is
    // then replaced.
    if (FAnswers.AddCond(Question, Answer) < 0)
        FAnswers.SetCondValue(Question, Answer);
}

} // namespace kvld
