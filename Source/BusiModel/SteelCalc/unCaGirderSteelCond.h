#pragma once
// The conditions of a beam bar ("梁筋") that the steel formula rules match to
// choose the formula of its left, middle or right part: a decision tree of
// status questions in which each answer decides the questions that follow,
// every question recorded with its answer.
#include "BusiModel/Steel/unCaSteelCond.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

namespace kvld {
class TSteelCondWalk;
}

class TCaGirderSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaGirderSteelCond, TCaBaseSteelCond)

public:
    TCaGirderSteelCond() = default;

    // For the part word set last; a bar that is no component bar gets only the
    // length type.
    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    // The rules hand the part word ("左部长", "中部长", "右部长") first.
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override;
    void SetPartWord(std::string_view PartWord);
    std::string GetPartWord();

protected:
    // The status answer to a question for the part; the beam bar status.
    virtual std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question);

private:
    // The bar type of a bar at a cantilever end, by its class.
    std::string CantileverBarType(TCaBaseCompSteel& Steel);
    // The follow-ups of one answer, inserted from Index on.
    void AddAfterCantileverEnd(TCaBaseCompSteel& Steel, const std::string& Answer, kvld::TSteelCondWalk& Walk,
                               int Index);
    void AddAfterBarType(TCaBaseCompSteel& Steel, const std::string& Answer, kvld::TSteelCondWalk& Walk, int Index);

    // Per call: a cantilever end answers the bar type by the bar's class.
    bool FCantilever = false;
};

// Registers the beam bar conditions under "梁筋" (again is harmless).
void RegisterGirderSteelCondClasses();
void UnregisterGirderSteelCondClasses();
