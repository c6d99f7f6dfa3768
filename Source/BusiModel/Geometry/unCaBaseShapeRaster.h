#pragma once
// The raster routines of the base shape unit: ellipses and elliptic arcs drawn
// pixel by pixel onto 32-bit bitmaps, for parameter drawings and snap symbols.
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldRect.h"

namespace kvld {
class TBitmap32;
}

// The ellipse inscribed in Rect (midpoint stepping); Filled adds the inside in FillColour.
void DrawEllipse32(kvld::TBitmap32& Bitmap, const kvld::TRect& Rect, bool AntiAlias, bool Filled,
                   kvld::TColor32 OutlineColour, kvld::TColor32 FillColour);

// The part of that ellipse between two angles in whole degrees (absolute values,
// the smaller first; counter-clockwise on the screen from the positive x axis).
void DrawArc32(kvld::TBitmap32& Bitmap, const kvld::TRect& Rect, int Angle1, int Angle2, bool AntiAlias,
               kvld::TColor32 Colour);
