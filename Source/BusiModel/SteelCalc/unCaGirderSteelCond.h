#pragma once
// The conditions of a beam bar ("梁筋") that the steel formula rules match to
// choose the formula of its left, middle or right part: a decision tree of
// status questions in which each answer decides the questions that follow,
// every question recorded with its answer.
#include "BusiModel/SteelCalc/kvldPartSteelCond.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

class TCaGirderSteelCond : public kvld::TPartSteelCond {
    KVLD_CLASS(TCaGirderSteelCond, kvld::TPartSteelCond)

public:
    TCaGirderSteelCond() = default;

protected:
    // The beam bar status.
    std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question) override;
    std::string_view MiddleQuestion() const override { return "梁筋类型"; }
    // "是否悬挑端".
    std::span<const std::string_view> EndQuestions() const override;
    void StartEnd() override { FCantilever = false; }
    // At a cantilever end the bar type comes from the bar's class.
    std::string WalkAnswer(TCaBaseCompSteel& Steel, std::string_view Question) override;
    void AddFollowUps(TCaBaseCompSteel& Steel, const std::string& Question, const std::string& Answer,
                      kvld::TSteelCondWalk& Walk, int Index) override;

private:
    // The bar type of a bar at a cantilever end, by its class.
    std::string CantileverBarType(TCaBaseCompSteel& Steel);
    void AddAfterCantileverEnd(TCaBaseCompSteel& Steel, const std::string& Answer, kvld::TSteelCondWalk& Walk,
                               int Index);
    void AddAfterBarType(TCaBaseCompSteel& Steel, const std::string& Answer, kvld::TSteelCondWalk& Walk, int Index);

    // Per call: a cantilever end answers the bar type by the bar's class.
    bool FCantilever = false;
};

// Registers the beam bar conditions under "梁筋" (again is harmless).
void RegisterGirderSteelCondClasses();
void UnregisterGirderSteelCondClasses();
