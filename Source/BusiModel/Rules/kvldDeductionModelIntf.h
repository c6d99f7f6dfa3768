#pragma once
// What the deduction calculators ask of the model: the placed shape they cut,
// its drawing sheet, its per-floor polygons, its component and that
// component's per-floor instances. The plan shapes, sheets and components
// implement these, as their classes lie above the rules; a calculator reaches
// them only through the interfaces and skips whatever does not offer one.
#include <string>
#include <string_view>

class TObject;
class TCaMultiPolygonList;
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

// One floor of a placed shape.
class IDeductionFloorItem {
public:
    // The floor number.
    virtual std::string GetFloor() = 0;
    // The polygons after the deductions; the cuts replace their contents.
    virtual TCaMultiPolygonList* GetMPList() = 0;
    // The polygons as built, before any deduction.
    virtual TCaMultiPolygonList* GetInMPList() = 0;
    // The unsaved list of parts cut away that still count with the component.
    virtual TCaMultiPolygonList* GetCutList() = 0;

protected:
    ~IDeductionFloorItem() = default;
};

// A placed plan shape.
class IDeductionShape {
public:
    // The sheet (offering IDeductionSheet); nullptr when none.
    virtual TObject* GetBluePrint() = 0;
    // The sheet component (offering IDeductionPrjComponent); nullptr when none.
    virtual TObject* GetPrjComponent() = 0;
    // Placed on its sheet.
    virtual bool GetIsAdded() = 0;
    virtual int GetFloorItemCount() = 0;
    virtual IDeductionFloorItem* GetFloorItem(int Index) = 0;
    // The InMPList of the floor of that number (letter case ignored), else the
    // shape's own polygons.
    virtual TCaMultiPolygonList* GetFloorInPolygons(std::string_view FloorNo) = 0;
    // The shapes that intersect or host it, in list order; nullptr for an entry
    // that cannot be resolved.
    virtual int GetIntersectShapeCount() = 0;
    virtual TObject* GetIntersectShape(int Index) = 0;
    // The bounding rectangle of the drawn outline (mm).
    virtual void GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) = 0;

protected:
    ~IDeductionShape() = default;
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
