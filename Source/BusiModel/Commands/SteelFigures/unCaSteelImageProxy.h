#pragma once
// The view of a bar figure's paper on the drawing board: its zoom, its scroll
// offsets within an extent of twice the paper, and the conversions between
// screen pixels and drawing units.
#include "Platform/Graphics/kvldColorConvert.h"

#include <functional>
#include <memory>

namespace kvld {
class TBitmap32;
}

class TCaBaseImageDraw {
public:
    virtual ~TCaBaseImageDraw() = default;
    int Width = 200;
    int Height = 200;
    kvld::TColor32 Color = 0xFF000000;
    virtual void Draw(kvld::TBitmap32& Target, double X, double Y, double Scale) = 0;
};

// Paints a plain sheet of Width x Height in Color, stretched by the scale.
class TCaBitmapDraw : public TCaBaseImageDraw {
public:
    void Draw(kvld::TBitmap32& Target, double X, double Y, double Scale) override;
};

class TCaSteelImageProxy {
public:
    int GetPaperWidth() const { return FPaperWidth; }
    int GetPaperHeight() const { return FPaperHeight; }
    void SetPaperSize(int W, int H);
    kvld::TColor32 BackColor = 0xFFFFFFFF;
    float GetScale() const { return FScale; }
    void SetScale(double S) { FScale = static_cast<float>(S); }
    double MinScale = 0.15;
    double MaxScale = 16.0;
    int GetMarginX() const { return FMarginX; }
    int GetMarginY() const { return FMarginY; }
    float GetOffsetX() const { return FOffsetX; }
    float GetOffsetY() const { return FOffsetY; }
    float ScreenOffsetX() const { return FOffsetX * FScale; }
    float ScreenOffsetY() const { return FOffsetY * FScale; }
    int ViewWidth = 0;
    int ViewHeight = 0;
    int ExtentFactor = 2;
    std::function<void()> OnChange;

    // Offsets in screen pixels, clamped into the extent or centred in a view
    // wider than it.
    void SetOffset(double X, double Y);
    void ScrollBy(double DX, double DY);
    // The paper with its margins fitted into a W x H view and centred; a
    // paper without a side keeps the scale.
    void ShowAll(int W, int H);
    // One wheel step at the cursor (CX, CY); false when the scale stays.
    bool Zoom(bool In, double CX, double CY);
    // Drawing point to screen pixels and back.
    int ToScreenX(double X) const;
    int ToScreenY(double Y) const;
    double ToDrawingX(double SX) const;
    double ToDrawingY(double SY) const;
    // The paper drawn into the buffer at its screen place.
    void PaintPaper(kvld::TBitmap32& Bitmap);

private:
    int FPaperWidth = 0;
    int FPaperHeight = 0;
    float FScale = 1.0f;
    int FMarginX = 0;
    int FMarginY = 0;
    float FOffsetX = 0;
    float FOffsetY = 0;
    std::unique_ptr<TCaBitmapDraw> FPaperDraw;
};
