#pragma once
// The sheet's work area as the views show it under the axis nets: once any
// corner is off the origin, its four sides 4 pixels wide in blue, alpha 200.
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "Platform/Graphics/kvldCanvas32.h"

namespace kvld {

inline void DrawWorkAreaFrame(const TCaWorkspaceData& Area, TBitmap32& Buffer, const TViewTransform& View)
{
    const TWSPoint& begin = Area.BeginPoint();
    const TWSPoint& end = Area.EndPoint();
    if (begin.X == 0 && begin.Y == 0 && end.X == 0 && end.Y == 0)
        return;
    constexpr TColor kWorkAreaColour = 0xFF0000;
    constexpr int kWidth = 4;
    constexpr int kAlpha = 200;
    const double left = WorldToScreenX(begin.X, View);
    const double top = WorldToScreenY(begin.Y, View);
    const double right = WorldToScreenX(end.X, View);
    const double bottom = WorldToScreenY(end.Y, View);
    DrawAlphaLine(Buffer, kWidth, kWorkAreaColour, kAlpha, left, top, right, top);
    DrawAlphaLine(Buffer, kWidth, kWorkAreaColour, kAlpha, right, top, right, bottom);
    DrawAlphaLine(Buffer, kWidth, kWorkAreaColour, kAlpha, right, bottom, left, bottom);
    DrawAlphaLine(Buffer, kWidth, kWorkAreaColour, kAlpha, left, bottom, left, top);
}

} // namespace kvld
