/*
 * Keeps a dragged form on the screen, remembers the edge it touches, and then computes where the
 * form stands when shown or slid away. Moving sets FEdges; ShowDocked and Tick only read it and
 * rewrite Left and Top, so an undocked form stays where it is.
 */
#include "Forms/DrawingBoard/kvldAutoHideDock.h"

#include <algorithm>

namespace kvld {

void TAutoHideDock::Moving(TAutoHideRect& Rect, int ScreenWidth, int ScreenHeight)
{
    const int width = Rect.FRight - Rect.FLeft;
    const int height = Rect.FBottom - Rect.FTop;
    // Each side is limited on its own, as the proposed rectangle is changed in place.
    Rect.FLeft = std::clamp(Rect.FLeft, 0, std::max(0, ScreenWidth - width));
    Rect.FTop = std::clamp(Rect.FTop, 0, std::max(0, ScreenHeight - height));
    // The right and bottom limits preserve the size: Left -20 and Right 180 become 0 and 200.
    Rect.FRight = std::clamp(Rect.FRight, std::min(width, ScreenWidth), ScreenWidth);
    Rect.FBottom = std::clamp(Rect.FBottom, std::min(height, ScreenHeight), ScreenHeight);
    // The first match wins, so a form pushed into the top left corner docks to the top alone.
    if (Rect.FTop == 0)
        FEdges = aheTop;
    else if (Rect.FLeft == 0)
        FEdges = aheLeft;
    else if (Rect.FRight == ScreenWidth)
        FEdges = aheRight;
    else if (Rect.FBottom == ScreenHeight)
        FEdges = aheBottom;
    else
        FEdges = aheNone;
}

void TAutoHideDock::ShowDocked(int& Left, int& Top, int Width, int Height, int ScreenWidth, int ScreenHeight) const
{
    if (FEdges & aheLeft)
        Left = 0;
    if (FEdges & aheTop)
        Top = 0;
    if (FEdges & aheRight)
        Left = ScreenWidth - Width;
    if (FEdges & aheBottom)
        Top = ScreenHeight - Height;
}

void TAutoHideDock::Tick(bool MouseOver, bool ListDropped, int& Left, int& Top, int Width, int Height,
                         int ScreenWidth, int ScreenHeight) const
{
    if (MouseOver) {
        ShowDocked(Left, Top, Width, Height, ScreenWidth, ScreenHeight);
        return;
    }
    if (ListDropped)
        return;
    // With Width 200 at the left edge, Left becomes 8 - 200 = -192, and 8 pixels stay visible.
    if (FEdges & aheLeft)
        Left = kStrip - Width;
    if (FEdges & aheTop)
        Top = kStrip - Height;
    if (FEdges & aheRight)
        Left = ScreenWidth - kStrip;
    if (FEdges & aheBottom)
        Top = ScreenHeight - kStrip;
}

} // namespace kvld
