#include "BusiModel/SteelCalcKinds/kvldFoundationBarCheck.h"

#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

namespace kvld {

bool CheckFoundationBarItem(std::string_view Count, std::string_view Diameter, std::string_view Spacing,
                            std::string_view Example, std::string& Message)
{
    return CheckBarItem(Count, Diameter, Spacing, "钢筋信息格式输入有误，正确格式如" + std::string(Example), Message);
}

bool CheckBarItem(std::string_view Count, std::string_view Diameter, std::string_view Spacing,
                  std::string_view NotANumber, std::string& Message)
{
    std::int32_t count = 0;
    if (!Count.empty() && (!TryStrToInt(Count, count) || count < 1 || count > 30000)) {
        Message = "钢筋数量输入有误，正确的钢筋数量范围为[1,30000]之间的整数！";
        return false;
    }
    double diameter = 0;
    if (!TryStrToFloat(Diameter, diameter)) {
        Message = NotANumber;
        return false;
    }
    if (!IsOrdinaryDiameter(Diameter)) {
        Message = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
        return false;
    }
    std::int32_t spacing = 0;
    if (!Spacing.empty() && (!TryStrToInt(Spacing, spacing) || spacing < 50 || spacing > 5000)) {
        Message = "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！";
        return false;
    }
    return true;
}

} // namespace kvld
