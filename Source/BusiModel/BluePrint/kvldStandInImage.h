#pragma once
// The backdrop of a sheet whose drawing file is gone: a blank sheet of paper
// covering the sheet's shapes, so that they can be seen and edited until the
// drawing is given again. It holds no picture: saving, cropping and turning
// change nothing, and nothing of it is ever written to the sheet's file.
#include "BusiModel/BluePrint/unCaBaseImage.h"

namespace kvld {

class TStandInImage : public TCaBaseImage {
    KVLD_CLASS(TStandInImage, TCaBaseImage)

public:
    TStandInImage() = default;
    TStandInImage(double Width, double Height) : FWidth(Width), FHeight(Height) {}

    double GetWidth() override { return FWidth; }
    double GetHeight() override { return FHeight; }
    // The view in the CAD backdrop colour, the paper white.
    void DrawView(TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const override;

    bool LoadFromFile(const std::filesystem::path&) override { return false; }
    void SaveToFile(const std::filesystem::path&) override {}
    void RotateClockwise() override {}
    void Rotate180() override {}
    void RotateCounterClockwise() override {}
    void FlipHorizontal() override {}
    void FlipVertical() override {}
    void Invert() override {}
    void SaveGraphicToFile(const std::filesystem::path&, const TBitmap32&) override {}
    void DrawPartToBitmap(int, int, TBitmap32&, int, int) override {}
    void DrawToBitmap(TBitmap32&) override {}
    void DrawToBitmapScaled(TBitmap32&, double) override {}
    // Raises "图纸文件已经不存在！不能截取！": there is no picture to cut.
    void Crop(const TRect&, const std::filesystem::path&, int, int) override;

private:
    double FWidth = 0;
    double FHeight = 0;
};

} // namespace kvld

class TCaBluePrint;

namespace kvld {
// The extent a stand-in for the sheet's drawing needs, in the sheet's image
// units: from the origin to the far corner of its placed shapes and its work
// area, with room beyond it for the axes' ends and labels (a tenth of the
// corner's distance or three tenths of the shapes' span, the larger); 1000 on
// a side where nothing is placed.
void StandInExtent(TCaBluePrint& Sheet, double& Width, double& Height);
} // namespace kvld
