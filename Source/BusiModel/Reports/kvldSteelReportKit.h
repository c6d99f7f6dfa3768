#pragma once
// What the steel report views share: the listing of a tree's leaves as rows,
// the walk over the bars of the project's steel summaries, a bar's count and
// diameter read strictly, and the floor texts and numbers the reports print.
#include "Library/DataView/unBaseDataView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IList;
class TCaBaseCompSteel;
class TCaBaseComponent;
class TCaProject;
class TCaSteelSummary;
class TCaSteelSummaryList;
class TObject;

namespace kvld {

class TBitmap32;

// Appends to Rows the items below Top, depth first, that Filter accepts and
// that have no children. Groups are never rows; with DescendGroups a group's
// members are listed whatever Filter says of the group, without it no group
// is entered. Objects that are no items are dropped with everything below.
void FlattenLeaves(const IList& Top, bool DescendGroups, const TBaseDataView::TFilterRowEvent& Filter,
                   std::vector<TObject*>& Rows);

// Calls Visit for each distinct bar of each summary of the list, summary by
// summary in list order.
void ForEachSummarySteel(TCaSteelSummaryList& List,
                         const std::function<void(TCaSteelSummary& Summary, TCaBaseCompSteel& Steel)>& Visit);

// A bar's count and diameter as numbers, or nothing when either text is no
// number: such a bar is left out of every steel report rather than stopping
// it, since one mistyped bar must not hide the steel of the whole project.
struct TSteelCountAndDiameter {
    std::int32_t Count = 0;
    double Diameter = 0;
};
std::optional<TSteelCountAndDiameter> ReadCountAndDiameter(const TCaBaseCompSteel& Steel);

// The floor count of the bar's component, 1 without a component.
std::int32_t SteelFloorNum(const TCaBaseCompSteel& Steel);

// The floor of a component as the joint report prints it: "基础层" itself,
// "第" + name, "其它楼层" for an empty name.
std::string JointFloorText(std::string_view FloorName);
// The floor as the planting-bar and embedded-part reports print it: "基础层"
// itself, else "第" + name (also for an empty name).
std::string PlantingFloorText(std::string_view FloorName);
// The floor's number: its number text read as an integer; failing that 0 for
// "基础层", the text before the first "层" read as an integer, else 0.
std::int32_t FloorNumberOf(std::string_view FloorNoText, std::string_view FloorName);
// The floor number text and the floor name of the component (empty without one).
std::string ComponentFloorNo(TCaBaseComponent* Component);
std::string ComponentFloorName(TCaBaseComponent* Component);

// The first index of 0 .. Count-1 for which Less(index) is false, found by
// halving over entries ordered so that Less holds for a leading run; Count
// when it holds for all. A new entry inserted there goes after every smaller
// entry and before the first equal one.
template <class TLess> int LowerBound(int Count, TLess&& Less)
{
    int low = 0;
    int high = Count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Less(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The project's name and its survey's compilation date (0), none without a project.
std::string ProjectNameOf(const TCaProject* Project);
double ProjectBzDate(const TCaProject* Project);

// Report pictures are sized in the engine's screen pixels, 96 to the inch,
// while report objects are measured in millimetres.
constexpr double kReportPixelsPerMm = 96 / 25.4;

// The stored bar figure of that code (any letter case) drawn on a Width by
// Height bitmap, fitted into the rectangle from (Margin, Margin) to (Width,
// Height) and transparent around it; nullptr when the standard steel store
// holds no such figure or the size is empty.
std::shared_ptr<TBitmap32> SteelFigurePicture(std::string_view Code, int Width, int Height, int Margin);

} // namespace kvld
