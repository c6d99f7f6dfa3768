#pragma once
// The three picking stages that both column-detail recognitions share: detail
// edges, detail labels, then steel lines, each ended by a right click.
#include <string>

namespace kvld {

inline constexpr const char* kPillarSampleHintEdges =
    "请提取柱大样边线，按右键进入下一个提取过程；按Esc键退出本次操作。";
inline constexpr const char* kPillarSampleHintLabels =
    "请提取柱大样标识，按右键进入下一个提取过程；按Esc键退出本次操作。";
inline constexpr const char* kPillarSampleHintSteelLines = "请提取柱大样钢筋线，按右键完成识别；按Esc键退出本次操作。";
inline constexpr const char* kPillarSamplePickEdge = "请选择柱边线！";
inline constexpr const char* kPillarSamplePickLabel = "请选择柱标识！";
inline constexpr const char* kPillarSamplePickSteelLine = "请选择柱钢筋线！";

// The hint of the stage (the right clicks so far); empty once all are done.
inline void PillarSampleHint(int Stage, std::string& Hint)
{
    switch (Stage) {
    case 0: Hint = kPillarSampleHintEdges; break;
    case 1: Hint = kPillarSampleHintLabels; break;
    case 2: Hint = kPillarSampleHintSteelLines; break;
    default: Hint.clear();
    }
}

// What a pick that found nothing of the stage's kind tells.
inline const char* PillarSampleNothingPicked(int Stage)
{
    return Stage == 0 ? kPillarSamplePickEdge : Stage == 1 ? kPillarSamplePickLabel : kPillarSamplePickSteelLine;
}

} // namespace kvld
