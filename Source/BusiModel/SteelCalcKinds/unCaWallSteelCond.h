#pragma once
// The conditions of wall bars that the steel formula rules match: vertical
// bars ("竖直筋") walk a tree of vertical wall status questions for the main
// bar ("主筋") or the dowel ("插筋"); horizontal bars and the side bars of
// coupling beams ("水平筋,侧面纵筋") one for their ends ("左端点长度",
// "右端点长度") or their middle ("中部").
#include "BusiModel/Steel/unCaSteelCond.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

namespace kvld {

// One follow-up rule: an answer of a question (any question when empty; any
// answer but FAnswer when FNegated) adds up to three questions behind it.
struct TWallCondRule {
    std::string_view FQuestion;
    std::string_view FAnswer;
    bool FNegated;
    std::string_view FAdds[3];
};

} // namespace kvld

class TCaVerWallSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaVerWallSteelCond, TCaBaseSteelCond)

public:
    TCaVerWallSteelCond() = default;

    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    // The rules hand the bar word and the part word.
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override { SetPartWord(GroupCode, Qualifier); }
    void SetPartWord(std::string_view Word, std::string_view PartWord);

protected:
    // The vertical wall status answer to a question for a part word.
    virtual std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, std::string_view Part);

private:
    std::string FWord;
};

class TCaHorWallSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaHorWallSteelCond, TCaBaseSteelCond)

public:
    TCaHorWallSteelCond() = default;

    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override { SetPartWord(GroupCode, Qualifier); }
    void SetPartWord(std::string_view Word, std::string_view PartWord);

protected:
    // The horizontal wall status answer about the start or the end point.
    virtual std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, bool Start);
};

// Registers the vertical conditions under "竖直筋" and the horizontal ones
// under "水平筋,侧面纵筋" (again is harmless).
void RegisterWallSteelCondClasses();
void UnregisterWallSteelCondClasses();
