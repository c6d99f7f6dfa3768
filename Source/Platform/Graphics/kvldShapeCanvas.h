#pragma once
// What the plan-shape graphics draw with: the primitives of the buffered
// drawing layer over one bitmap, in screen pixels. The bitmap canvas paints;
// the recording canvas writes one line of text per call, so that what a graphic
// draws (colours, widths, points) can be checked without looking at pixels.
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The polygon with every edge moved Distance pixels outward (either winding).
TArrayGPointF GrowPolygon(const TArrayGPointF& Points, double Distance);

class IShapeCanvas {
public:
    virtual ~IShapeCanvas() = default;
    // Width 0 or less: a one-pixel line in Color; else a band of that width
    // outlined in Color and filled with Fill.
    virtual void DrawLine(TColor32 Color, double X1, double Y1, double X2, double Y2, TColor32 Fill,
                          double Width) = 0;
    // 4 pixels of Color1, 4 of Color2.
    virtual void DrawDashedLine(TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2) = 0;
    // The two long sides of the band of that width.
    virtual void DrawBandSides(TColor32 Color, double X1, double Y1, double X2, double Y2, double Width) = 0;
    virtual void DrawPolygon(const TArrayGPointF& Points, TColor32 Outline, TColor32 Fill) = 0;
    // Right and bottom outside; the pixels are replaced, not blended.
    virtual void FillRect(const TRect& Rect, TColor32 Color) = 0;
    // A one-pixel frame inside the rectangle.
    virtual void FrameRect(const TRect& Rect, TColor32 Color) = 0;
    // The text along the pixel segment P1-P2, placed and turned as the drawing
    // layer places texts along segments: at P1 (0), P2 (1) or the middle (2),
    // moved Along and Across pixels; turned over between 90 and 270 degrees.
    virtual void DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, double Across, double Along,
                                      int Alignment, const TTextFont& Font, std::string_view Text) = 0;
    // The text turned by Angle degrees counter-clockwise about its top left (X, Y).
    virtual void DrawRotatedText(double X, double Y, double Angle, const TTextFont& Font, std::string_view Text) = 0;
    // Word-wrapped; Alignment 0 left, 1 right, else centred.
    virtual void DrawTextInRect(const TRect& Rect, std::string_view Text, const TTextFont& Font, int Alignment) = 0;
    virtual TTextExtent MeasureText(std::string_view Text, const TTextFont& Font) = 0;
    // The picture scaled by Zoom and centred on (X, Y), turned by Angle
    // degrees counter-clockwise on the screen; nothing when the square of half
    // its scaled width around the point lies outside the bitmap.
    virtual void DrawPicture(const TBitmap32& Picture, double X, double Y, double Zoom, double Angle) = 0;
};

// Paints on a bitmap through the drawing layer, with its visibility test and
// its overflow fallback both on.
class TBitmapShapeCanvas : public IShapeCanvas {
public:
    explicit TBitmapShapeCanvas(TBitmap32& Bitmap);

    void DrawLine(TColor32 Color, double X1, double Y1, double X2, double Y2, TColor32 Fill, double Width) override;
    void DrawDashedLine(TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2) override;
    void DrawBandSides(TColor32 Color, double X1, double Y1, double X2, double Y2, double Width) override;
    void DrawPolygon(const TArrayGPointF& Points, TColor32 Outline, TColor32 Fill) override;
    void FillRect(const TRect& Rect, TColor32 Color) override;
    void FrameRect(const TRect& Rect, TColor32 Color) override;
    void DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, double Across, double Along, int Alignment,
                              const TTextFont& Font, std::string_view Text) override;
    void DrawRotatedText(double X, double Y, double Angle, const TTextFont& Font, std::string_view Text) override;
    void DrawTextInRect(const TRect& Rect, std::string_view Text, const TTextFont& Font, int Alignment) override;
    TTextExtent MeasureText(std::string_view Text, const TTextFont& Font) override;
    void DrawPicture(const TBitmap32& Picture, double X, double Y, double Zoom, double Angle) override;

private:
    TBitmap32& FBitmap;
    TCaBufferDraw FDraw;
};

// Records every call as one line: the operation's name, its colours in
// hexadecimal ("0xFF007F00") and its numbers as written by the shortest
// decimal form. Texts measure CharWidth pixels per byte and LineHeight per line.
class TRecordingShapeCanvas : public IShapeCanvas {
public:
    std::vector<std::string> Calls;
    int CharWidth = 8;
    int LineHeight = 14;

    void DrawLine(TColor32 Color, double X1, double Y1, double X2, double Y2, TColor32 Fill, double Width) override;
    void DrawDashedLine(TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2) override;
    void DrawBandSides(TColor32 Color, double X1, double Y1, double X2, double Y2, double Width) override;
    void DrawPolygon(const TArrayGPointF& Points, TColor32 Outline, TColor32 Fill) override;
    void FillRect(const TRect& Rect, TColor32 Color) override;
    void FrameRect(const TRect& Rect, TColor32 Color) override;
    void DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, double Across, double Along, int Alignment,
                              const TTextFont& Font, std::string_view Text) override;
    void DrawRotatedText(double X, double Y, double Angle, const TTextFont& Font, std::string_view Text) override;
    void DrawTextInRect(const TRect& Rect, std::string_view Text, const TTextFont& Font, int Alignment) override;
    TTextExtent MeasureText(std::string_view Text, const TTextFont& Font) override;
    void DrawPicture(const TBitmap32& Picture, double X, double Y, double Zoom, double Angle) override;

    // The recorded calls whose line starts with Prefix.
    std::vector<std::string> CallsStartingWith(std::string_view Prefix) const;
};

} // namespace kvld
