#pragma once
// The conditions of a raft bar ("筏板钢筋") that the steel formula rules match
// to choose the formula of its left or right end ("左端点长度",
// "右端点长度") or of its middle ("中部"): status questions walked from the
// length type on, each answer deciding the questions that follow.
#include "BusiModel/Steel/unCaSteelCond.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

namespace kvld {
class TSteelCondWalk;
}

class TCaRaftBoardSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaRaftBoardSteelCond, TCaBaseSteelCond)

public:
    TCaRaftBoardSteelCond() = default;

    // FillCondition; a bar that is no component bar gets no answer.
    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    // The rules hand the part word first.
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override;
    void SetPartWord(std::string_view PartWord);
    std::string GetPartWord();
    // By the part word: an end part, the middle, or nothing for any other word.
    void FillCondition(TCaBaseCompSteel& Steel, TCondSet& Conditions);

protected:
    // The raft bar status of the question at the left or right end.
    virtual std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, bool IsLeft);

private:
    void FillEndCondition(TCaBaseCompSteel& Steel, kvld::TSteelCondWalk& Walk, bool IsLeft);
    void FillMiddleCondition(TCaBaseCompSteel& Steel, kvld::TSteelCondWalk& Walk);
};

// Registers the raft bar conditions under "筏板钢筋" (again is harmless).
void RegisterRaftBoardSteelCondClasses();
void UnregisterRaftBoardSteelCondClasses();
