/*
 * Checks the ring-girder form's values on OK and words the question that confirms a generation
 * run.
 */
#include "Forms/Placement/kvldSetRingGirderParam.h"

#include "Platform/Core/kvldNumText.h"

namespace kvld {

std::string CheckRingGirderForm(const TRingGirderFormValues& Values, TRingGirderRules& Rules)
{
    if (!Values.TopOn && !Values.MiddleOn && !Values.SlenderOn)
        return "墙顶圈梁或者墙中圈梁的生成规则必须选择一个！";
    double top = 0;
    double spacing = 0;
    if (!TryStrToFloat(Values.TopText, top) || !TryStrToFloat(Values.MiddleText, spacing))
        return "请输入数字！";
    // Written only after both checks pass, so a refusal leaves the caller's rules as they were.
    // Both texts must be numbers even when their option is off.
    Rules = {Values.TopOn, top, Values.MiddleOn, spacing, Values.SlenderOn};
    return {};
}

std::string WallGenerationQuestion(const std::string& Range, int WallCount, const std::string& What)
{
    if (Range == "当前图纸")
        return "生成范围是当前图纸，是否生成" + What + "？";
    return "已选中墙图元个数 " + std::to_string(WallCount) + "个 ，是否生成" + What + "？";
}

} // namespace kvld
