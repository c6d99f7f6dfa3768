/*
 * Places a dialog near a mouse press and recomputes the result point from its fields at a scale of
 * one.
 */
#include "Forms/ShapeEditor/kvldVerifyCustomShape.h"

namespace kvld {

namespace {

constexpr int kLeftOfPress = 150;
constexpr int kAbovePress = 180;

} // namespace

TVerifyCustomShape::TPlace TVerifyCustomShape::PlaceBeside(int ScreenX, int ScreenY)
{
    TPlace place{ScreenX - kLeftOfPress, ScreenY - kAbovePress};
    // A press at x 100 gives -50, so Left becomes 250.
    if (place.Left < 0)
        place.Left = ScreenX + kLeftOfPress;
    if (place.Top < 0)
        place.Top = ScreenY + kAbovePress;
    return place;
}

void TVerifyCustomShape::btnOkClick()
{
    FEntry.SetScaleX(1.0);
    FEntry.SetScaleY(1.0);
    FEntry.ComputeEndPoint();
}

} // namespace kvld
