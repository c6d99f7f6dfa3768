#pragma once
// The decisions of the forms "自动生成圈梁" and "自动生成压顶": the checks of
// the ring-girder rules on OK and the question that confirms the range.
// Widget-free, so that they are tested directly.
#include "BusiModel/Commands/Generation/kvldRingGirderPlan.h"

#include <string>

namespace kvld {

// What the ring-girder form holds when OK is pressed.
struct TRingGirderFormValues {
    bool TopOn = true;
    std::string TopText = "2";
    bool MiddleOn = true;
    std::string MiddleText = "4";
    bool SlenderOn = false;
};

// Empty when the values are accepted, and Rules holds them; else the message
// that refuses them.
std::string CheckRingGirderForm(const TRingGirderFormValues& Values, TRingGirderRules& Rules);

// The question before a run over the range: "当前图纸" or the chosen walls.
// What names what is generated ("圈梁", "压顶").
std::string WallGenerationQuestion(const std::string& Range, int WallCount, const std::string& What);

} // namespace kvld
