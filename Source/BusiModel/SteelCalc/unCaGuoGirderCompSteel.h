#pragma once
// The longitudinal bars of lintels ("过梁"): a straight run from support to
// support over an opening, shortened by the half widths of the walls it ends
// on. Only concrete pillars and walls can hold a lintel bar.
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"

#include <string_view>

class TCaGuoGirderCompSteel : public TCaBaseRingBeamCompSteel {
    KVLD_CLASS(TCaGuoGirderCompSteel, TCaBaseRingBeamCompSteel)

public:
    TCaGuoGirderCompSteel();

    // The run less both end offsets, for every kind, rounded to the project's
    // precision of lengths.
    double GetNetLength() override;
    // Every shape but construct pillars, concrete walls, hidden, end and
    // concrete pillars (case ignored).
    static bool IsExcludedSupport(std::string_view Category, std::string_view SubClass);
};
