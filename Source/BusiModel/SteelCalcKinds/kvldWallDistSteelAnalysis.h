#pragma once
// What the two distribution bar analysers of concrete walls share: their
// message, the check of every group and the normal form of an accepted text.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"

#include <string>
#include <string_view>

namespace kvld {

class TWallDistSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TWallDistSteelAnalysis(std::string_view SteelKind, std::string_view Pattern, std::string_view FormatMessage,
                           TWallGroupCheck GroupCheck);

    std::string GetErrorMessage() const override { return FFormatMessage; }
    // Every group of every item through the group check; a failing group
    // stops the checks of its item only.
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The inherited check; an accepted notation is rewritten in its normal form.
    bool Check(std::string& Notation, std::string& Message) override;

private:
    std::string FFormatMessage;
    TWallGroupCheck FGroupCheck;
};

} // namespace kvld
