/*
 * Splits a line into bands: glyph and text are placed from the left by level, visibility and
 * swatch from the right edge.
 */
#include "Forms/ComponentSet/kvldComponentSetLayout.h"

#include "Forms/ComponentSet/unCaCompSetPageView.h"

namespace kvld {

TRowLayout LayoutRow(const unCaCompSetPageView::TCaBasePageViewItem& Row, int Width, const TRowMetrics& Metrics)
{
    TRowLayout layout;
    const int glyphLeft = Row.Level * Metrics.LevelIndent;
    layout.Glyph = {glyphLeft, glyphLeft + Metrics.GlyphSize};
    const int textLeft = layout.Glyph.Right + 2;
    switch (Row.Level) {
    case 0:
        layout.Visibility = {Width - 54, Width - 38};
        layout.Text = {textLeft, Width - 56};
        break;
    case 1:
        layout.Visibility = {Width - 54, Width - 38};
        layout.Swatch = {Width - 36, Width - 20};
        layout.Text = {textLeft, Width - 56};
        break;
    default:
        // At level 2 with default metrics the glyph is [16, 32) and the text starts at 34, so this
        // band is [17, 33) and overlaps the glyph.
        layout.Locate = {textLeft - 17, textLeft - 1};
        layout.Text = {textLeft, Width - 2};
        break;
    }
    return layout;
}

} // namespace kvld
