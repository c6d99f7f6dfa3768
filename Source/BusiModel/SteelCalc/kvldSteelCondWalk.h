#pragma once
// The question list a steel condition builder walks: the builder's condition
// groups, one per question, walked by index while follow-up questions are
// inserted behind the one being answered; and the answer set the rules match,
// where a later answer to a question replaces the earlier one.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class TCaBaseSteelCond;
class TCondSet;

namespace kvld {

class TSteelCondWalk {
public:
    TSteelCondWalk(TCaBaseSteelCond& Cond, TCondSet& Answers);

    // The list holds these questions only, in this order.
    void Restart(std::initializer_list<std::string_view> Questions);
    // The same; empty questions are left out.
    void Restart(std::span<const std::string_view> Questions);
    int Count() const;
    // Empty outside the list.
    std::string QuestionAt(int Index) const;
    bool Holds(std::string_view Question) const;
    // The question at Index (appended when Index is past the end).
    void InsertAt(int Index, std::string_view Question);
    void Record(std::string_view Question, std::string_view Answer);

private:
    TCaBaseSteelCond& FCond;
    TCondSet& FAnswers;
};

// Follow-up questions placed one after another from a position on, behind the
// question that led to them; Ask answers one on the spot where its answer
// decides what follows.
template <class TAsk> class TCondFollowUps {
public:
    TCondFollowUps(TSteelCondWalk& Walk, int Index, TAsk Ask) : FWalk(Walk), FNext(Index), FAsk(std::move(Ask)) {}

    void Add(std::string_view Question) { FWalk.InsertAt(FNext++, Question); }
    // Nothing when the list holds the question already.
    void AddNew(std::string_view Question)
    {
        if (!FWalk.Holds(Question))
            Add(Question);
    }
    std::string AddAndAsk(std::string_view Question)
    {
        Add(Question);
        return FAsk(Question);
    }

private:
    TSteelCondWalk& FWalk;
    int FNext;
    TAsk FAsk;
};

} // namespace kvld
