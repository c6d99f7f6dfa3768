/*
 * Stands in for a backdrop picture in tests that need one to exist but not to show anything.
 * Drawing, editing and saving do nothing, and no file is touched.
 */
#pragma once
// A backdrop picture of 10000 x 10000 that draws, loads and changes nothing;
// tests override what they watch.
#include "BusiModel/BluePrint/unCaBaseImage.h"

#include <filesystem>

namespace kvld::test {

class TStubPicture : public TCaBaseImage {
public:
    void DrawView(kvld::TBitmap32&, double, double, double) const override {}
    // Both sides are equal, so the size stays right even after a quarter turn that does nothing.
    double GetWidth() override { return 10000; }
    double GetHeight() override { return 10000; }
    // Reports success for any path, even a missing file, so callers carry on as after a real load.
    bool LoadFromFile(const std::filesystem::path&) override { return true; }
    void SaveToFile(const std::filesystem::path&) override {}
    void RotateClockwise() override {}
    void Rotate180() override {}
    void RotateCounterClockwise() override {}
    void FlipHorizontal() override {}
    void FlipVertical() override {}
    void Invert() override {}
    void SaveGraphicToFile(const std::filesystem::path&, const kvld::TBitmap32&) override {}
    void DrawPartToBitmap(int, int, kvld::TBitmap32&, int, int) override {}
    void DrawToBitmap(kvld::TBitmap32&) override {}
    void DrawToBitmapScaled(kvld::TBitmap32&, double) override {}
    void Crop(const kvld::TRect&, const std::filesystem::path&, int, int) override {}
};

} // namespace kvld::test
