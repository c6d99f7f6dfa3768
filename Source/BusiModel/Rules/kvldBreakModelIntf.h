#pragma once
// What the break calculators ask of the model beyond the deduction views: the
// section, host and line of a placed shape, the set kind, specialty and span
// shapes of a sheet component, and the polygon sub-components of a per-floor
// instance. The plan shapes and components implement these, as their classes
// lie above the rules; whatever does not offer one is passed over.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <string_view>

class TObject;
class TCaMultiPolygon;

// The polygon sub-components of a per-floor instance.
class ICaComponentDeductionCalc {
public:
    // 1 keeps no sub-components; otherwise exactly Count, surplus ones deleted
    // from the end, missing ones created as copies of the component. Always true.
    virtual bool SetMultiPolygonSubCount(int Count) = 0;
    virtual void SetIsMultiPolygonMaster(bool Value) = 0;
    // The children (each offering ICaComponentDeductionCalc); nullptr out of range.
    virtual int GetChildCount() = 0;
    virtual TObject* GetChild(int Index) = 0;
    // The polygon takes the component's ID as CompID, the component's polygon
    // number becomes the polygon's ID, and its length parameter becomes the
    // polygon's area divided by its line width.
    virtual void AssignPolygon(TCaMultiPolygon* Polygon) = 0;
    // Itself when its ID is ID, else its first child of that ID; nullptr.
    virtual TObject* FindByID(std::string_view ID) = 0;
    // The multi-polygon component it is a polygon sub-component of; nullptr
    // when it is none.
    virtual TObject* GetMultiPolygonMaster() { return nullptr; }

protected:
    ~ICaComponentDeductionCalc() = default;
};

namespace kvld {

// A placed shape as the break and dig rules compare it.
class IBreakShape {
public:
    // The shape a parasitic shape (a coping) sits on; nullptr when none.
    virtual TObject* GetHostShape() = 0;
    virtual bool IsParasitic() = 0;
    // 1 for line-like shapes.
    virtual int GetGeometryKind() = 0;
    // The first and the last point of the point list; false with fewer than two.
    virtual bool GetFirstLastPoints(GPointF& First, GPointF& Last) = 0;
    // The centre-line length its graphic reports (mm).
    virtual double GetCentreLineLength() = 0;
    virtual bool HasParameterizeShape() = 0;
    // A section parameter of the parameterized shape ("断面面积"); 0 when absent.
    virtual double GetSectionParamValue(std::string_view Name) = 0;
    // The text of a dig-shape parameter of the parameterized shape ("墙体厚度").
    virtual std::string GetDigShapeParamText(std::string_view Name) = 0;
    // The area its graphic reports (mm²), times its slope multiplier when that
    // is positive.
    virtual double GetArea() = 0;
    // The class name of its graphic ("TCaShapeLineArea" ...).
    virtual std::string GetGraphicClassName() = 0;

protected:
    ~IBreakShape() = default;
};

// A sheet component as the break calculators read and shape it.
class IBreakPrjComponent {
public:
    // The specialty ("装饰装修工程" ...).
    virtual std::string GetCompSpec() = 0;
    // The "类别" parameter of its component set; "基础主梁" without one.
    virtual std::string GetSetKind() = 0;
    // The index in its owner's list; -1 without owner.
    virtual int GetOwnerIndex() = 0;
    // The largest number of children among its floor instances.
    virtual int GetMaxSubCount() = 0;
    // The list of per-span section shapes becomes Count long; a longer one is
    // shortened only when Shrink.
    virtual void SetSpanShapeCount(int Count, bool Shrink) = 0;

protected:
    ~IBreakPrjComponent() = default;
};

} // namespace kvld
