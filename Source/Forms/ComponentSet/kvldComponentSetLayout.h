#pragma once
// Where the parts of one line of the project component panel lie: painting
// draws them there and a click is tested against the same areas.
namespace unCaCompSetPageView {
class TCaBasePageViewItem;
}

namespace kvld {

struct TRowMetrics {
    int RowHeight = 18;
    // Indent per level and the side of the expand glyph.
    int LevelIndent = 8;
    int GlyphSize = 16;
};

// A horizontal band [Left, Right) of a line; empty when Left >= Right.
struct TBand {
    int Left = 0;
    int Right = 0;
    bool Empty() const { return Left >= Right; }
    // The glyph takes its left edge; icons take only their inside.
    bool HasFrom(int X) const { return !Empty() && X >= Left && X < Right; }
    bool HasInside(int X) const { return !Empty() && X > Left && X < Right; }
};

struct TRowLayout {
    TBand Glyph;
    TBand Visibility;  // sub-class and definition lines
    TBand Swatch;      // definition lines
    TBand Locate;      // component lines
    TBand Text;
};

// The line of Row in a list of width Width (its left edge 0).
TRowLayout LayoutRow(const unCaCompSetPageView::TCaBasePageViewItem& Row, int Width, const TRowMetrics& Metrics);

} // namespace kvld
