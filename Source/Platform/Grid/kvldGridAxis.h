#pragma once
// The geometry of one axis of a grid (columns across, rows down), computed afresh
// from the client size: where the fixed cells end, which scrolling cells are
// fully visible, the pixel span of a block of cells, the cell under a point and
// the largest scroll position that still shows a given last cell. A cell whose
// extent is 0 or negative takes no space.
#include <functional>

namespace kvld {

struct TGridAxis {
    int LineWidth = 0;      // grid line width on this axis, 0 without its lines
    int FixedEnd = 0;       // pixel end of the fixed cells, lines included
    int CellsEnd = 0;       // pixel end of the cells drawn, at most ClientExtent
    int ClientExtent = 0;
    int LastVisible = 0;    // last fully visible cell (a cut-off trailing line counts as visible)
    int LastVisibleEnd = 0; // pixel end of LastVisible, its line included
    int FixedCount = 0;
    int FirstScrollCell = 0;
    int CellCount = 0;
    std::function<int(int)> Extent;

    int GetExtent(int Index) const { return Extent(Index); }
};

// Walks the cells from FirstScrollCell as far as the client extent reaches.
TGridAxis CalcAxis(int LineWidth, int FixedCount, int FirstScrollCell, int CellCount, int ClientExtent,
                   std::function<int(int)> Extent);

// The pixel at which cell Index starts: counted from 0 inside the fixed area and
// from FixedEnd after FirstScrollCell; -1 for a scrolled-away cell.
int CellStart(const TGridAxis& Axis, int Index);

// The screen span [From, To) of the cells Start..End; false when it is empty.
// With IncludeLine the trailing grid line belongs to the span.
bool BlockSpan(const TGridAxis& Axis, int Start, int End, bool IncludeLine, int& From, int& To);

// The cell under a pixel, or -1 beyond the last cell.
int CellAtPos(const TGridAxis& Axis, int Pos);

// The largest first scrolling cell that still shows LastCell.
int MaxScrollPosition(const TGridAxis& Axis, int LastCell);

// Scroll-bar positions run 0..127 over [FixedCount, MaxOrigin].
inline constexpr int kScrollBarMax = 127;
int ScrollBarPosition(int Origin, int FixedCount, int MaxOrigin);
int OriginFromThumb(int Position, int FixedCount, int MaxOrigin);

} // namespace kvld
