#pragma once
// What the deduction calculators ask of a placed plan shape and of its
// per-floor polygons. Declared here, below the plan shapes, so that they answer
// it themselves; the sheet and component sides stay with the rules
// (Rules/kvldDeductionModelIntf.h), as their classes lie above them.
#include <string>
#include <string_view>

class TObject;
class TCaMultiPolygonList;

namespace kvld {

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
    // The sheet (offering IDeductionSheet); nullptr when none. Named apart
    // from the shapes' own GetBluePrint, which answers the sheet's interface.
    virtual TObject* GetBluePrintObject() = 0;
    // The sheet component (offering IDeductionPrjComponent); nullptr when none.
    virtual TObject* GetPrjComponent() = 0;
    // Placed on its sheet.
    virtual bool GetIsAdded() const = 0;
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

} // namespace kvld
