#include "Platform/Grid/kvldGridAxis.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kvld {

TGridAxis CalcAxis(int LineWidth, int FixedCount, int FirstScrollCell, int CellCount, int ClientExtent,
                   std::function<int(int)> Extent)
{
    TGridAxis axis;
    axis.LineWidth = LineWidth;
    axis.FixedCount = FixedCount;
    axis.FirstScrollCell = FirstScrollCell;
    axis.CellCount = CellCount;
    axis.ClientExtent = ClientExtent;
    axis.Extent = std::move(Extent);
    int fixedEnd = 0;
    for (int i = 0; i < FixedCount && i < CellCount; ++i)
        fixedEnd += axis.GetExtent(i) + LineWidth;
    axis.FixedEnd = fixedEnd;
    axis.CellsEnd = fixedEnd;
    axis.LastVisibleEnd = fixedEnd;
    axis.LastVisible = FirstScrollCell;
    for (int i = FirstScrollCell; i < CellCount; ++i) {
        axis.CellsEnd += axis.GetExtent(i) + LineWidth;
        if (axis.CellsEnd > ClientExtent + LineWidth) {
            axis.CellsEnd = ClientExtent;
            break;
        }
        axis.LastVisible = i;
        axis.LastVisibleEnd = axis.CellsEnd;
    }
    return axis;
}

int CellStart(const TGridAxis& Axis, int Index)
{
    int pos = 0;
    int from = 0;
    if (Index >= Axis.FixedCount) {
        if (Index < Axis.FirstScrollCell)
            return -1;
        pos = Axis.FixedEnd;
        from = Axis.FirstScrollCell;
    }
    for (int i = from; i < Index; ++i) {
        pos += Axis.GetExtent(i) + Axis.LineWidth;
        if (pos > Axis.ClientExtent)
            return -1;
    }
    return pos;
}

bool BlockSpan(const TGridAxis& Axis, int Start, int End, bool IncludeLine, int& From, int& To)
{
    From = To = 0;
    if (Start > End || Start > Axis.LastVisible + 1)
        return false;
    if (Start >= Axis.FixedCount && Start < Axis.FirstScrollCell) {
        if (End < Axis.FirstScrollCell)
            return false;
        Start = Axis.FirstScrollCell;
    }
    if (End > Axis.LastVisible) {
        End = Axis.LastVisible;
        if (End < Axis.CellCount - 1)
            ++End;
        const int endStart = CellStart(Axis, End);
        if ((endStart < 0 || endStart > Axis.ClientExtent) && End > Start)
            --End;
    }
    const int start = CellStart(Axis, Start);
    if (start < 0)
        return false;
    int endStart = CellStart(Axis, End);
    int to = endStart < 0 ? start + Axis.GetExtent(Start) : endStart + Axis.GetExtent(End);
    to = std::min(to, Axis.ClientExtent);
    if (IncludeLine)
        to += Axis.LineWidth;
    From = start;
    To = to;
    return From <= To;
}

int CellAtPos(const TGridAxis& Axis, int Pos)
{
    int line = 0;
    int from = 0;
    if (Pos >= Axis.FixedEnd) {
        line = Axis.FixedEnd;
        from = Axis.FirstScrollCell;
    }
    for (int i = from; i < Axis.CellCount; ++i) {
        line += Axis.GetExtent(i) + Axis.LineWidth;
        if (Pos < line)
            return i;
        if (line > Axis.ClientExtent + Axis.LineWidth)
            break;
    }
    return -1;
}

int MaxScrollPosition(const TGridAxis& Axis, int LastCell)
{
    if (LastCell < Axis.FixedCount)
        return LastCell;
    int result = LastCell;
    int room = Axis.ClientExtent + Axis.LineWidth - Axis.FixedEnd;
    for (int i = LastCell; i >= Axis.FixedCount; --i) {
        const int extent = Axis.GetExtent(i);
        if (extent <= 0)
            continue;
        room -= extent + Axis.LineWidth;
        if (room < 0) {
            if (result == LastCell && Axis.GetExtent(LastCell) <= 0)
                result = i;
            break;
        }
        result = i;
    }
    return result;
}

int ScrollBarPosition(int Origin, int FixedCount, int MaxOrigin)
{
    if (MaxOrigin <= FixedCount)
        return 0;
    // Multiply-divide with rounding to the nearest position.
    const std::int64_t span = MaxOrigin - FixedCount;
    return static_cast<int>((static_cast<std::int64_t>(Origin - FixedCount) * kScrollBarMax + span / 2) / span);
}

int OriginFromThumb(int Position, int FixedCount, int MaxOrigin)
{
    const int origin =
        FixedCount + static_cast<int>(static_cast<std::int64_t>(Position) * (MaxOrigin - FixedCount) / kScrollBarMax);
    return std::clamp(origin, FixedCount, std::max(FixedCount, MaxOrigin));
}

} // namespace kvld
