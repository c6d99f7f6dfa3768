#pragma once
// The conditions of a strip-footing distribution bar ("条基分布筋") that the
// steel formula rules match to choose its left end, middle or right end
// formula: at an end the joined component, the joint kind and whether the
// bars run through it, each answer deciding the question that follows.
#include "BusiModel/Steel/unCaSteelCond.h"

#include <string>
#include <string_view>

class TCaTTJDistSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaTTJDistSteelCond, TCaBaseSteelCond)

public:
    TCaTTJDistSteelCond() = default;

    // "左端点长度" and "右端点长度" walk the start's or the end's joint;
    // "中部" records its length type and "端点类型".
    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    // The rules hand the part word first.
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override;
    void SetPartWord(std::string_view PartWord);
    std::string GetPartWord();
};

// The conditions under "条基分布筋" (again is harmless).
void RegisterTTJDistSteelCond();
