#pragma once
// What the conditions of beam-like bars share: the part word ("左部长",
// "中部长", "右部长") is the code of the question list; the middle part asks
// only the bar type, an end part walks its questions from the first ones on,
// each answer inserting its follow-ups behind it, and every question is
// recorded with its answer after "长度类型".
#include "BusiModel/Steel/unCaSteelCond.h"

#include <span>
#include <string>
#include <string_view>

class TCaBaseCompSteel;

namespace kvld {

class TSteelCondWalk;

class TPartSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TPartSteelCond, TCaBaseSteelCond)

public:
    // A bar that is no component bar gets only the length type.
    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    // The rules hand the part word first.
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override;
    void SetPartWord(std::string_view PartWord);
    std::string GetPartWord();

protected:
    // The status answer to a question for the part.
    virtual std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question) = 0;
    // The bar-type question of the middle part.
    virtual std::string_view MiddleQuestion() const = 0;
    // The first questions of an end part.
    virtual std::span<const std::string_view> EndQuestions() const = 0;
    // Before an end part is walked.
    virtual void StartEnd() {}
    // The answer the walk records; the status unless a kind says otherwise.
    virtual std::string WalkAnswer(TCaBaseCompSteel& Steel, std::string_view Question)
    {
        return GetStatus(Steel, Question);
    }
    // The follow-ups of the answer to a question, inserted from Index on.
    virtual void AddFollowUps(TCaBaseCompSteel& Steel, const std::string& Question, const std::string& Answer,
                              TSteelCondWalk& Walk, int Index) = 0;
};

} // namespace kvld
