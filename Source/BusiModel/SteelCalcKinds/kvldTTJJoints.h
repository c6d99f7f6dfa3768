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
    // The joint is a foundation beam the footing ends on.
    bool Beam = false;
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
    // A foundation beam: the footing's main bars stop at an end on it.
    bool IsBeam = false;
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
// interrupting "十字"), the foundation beams it ends on ("T型", breaking the
// bars whatever the setting) and its free ends; Setting is
// "相同类别条形基础相交时，受力筋的布置范围".
std::vector<TInterRecord> CollectStressJoints(const TStripAxis& Footing, const std::vector<TStripAxis>& Neighbours,
                                              std::string_view Setting);
// Sorts the records and sums them up.
TStressJointSummary SummarizeJoints(std::vector<TInterRecord>& Records, std::string_view Setting);

// A neighbour of a footing as its distribution bars see it: a strip with its
// axis ends, or an isolated footing with the centre of its outline's box and
// whether the footing, cut by it, keeps a piece without holes or falls apart.
struct TDistNeighbour {
    TObject* Component = nullptr;
    bool IsStrip = true;
    bool HasAxis = false;
    GPointF C;
    GPointF G;
    std::vector<GPointF> Outer;
    double Width = 0;
    std::string Category;
    bool CutIsJoint = false;
    // A foundation beam, met as a strip is but never run through.
    bool IsBeam = false;
};

// The footing's plan for its distribution bars: its axis ends (in order),
// width, outline and category.
struct TDistFooting {
    GPointF S;
    GPointF E;
    double Width = 0;
    std::vector<GPointF> Outline;
    std::string Category;
};

// The two ends ("无") and the joints of the distribution bars with the
// neighbours: "L形", "T形" and "十字" with their half widths and through
// flags. Cross is "相同类别条形基础相交时，受力筋的布置范围", AllOpenAtL
// "L形相交时条基分布钢筋是否均不贯通".
std::vector<TInterRecord> CollectDistJoints(const TDistFooting& Footing, const std::vector<TDistNeighbour>& Neighbours,
                                            std::string_view Cross, std::string_view AllOpenAtL);
// Sorted records with the first two ends replaced by the L and T joints
// that meet them; each neighbouring pair is one segment of bars.
std::vector<TInterRecord> DistSegmentRecords(std::vector<TInterRecord> Records);

} // namespace kvld
