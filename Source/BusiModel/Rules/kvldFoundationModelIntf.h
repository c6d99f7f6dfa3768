#pragma once
// What the vertical deduction run asks of a foundation's sheet component
// beyond the deduction views: the components that meet its section shapes,
// the shape it is placed as, and its line width. The sheet components answer
// it, as their class lies above the rules; one that does not is passed over.
#include <string>
#include <string_view>
#include <vector>

class TObject;

namespace kvld {

class IFoundationPrjComponent {
public:
    // The sheet components of the shapes that intersect its section shapes'
    // drawn shapes, in list order.
    virtual std::vector<TObject*> CollectSectionIntersectingComponents() = 0;
    // Its shape placed on a sheet (offering IDeductionShape and IHeightShape);
    // nullptr when none.
    virtual TObject* GetAddedDigitizerShape() = 0;
    // Its line width (mm).
    virtual double GetLineWidth() = 0;
    // Its floor instance (offering IMediatorComponent) on the floor of that
    // name, or the one whose floor range takes it in; nullptr when none.
    virtual TObject* FindOverlappingFloorComponent(std::string_view Floor) = 0;

protected:
    ~IFoundationPrjComponent() = default;
};

// A span of a foundation beam's floor item (besides IGirderSpan).
class IFormLengthSpan {
public:
    // The IDs (decimal texts) of the floor item's polygons that lie in it.
    virtual std::vector<std::string> GetPolygonIDs() const = 0;
    // Its component (offering IMediatorComponent); nullptr when none.
    virtual TObject* GetSpanComponent() = 0;

protected:
    ~IFormLengthSpan() = default;
};

} // namespace kvld
