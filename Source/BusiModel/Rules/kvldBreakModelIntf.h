#pragma once
// What the break calculators ask of the model beyond the deduction views: the
// section, host and line of a placed shape, the set kind, specialty and span
// shapes of a sheet component, and the polygon sub-components of a per-floor
// instance. The components implement these, as their classes lie above the
// rules; the shape's view is declared with the plan shapes, which answer it.
// Whatever does not offer one is passed over.
#include "BusiModel/Shapes/kvldBreakShapeIntf.h"

#include <string>
#include <string_view>
#include <vector>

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
    // Its floor instance Component, edited against the copy Reference, is
    // broken up into sheet components of its own along its pieces; each one
    // made is appended to Created.
    virtual void BreakUp(TObject* /*Component*/, TObject* /*Reference*/, std::vector<TObject*>& /*Created*/) {}
    // The edited span sub-components of Component carried into its per-span
    // section components.
    virtual void SyncSpanSections(TObject* /*Component*/, TObject* /*Reference*/) {}

protected:
    ~IBreakPrjComponent() = default;
};

} // namespace kvld
