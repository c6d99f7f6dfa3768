#pragma once
// What the deduction calculators ask of the model: the placed shape they cut
// and its per-floor polygons (declared in Geometry, below the plan shapes), its
// drawing sheet, its component and that component's per-floor instances. The
// sheets and components implement theirs, as their classes lie above the
// rules; a calculator reaches them only through the interfaces and skips
// whatever does not offer one.
#include "BusiModel/Geometry/kvldDeductionShapeIntf.h"

#include <string>
#include <string_view>

class TObject;
class TCaDeductItemScratchpad;

namespace kvld {

// The drawing sheet a shape lies on.
class IDeductionSheet {
public:
    // The sheet's axis-net link is active and holds an axis net.
    virtual bool HasAxisNet() = 0;
    // The floor number of the second storey of the project's building storeys;
    // empty when there are fewer than two.
    virtual std::string GetSecondStoreyNo() = 0;

protected:
    ~IDeductionSheet() = default;
};

// The component of a placed shape (the sheet component).
class IDeductionPrjComponent {
public:
    virtual std::string GetCompCategory() = 0;
    virtual std::string GetCompSubClass() = 0;
    // The per-floor instance (offering IDeductionComponent) whose floor number
    // equals the text without regard to letter case; nullptr when none.
    virtual TObject* FindFloorComponentByNo(std::string_view FloorNo) = 0;

protected:
    ~IDeductionPrjComponent() = default;
};

// A per-floor instance of a component.
class IDeductionComponent {
public:
    // Top and bottom elevation in mm; Stale when an elevation parameter read is
    // not yet calculated. Answers Top > Bottom.
    virtual bool GetTopBottomElevation(double& Top, double& Bottom, bool& Stale) = 0;
    virtual std::string GetFloorNo() = 0;
    // Where the calculators leave their deduction records.
    virtual TCaDeductItemScratchpad* GetDeductScratchpad() = 0;

protected:
    ~IDeductionComponent() = default;
};

} // namespace kvld
