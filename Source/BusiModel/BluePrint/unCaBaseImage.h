#pragma once
// The backdrop of a drawing sheet as the rest of the model sees it: a CAD drawing
// or a raster picture behind one abstract image class. The raster classes keep
// their picture in a TCaGdipImage of the graphics layer.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldNotifyEvent.h"
#include "Platform/Graphics/kvldRect.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kvld::cad {
struct TCadPoint;
}

class TCaBaseImage : public TObject {
    KVLD_CLASS(TCaBaseImage, TObject)

public:
    TCaBaseImage() = default;

    const std::filesystem::path& GetFileName() const { return FFileName; }
    virtual void SetFileName(const std::filesystem::path& FileName) { FFileName = FileName; }
    virtual double GetDpiX() { return 0.0; }
    virtual double GetDpiY() { return 0.0; }
    virtual int GetRotation() { return 0; }
    // Only a CAD drawing turns by a stored rotation.
    virtual void SetRotation(int) {}
    // The raster cache's memory budget in pixels of 4 bytes: a raster picture
    // of more pixels is held as a reduced copy. Drawings have none.
    virtual void SetPixelBudget(std::int64_t) {}
    // The zoom of the view that shows the picture (screen pixels per image
    // unit), told by the view when it paints; picks on the picture measure
    // their reach in screen pixels at it.
    virtual void SetViewZoom(double) {}
    // Called when the picture changes.
    virtual void SetOnChange(kvld::TNotifyEvent Event) { FOnChange = Event; }
    kvld::TNotifyEvent GetOnChange() const { return FOnChange; }
    // Hears the share of the file read, in percent, while a CAD drawing
    // loads; a raster picture reads in one step and reports nothing.
    virtual void SetOnProgress(std::function<void(int Percent)>) {}
    // The scale a CAD drawing suggests for a sheet that has none; false for pictures.
    virtual bool GetDefaultScale(double& Value) const
    {
        Value = 0;
        return false;
    }
    // Only a CAD drawing waits for a redraw.
    virtual bool GetDrawPending() const { return false; }
    virtual void SetDrawPending(bool) {}
    // The image at Zoom with its top-left corner at (-OffsetX, -OffsetY).
    virtual void DrawView(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const = 0;
    // Turns the picture by any angle; a CAD drawing stays as it is.
    virtual void RotateByAngle(double) {}

    virtual double GetWidth() = 0;
    virtual double GetHeight() = 0;
    // False when the file cannot be read.
    virtual bool LoadFromFile(const std::filesystem::path& FileName) = 0;
    virtual void SaveToFile(const std::filesystem::path& FileName) = 0;
    virtual void RotateClockwise() = 0;
    virtual void Rotate180() = 0;
    virtual void RotateCounterClockwise() = 0;
    virtual void FlipHorizontal() = 0;
    virtual void FlipVertical() = 0;
    virtual void Invert() = 0;
    // Writes the bitmap as a picture of this class; raises "保存文件出错！".
    virtual void SaveGraphicToFile(const std::filesystem::path& FileName, const kvld::TBitmap32& Bitmap) = 0;
    // The part (Left, Top, Width, Height) stretched over the whole bitmap.
    virtual void DrawPartToBitmap(int Left, int Top, kvld::TBitmap32& Bitmap, int Width, int Height) = 0;
    // The whole picture stretched over the whole bitmap.
    virtual void DrawToBitmap(kvld::TBitmap32& Bitmap) = 0;
    // A copy of the picture scaled by Scale (each side truncated) into the
    // bitmap, which takes that size.
    virtual void DrawToBitmapScaled(kvld::TBitmap32& Bitmap, double Scale) = 0;
    // Reads the picture from the bytes of a picture file; false when they hold
    // none. Only raster pictures read any.
    virtual bool LoadFromStream(std::string_view) { return false; }
    // Writes the picture held in Bytes in the format of the file's extension
    // ("保存文件出错！" when that fails); a class that cannot raises
    // "方法未实现！".
    virtual void SaveStreamToFile(const std::filesystem::path& FileName, std::string_view Bytes);
    // Writes the rectangle (Right and Bottom outside) of the image to a file.
    virtual void Crop(const kvld::TRect& Rect, const std::filesystem::path& FileName, int OutWidth,
                      int OutHeight) = 0;
    virtual double GetUnitFactor() { return 1.0; }
    virtual double GetCadScale() { return 1.0; }
    // Snapping to the drawing's own points (Tolerance becomes the distance
    // found); a picture has none.
    virtual bool SnapToImage(double& /*Tolerance*/, bool /*LoadBluePrint*/, bool /*AllowEntitySnap*/,
                             std::string& /*SnapKind*/, kvld::cad::TCadPoint& /*Point*/, double /*X*/,
                             double /*Y*/) const
    {
        return false;
    }
    virtual bool IsLoading() { return false; }
    virtual bool IsLoaded() { return true; }
    // The picture's drawing data is not held (a CAD view brought back from
    // the render buffer keeps only its renderings); a raster picture always
    // holds its pixels.
    virtual bool IsPictureMissing() { return false; }
    // Expires when the image is freed: a view showing an image another owner
    // keeps (the project's picture cache) checks it before each use.
    std::weak_ptr<const void> GetLifeToken() const { return FLife; }

protected:
    void Changed() { FOnChange(this); }

private:
    std::filesystem::path FFileName;
    kvld::TNotifyEvent FOnChange;
    std::shared_ptr<const char> FLife = std::make_shared<const char>('\0');
};

namespace kvld {

// The raster pictures: every operation goes to the held picture.
class TGdipRasterImage : public TCaBaseImage {
    KVLD_CLASS(TGdipRasterImage, TCaBaseImage)

public:
    double GetDpiX() override { return FPicture.GetDpiX(); }
    double GetDpiY() override { return FPicture.GetDpiY(); }
    double GetWidth() override { return FPicture.GetWidth(); }
    double GetHeight() override { return FPicture.GetHeight(); }
    void SetPixelBudget(std::int64_t Pixels) override { FPixelBudget = Pixels; }
    // False when the file is no picture; beyond the pixel budget a reduced
    // copy is held.
    bool LoadFromFile(const std::filesystem::path& FileName) override;
    void SaveToFile(const std::filesystem::path& FileName) override { FPicture.SaveToFile(FileName); }
    void RotateClockwise() override { FPicture.RotateClockwise(); }
    void Rotate180() override { FPicture.Rotate180(); }
    void RotateCounterClockwise() override { FPicture.RotateCounterClockwise(); }
    void FlipHorizontal() override { FPicture.FlipHorizontal(); }
    void FlipVertical() override { FPicture.FlipVertical(); }
    void Invert() override { FPicture.Invert(); }
    void RotateByAngle(double Radians) override { FPicture.RotateByAngle(Radians); }
    // The whole bitmap in the CAD backdrop colour, then the picture.
    void DrawView(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const override;
    void SaveGraphicToFile(const std::filesystem::path& FileName, const kvld::TBitmap32& Bitmap) override
    {
        TCaGdipImage::SaveGraphicToFile(FileName, Bitmap);
    }
    void DrawPartToBitmap(int Left, int Top, kvld::TBitmap32& Bitmap, int Width, int Height) override
    {
        FPicture.DrawPartToBitmap(Left, Top, Bitmap, Width, Height);
    }
    void DrawToBitmap(kvld::TBitmap32& Bitmap) override { FPicture.DrawToBitmap(Bitmap); }
    void DrawToBitmapScaled(kvld::TBitmap32& Bitmap, double Scale) override;
    bool LoadFromStream(std::string_view Bytes) override { return FPicture.LoadFromBytes(Bytes); }
    void SaveStreamToFile(const std::filesystem::path& FileName, std::string_view Bytes) override;
    // A raster crop keeps the picture's own size and resolution, whatever output
    // size is asked for.
    void Crop(const kvld::TRect& Rect, const std::filesystem::path& FileName, int, int) override
    {
        FPicture.Crop(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top, FileName);
    }

    TCaGdipImage& GetPicture() { return FPicture; }

private:
    TCaGdipImage FPicture;
    std::int64_t FPixelBudget = kDefaultPixelBudget;
};

} // namespace kvld

// JPEG and PNG pictures.
class TCaJpegImage : public kvld::TGdipRasterImage {
    KVLD_CLASS(TCaJpegImage, kvld::TGdipRasterImage)
};

// BMP pictures.
class TCaBmpImage : public kvld::TGdipRasterImage {
    KVLD_CLASS(TCaBmpImage, kvld::TGdipRasterImage)

public:
    // Bitmaps come only from files: bytes leave the picture as it is.
    bool LoadFromStream(std::string_view) override { return false; }
};
