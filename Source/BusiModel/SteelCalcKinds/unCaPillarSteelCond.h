#pragma once
// The conditions of pillar bars that the steel formula rules match. A long bar
// ("纵筋") walks a decision tree of pillar status questions for its part, the
// main bar ("主筋", upper or lower end) or the dowel ("插筋"); each answer
// decides the questions that follow. Pillar hoops ("箍筋") add no conditions.
#include "BusiModel/Steel/unCaSteelCond.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

namespace kvld {
class TSteelCondWalk;
}

class TCaPillarSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaPillarSteelCond, TCaBaseSteelCond)

public:
    TCaPillarSteelCond() = default;

    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override;
    // The rules hand the part word and the kind word ("主筋上", "主筋下").
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override;
    void SetPart(std::string_view PartWord, std::string_view KindWord);

protected:
    // The pillar status answer to a question for a part word.
    virtual std::string GetStatus(TCaBaseCompSteel& Steel, std::string_view Question, std::string_view Part);

public:
    struct TTree;

private:
    void WalkTree(const TTree& Tree, TCaBaseCompSteel& Steel, kvld::TSteelCondWalk& Walk);
    // The floor positions the part does not tell apart become one.
    std::string Normalised(std::string Answer);

    std::string FKind = "主筋上";
};

class TCaHoopSteelCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCaHoopSteelCond, TCaBaseSteelCond)

public:
    TCaHoopSteelCond() = default;

    void FillConditions(ICaRuleMatchSteel&, TCondSet&) override {}
    void SetContext(std::string_view, std::string_view) override {}
};

// Registers the long-bar conditions under "纵筋" and the hoop conditions under
// "箍筋" (again is harmless).
void RegisterPillarSteelCondClasses();
void UnregisterPillarSteelCondClasses();
