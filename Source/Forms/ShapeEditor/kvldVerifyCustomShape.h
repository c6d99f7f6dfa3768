#pragma once
// What the vertex-locating dialog of the polygon editor ("顶点定位") decides
// without its widgets: the fields of the typed end-point dialog shown from the
// reference and result points at the view's zoom, and the result point typed
// as millimetre offsets or as angle and distance from the reference point.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Forms/BoardDialogs/kvldVerifyEntry.h"

namespace kvld {

class TVerifyCustomShape {
public:
    // Beside the press: 150 pixels left of it and 180 above, or right of and
    // below it where that would leave the screen.
    struct TPlace {
        int Left = 0;
        int Top = 0;
    };
    static TPlace PlaceBeside(int ScreenX, int ScreenY);

    void SetReferencePoint(GPointF Point) { FEntry.SetStartPoint(Point.X, Point.Y); }
    void SetResultPoint(GPointF Point) { FEntry.SetEndPoint(Point.X, Point.Y); }
    void SetScaleX(double Value) { FEntry.SetScaleX(Value); }
    void SetScaleY(double Value) { FEntry.SetScaleY(Value); }
    GPointF GetResultPoint() const { return {FEntry.GetEndPoint().X, FEntry.GetEndPoint().Y}; }
    // The fields: switches, offsets, their labels, angle and distance.
    TVerifyEntry& Fields() { return FEntry; }
    const TVerifyEntry& Fields() const { return FEntry; }

    // On show: the fields from the two points at the scales.
    void ShowValues() { FEntry.FillFromPoints(); }
    // The result point from the page shown; the typed values are millimetres
    // of the model, so the scales take no part.
    void btnOkClick();

private:
    TVerifyEntry FEntry;
};

} // namespace kvld
