#pragma once
// What the project reads of its bill and quota reserved-length rule lists when
// formulas ask for the calculation rules.
#include <string>

class ICaResvLenRules {
public:
    // Main beams are counted on their own (set only in the quota rules).
    virtual bool GetMainBeamSeparate() = 0;
    // The wall-thickness rule ("墙厚" or another text) and the construct-pillar
    // section-height rule ("柱截面高" or another text).
    virtual std::string GetWallThickRule() = 0;
    virtual std::string GetPillarSectionHeightRule() = 0;

protected:
    ~ICaResvLenRules() = default;
};
