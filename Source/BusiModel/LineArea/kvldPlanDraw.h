#pragma once
// Drawing pieces the area and line-area graphics share: model points through
// the graphic's sheet and the view to the screen, and the highlighted edges of
// a selected outline.
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <vector>

struct GPointF;
class TCaShapeGraphic;

namespace kvld {
struct TViewTransform;

// Screen points of model points (through the graphic's sheet when it has one).
TArrayGPointF ScreenPoints(TCaShapeGraphic& Graphic, const std::vector<GPointF>& Points, const TViewTransform& View);
// Every closed edge of the screen outline as a band 4 wide with a dashed line:
// edge Selected with a blue border, the others red; the band filled red at
// FillAlpha.
void DrawEdgeBands(IShapeCanvas& Canvas, const TArrayGPointF& Outline, int Selected, int FillAlpha);
// Every closed edge as a red dashed line (instances of the current definition).
void DrawDashedOutline(IShapeCanvas& Canvas, const TArrayGPointF& Outline, TColor32 Color);
} // namespace kvld
