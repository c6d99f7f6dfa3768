#pragma once
// Integer rectangle of the drawing routines: Left and Top inside, Right and Bottom
// as the routine using it states.
namespace kvld {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

} // namespace kvld
