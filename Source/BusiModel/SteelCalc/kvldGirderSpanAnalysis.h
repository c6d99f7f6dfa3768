#pragma once
// What the support-bar and erection-bar analysers share: their message, the
// check of groups and rows (each with its own group check), the definition
// item of a beam definition's notation, and the walk over the span labels of
// the drawn beam they build bars for.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanWalk.h"

#include <string>
#include <string_view>

namespace kvld {

class TGirderSpanAnalysis : public TCaBaseSteelAnalysis {
public:
    TGirderSpanAnalysis(std::string_view Category, std::string_view SubClass, std::string_view SteelKind,
                        std::string_view Pattern, TGroupCheck CheckGroup);

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The item of the parameter code: the count before the first of "A", "B",
    // "C" found, that letter, the diameter after it, the length over the beam.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;

protected:
    // Per call.
    TGirderSpanWalk FWalk;

private:
    TGroupCheck FCheckGroup;
};

} // namespace kvld
