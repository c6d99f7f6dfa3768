#pragma once
// How a strip footing's main bars meet the strip footings around it: the
// joints found along its axis (corners, T joints, crossings that interrupt
// the bars) and free ends, ordered along the plan, and the summary the main
// bars take their run and breaks from.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TObject;

// One joint or free end along a footing.
struct TInterRecord {
    TObject* Component = nullptr;
    std::string JointKind;
    double Width = 0;
    bool Through = false;
    GPointF Point;
};

namespace kvld {

// The setting values that decide where bars of same-category strips run.
inline constexpr std::string_view kLongThrough = "十字形相交,纵向贯通,横向不贯通;";
inline constexpr std::string_view kCrossThrough = "十字形相交,横向贯通,纵向不贯通;";
inline constexpr std::string_view kAllThrough = "\"L\"形,\"T\"字形,\"十\"字形全部贯通布置";

// A strip's axis, width and category ("主条基" when its parameter is empty).
struct TStripAxis {
    TObject* Component = nullptr;
    GPointF P0;
    GPointF P1;
    double Width = 0;
    std::string Category;
};

// The main-bar run of a footing as its joints describe it.
struct TStressJointSummary {
    GPointF StartPoint;
    GPointF EndPoint;
    double StartWidth = 0;
    double EndWidth = 0;
    std::int32_t FreeEndCount = 0;
    std::int32_t CrossCount = 0;
    double CrossWidthSum = 0;
    bool StartBreak = false;
    bool EndBreak = false;
};

// Smaller X first; for X equal within 0.1, larger Y first.
void SortJointRecords(std::vector<TInterRecord>& Records);
// Joints of the main bars of Footing with its strip neighbours ("L型", "T型",
// interrupting "十字") and its free ends; Setting is
// "相同类别条形基础相交时，受力筋的布置范围".
std::vector<TInterRecord> CollectStressJoints(const TStripAxis& Footing, const std::vector<TStripAxis>& Neighbours,
                                              std::string_view Setting);
// Sorts the records and sums them up.
TStressJointSummary SummarizeJoints(std::vector<TInterRecord>& Records, std::string_view Setting);

} // namespace kvld
