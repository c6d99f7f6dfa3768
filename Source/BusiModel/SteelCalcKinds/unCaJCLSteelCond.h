#pragma once
// The conditions of a foundation-beam long bar ("基础梁筋") that the steel
// formula rules match to choose the formula of its left, middle or right part:
// status questions in a decision tree, each answer deciding the questions that
// follow, every question recorded with its answer.
#include "BusiModel/Steel/unCaSteelCond.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

namespace kvld {
class TSteelCondWalk;
}

class TCaJCLSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaJCLSteelCond, TCaBaseSteelCond)

public:
    TCaJCLSteelCond() = default;

    // For the part word set last; a bar that is no component bar gets only the
    // length type.
    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    // The rules hand the part word ("左部长", "中部长", "右部长") first.
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override;
    void SetPartWord(std::string_view PartWord);
    std::string GetPartWord();

protected:
    // The foundation-beam bar status answer to a question for the part.
    virtual std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question);

private:
    // The follow-ups of the answer to the question at Index.
    void AddFollowUps(TCaBaseCompSteel& Steel, const std::string& Question, const std::string& Answer,
                      kvld::TSteelCondWalk& Walk, int Index);
};

// Registers the foundation-beam bar conditions under "基础梁筋" (again is
// harmless).
void RegisterJCLSteelCondClasses();
void UnregisterJCLSteelCondClasses();
