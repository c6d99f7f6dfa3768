#pragma once
// The conditions of a foundation-beam long bar ("基础梁筋") that the steel
// formula rules match to choose the formula of its left, middle or right part:
// status questions in a decision tree, each answer deciding the questions that
// follow, every question recorded with its answer.
#include "BusiModel/SteelCalc/kvldPartSteelCond.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

class TCaJCLSteelCond : public kvld::TPartSteelCond {
    KVLD_CLASS(TCaJCLSteelCond, kvld::TPartSteelCond)

public:
    TCaJCLSteelCond() = default;

protected:
    // The foundation-beam bar status.
    std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question) override;
    std::string_view MiddleQuestion() const override { return "基础梁筋类型"; }
    // "端部是否外伸", "基础梁筋类型".
    std::span<const std::string_view> EndQuestions() const override;
    // The first rule that fits the answer.
    void AddFollowUps(TCaBaseCompSteel& Steel, const std::string& Question, const std::string& Answer,
                      kvld::TSteelCondWalk& Walk, int Index) override;
};

// Registers the foundation-beam bar conditions under "基础梁筋" (again is
// harmless).
void RegisterJCLSteelCondClasses();
void UnregisterJCLSteelCondClasses();
