#pragma once
// The drawing sheet as the items lying on it see it: points, point lists and
// shapes find it by walking up their owners and convert coordinates through it.
// Only the operations the geometry needs so far are declared; the sheet itself
// adds the rest when it arrives. Items that lie on no sheet use scale 1.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
class TCaBaseFloor;
class TObject;

class ICaBluePrint {
public:
    // The horizontal scale, or the vertical one when only that was set.
    virtual double GetHorzScale() = 0;
    // The vertical scale, or the horizontal one when only that was set.
    virtual double GetVertScale() = 0;
    // Horizontal scale x (X - origin X).
    virtual double ImageToModelX(double X) = 0;
    // Vertical scale x (Y - origin Y).
    virtual double ImageToModelY(double Y) = 0;
    // Model / scale + origin, on both axes.
    virtual GPointF ModelToImage(const GPointF& P) = 0;
    // The point moved by the origin of the sheet's axis net.
    virtual GPointF AddAxisNetOrigin(const GPointF& P) = 0;
    // The point as offsets from that origin (point - origin), unscaled.
    virtual void ModelToAxis(double X, double Y, double& AxisX, double& AxisY)
    {
        const GPointF origin = AddAxisNetOrigin({0, 0});
        AxisX = X - origin.X;
        AxisY = Y - origin.Y;
    }
    // The power of ten to which quantities measured on the sheet are rounded.
    virtual std::int8_t GetRoundDigit() = 0;
    // The sheet's sheet-to-floor map object (a map offers ICaBluePrintMapToFloor)
    // and its floor; a sheet that maps no floors answers nullptr for both.
    virtual TObject* GetMapToFloor() { return nullptr; }
    virtual TCaBaseFloor* GetFloor() { return nullptr; }
    // The position text of a model point (the shape or region there); empty
    // where the sheet knows no positions.
    virtual std::string GetPositionText(double /*X*/, double /*Y*/) { return {}; }

    // What graphics, dimensions, notes and position texts ask of the sheet.
    virtual void SetHorzScale(double) {}
    virtual void SetVertScale(double) {}
    virtual double ModelToImageX(double X) { return ModelToImage({X, 0}).X; }
    virtual double ModelToImageY(double Y) { return ModelToImage({0, Y}).Y; }
    virtual std::string GetUnitCaption() { return {}; }
    // The position text of the region at a point; empty outside every region.
    virtual std::string GetRegionPositionText(double, double, double) { return {}; }
    // The number of plan shapes the sheet holds.
    virtual int GetDigitizerShapeCount() { return 0; }
    // The sheet's link to the project's axis nets (a TCaAxisNetListLink); nullptr without.
    virtual TObject* GetAxisNetListLink() { return nullptr; }
    // The plan shape whose label ID path is Path; nullptr when none.
    virtual TObject* FindShapeByLabelIDPath(std::string_view) { return nullptr; }
    // The per-floor components, for the floor numbered FloorNo, of the drawn
    // components of that category (and sub-class, unless empty) whose plan
    // shapes overlap the first added plan shape of the drawn component
    // Component: on the other sheets of that floor, then on this one; appended
    // as found, nothing de-duplicated. True when List is not empty.
    virtual bool CollectOverlappingOnFloor(TObject* /*Component*/, std::string_view /*Category*/,
                                           std::string_view /*SubClass*/, std::vector<TObject*>& List,
                                           std::string_view /*FloorNo*/)
    {
        return !List.empty();
    }
    // The sheet's name; the image position of the model origin of its axis
    // nets (false without a link), and setting it; the axis crossing nearest
    // to a model point (false without one).
    virtual std::string GetBluePrintName() { return {}; }
    virtual bool GetAxisNetRefPoint(double& /*X*/, double& /*Y*/) { return false; }
    virtual void SetAxisNetRefPoint(double /*X*/, double /*Y*/) {}
    virtual bool FindNearestAxisCrossing(double& /*X*/, double& /*Y*/, double /*PX*/, double /*PY*/) { return false; }
    // Emptied, then the sheets sharing this sheet's floor (this one among
    // them when it has a floor); nothing where the sheet knows no floors.
    virtual void GetSameFloorBluePrints(std::vector<TObject*>& List) { List.clear(); }
    // Takes a drawn steel shape out of the sheet's steel shapes and frees it;
    // false when the sheet does not hold it.
    virtual bool RemoveSteelShape(TObject* /*Shape*/) { return false; }
    // Whether the sheet has a current shape that is not being drawn: then the
    // shapes of the project's current component definition are marked.
    virtual bool HasCurrentShapeOfOtherKind() { return false; }

protected:
    ~ICaBluePrint() = default;
};

namespace kvld {
// The scales of the sheet an item lies on; 1 when it lies on none.
inline double HorzScaleOf(ICaBluePrint* Sheet) { return Sheet ? Sheet->GetHorzScale() : 1.0; }
inline double VertScaleOf(ICaBluePrint* Sheet) { return Sheet ? Sheet->GetVertScale() : 1.0; }
} // namespace kvld
