#pragma once
// Drawing pieces the area and line-area graphics share: model points through
// the graphic's sheet and the view to the screen, and the highlighted edges of
// a selected outline.
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <string_view>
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
// Every closed edge as a thin line.
void DrawClosedOutline(IShapeCanvas& Canvas, const TArrayGPointF& Outline, TColor32 Color);

// Degrees in [0, 360) of the screen direction from P0 to P1 (Y pointing down);
// 90 or 270 for a vertical segment (X within 1e-6).
double GetScreenAngle(const TGPointF& P0, const TGPointF& P1);
// Base + Distance * (cos Angle, sin Angle), Angle in radians.
TGPointF PolarPoint(double Distance, double Angle, const TGPointF& Base);
// A length text (red, size 12, "tohama") at (X, Y) turned by Angle degrees. Between
// 90 and 180 it would read upside down: it starts its width back along the
// leader (-Angle - 90 degrees) and is turned by Angle + 180.
void DrawRotatedText(IShapeCanvas& Canvas, double X, double Y, double Angle, std::string_view Text);
// A leader of Length pixels from the screen point Anchor in the direction
// -Angle - 90 degrees, in Color; answers its far end.
TGPointF DrawLeader(IShapeCanvas& Canvas, const TGPointF& Anchor, double Angle, double Length, TColor32 Color);
// A dimension line from A to B with an arrow head at both ends.
void DrawArrowedLine(IShapeCanvas& Canvas, const TGPointF& A, const TGPointF& B, TColor32 Color);
// A name label: a black leader of Length pixels (DrawLeader), the text at its
// end turned by Angle degrees. Between 90 and 180 it would read upside down:
// it starts its width back towards the anchor and is turned by Angle + 180.
void DrawLeaderLabel(IShapeCanvas& Canvas, const TGPointF& Anchor, double Angle, double Length,
                     const TTextFont& Font, std::string_view Text);
// The length of every edge between consecutive model points, written along
// it in Size with the graphic's text colour and font.
void DrawPointLengths(TCaShapeGraphic& Graphic, IShapeCanvas& Canvas, const std::vector<GPointF>& Points, int Size,
                      const TViewTransform& View);
} // namespace kvld
