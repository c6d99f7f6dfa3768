/*
 * Turns the import tally into a message with one line per non-empty group, or an empty text when
 * there is nothing to tell.
 */
#include "BusiModel/Ifc/kvldIfcImportTally.h"

namespace kvld {

namespace {

std::string Kinds(const std::map<std::string, int>& Counts)
{
    std::string text;
    // The map yields kinds in key order, so equal tallies read alike: IfcDoor 2 and IfcRamp 1
    // become "IfcDoor 2个、IfcRamp 1个".
    for (const auto& [kind, count] : Counts)
        text += (text.empty() ? "" : "、") + kind + " " + std::to_string(count) + "个";
    return text;
}

} // namespace

std::string IfcImportTallyText(const TIfcImportTally& Tally)
{
    if (Tally.Empty())
        return {};
    std::string text = "模型中有以下内容未转为构件：";
    if (!Tally.Counted.empty())
        text += "\r\n记为手工录入项：" + Kinds(Tally.Counted);
    if (!Tally.Dropped.empty())
        text += "\r\n未导入：" + Kinds(Tally.Dropped);
    if (Tally.OpeningsLost > 0)
        text += "\r\n未能扣减的洞口：" + std::to_string(Tally.OpeningsLost) + "个";
    if (Tally.RecessesKept > 0)
        text += "\r\n未贯通板厚、未从板中扣减的凹槽：" + std::to_string(Tally.RecessesKept) + "个";
    return text;
}

} // namespace kvld
