#pragma once
// Texts of the drawing layer: measured line by line, turned along a segment so
// that they stay readable, centred on a point or beside a segment. Where a
// text goes is computed apart from painting it, from the text's box in pixels.
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldRect.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <string>
#include <string_view>

namespace kvld {

// Where a text is drawn: its reference pixel (truncated toward zero) and its
// final angle in degrees; an angle of exactly 0 draws it unrotated.
struct TTextPlacement {
    int X = 0;
    int Y = 0;
    double Angle = 0;
};

// The platform's text-rectangle flags of an alignment code: 0 at the start
// (left), 1 at the end (right), 2 and any other code centred; always with word break.
int AlignmentTextFlags(int Alignment);

// A text along a model segment (dimensions, labels): Width and Height are the
// text's box in pixels, the offsets in pixels; the view maps model points as
// (origin + point) * Scale - view offset. Between 90 and 270 degrees the text is
// turned over.
TTextPlacement PlaceTextAlongSegment(TGPointF P1, TGPointF P2, double OriginX, double OriginY, double ViewX,
                                     double ViewY, double Scale, double Width, double Height, int Alignment,
                                     double OffsetAlong, double OffsetAcross);
// A text centred on an anchor pixel beside a model segment, Distance model units away.
TTextPlacement PlaceSegmentLabel(TGPointF P1, TGPointF P2, TGPointF Anchor, double Scale, double Width, double Height,
                                 double Distance);
// A text at a segment given in pixels.
TTextPlacement PlaceTextBesideSegment(TGPointF P1, TGPointF P2, int Alignment, double Width, double Height);

// Cuts the text at each CR LF: Width the widest piece, Height the pieces times
// the height of the whole text; answers the number of pieces.
int MeasureTextLines(std::string_view Text, const TTextFont& Font, int& Height, int& Width);
// The text in the rectangle with the platform's text flags (left 0, centre 1,
// right 2, word break 0x10); "&&" shows one "&".
void DrawTextInRect(TBitmap32& Bitmap, const TRect& Rect, int Flags, std::string_view Text, const TTextFont& Font);
// The text turned by Angle degrees at (X, Y), its lines TotalHeight apart in all.
void DrawRotatedText(TBitmap32& Bitmap, int X, int Y, double Angle, int TotalHeight, std::string_view Text,
                     const TTextFont& Font, int LineShift = 0);
// Draws what the placements above answer.
void DrawTextAlongSegment(TBitmap32& Bitmap, TGPointF P1, TGPointF P2, double OriginX, double OriginY, double ViewX,
                          double ViewY, double Scale, std::string_view Text, const TTextFont& Font, int Alignment,
                          double OffsetAlong, double OffsetAcross);
void DrawSegmentLabel(TBitmap32& Bitmap, TGPointF P1, TGPointF P2, TGPointF Anchor, double Scale, std::string_view Text,
                      const TTextFont& Font, int Alignment, double Distance);
void DrawTextBesideSegment(TBitmap32& Bitmap, TGPointF P1, TGPointF P2, int Alignment, const TTextFont& Font,
                           std::string_view Text);
// The text's box centred on (CentreX, CentreY).
void DrawCenteredText(TBitmap32& Bitmap, std::string_view Text, TColor32 Color, std::string_view FontName,
                      int FontSize, double CentreX, double CentreY);
// The same at the font size of the integer part of 9 x Scale.
void DrawCenteredScaledText(TBitmap32& Bitmap, std::string_view Text, TColor32 Color, std::string_view FontName,
                            double CentreX, double CentreY, double Scale);
// The caller's text becomes its escaped form, then is written into the rectangle.
void CanvasTextRectEscaped(TBitmap32& Bitmap, const TRect& Rect, std::string& Text, int Flags,
                           const TTextFont& Font);
void CanvasTextOutEscaped(TBitmap32& Bitmap, int X, int Y, std::string_view Text, const TTextFont& Font);

} // namespace kvld
