#pragma once
// The support bars of a beam ("负筋"): the top bars over a support beyond the
// through bars. Checks their notations, fills the support-bar item of a beam
// definition, and builds the left, right and crossing support bars of a drawn
// beam from its span labels; crossing bars whose reach covers a short span
// merge with the bar beyond it.
#include "BusiModel/SteelCalc/kvldSupportBarAnalysis.h"

#include <string_view>

class TCaGirderBearingSteelAnalysis : public kvld::TSupportBarAnalysis<TCaGirderCompBearingSteel> {
public:
    explicit TCaGirderBearingSteelAnalysis(std::string_view SubClass = "框架梁");
};
