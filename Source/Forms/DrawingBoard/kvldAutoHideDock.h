#pragma once
// What an auto-hide tool form decides, without its window: dragged against a
// screen edge it docks there; while docked it slides away leaving a strip of
// kStrip pixels when the mouse is elsewhere, and comes back when it is over it.
#include <cstdint>

namespace kvld {

enum TAutoHideEdge : std::uint8_t { aheNone = 0, aheLeft = 1, aheTop = 2, aheRight = 4, aheBottom = 8 };

struct TAutoHideRect {
    int FLeft = 0;
    int FTop = 0;
    int FRight = 0;
    int FBottom = 0;
};

class TAutoHideDock {
public:
    static constexpr int kStrip = 8;
    static constexpr int kInterval = 200;

    std::uint8_t GetEdges() const { return FEdges; }
    // The timer runs exactly while an edge is set.
    bool TimerEnabled() const { return FEdges != aheNone; }

    // The rectangle proposed while dragging, limited to the screen in place;
    // the edges become the first of top, left, right, bottom that it touches.
    void Moving(TAutoHideRect& Rect, int ScreenWidth, int ScreenHeight);
    // Where the form stands fully shown at its edges; Left and Top in, changed.
    void ShowDocked(int& Left, int& Top, int Width, int Height, int ScreenWidth, int ScreenHeight) const;
    // A timer tick: shown when the mouse is over the form or a drop-down list of
    // it is open, else slid away to the strip.
    void Tick(bool MouseOver, bool ListDropped, int& Left, int& Top, int Width, int Height, int ScreenWidth,
              int ScreenHeight) const;

private:
    std::uint8_t FEdges = aheNone;
};

} // namespace kvld
