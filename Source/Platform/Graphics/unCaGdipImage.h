#pragma once
// A raster picture as the raster sheets and the component pictures hold it: read
// by Qt's image readers (JPEG through libjpeg-turbo, PNG, BMP), written in the
// format of the file's extension, turned, mirrored, inverted and drawn into
// 32-bit bitmaps. Qt stays behind this interface.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace kvld {
class TBitmap32;
struct TRect;
}

// The raster cache's memory budget when no drawing settings say otherwise:
// pixels of 4 bytes.
constexpr std::int64_t kDefaultPixelBudget = 104857600;

// "无法打开图纸!": what a raster sheet says of a file that is no picture.
extern const char* const kPictureUnreadable;

class TCaGdipImage {
public:
    TCaGdipImage();
    ~TCaGdipImage();
    TCaGdipImage(const TCaGdipImage&) = delete;
    TCaGdipImage& operator=(const TCaGdipImage&) = delete;
    TCaGdipImage(TCaGdipImage&& Other) noexcept;
    TCaGdipImage& operator=(TCaGdipImage&& Other) noexcept;

    // Replaces the picture; false (the picture gone) when the file cannot be
    // read as a picture, or holds more than kDefaultPixelBudget pixels.
    bool LoadFromFile(const std::filesystem::path& FileName);
    bool LoadFromBytes(std::string_view Bytes);
    // The same within a budget of MaxPixels: Qt's allocation limit follows it,
    // and a picture of more pixels is decoded as a reduced copy, each side
    // times the square root of MaxPixels over its pixel count, while width,
    // height and every drawing keep the picture's own pixels (a reduced copy
    // is never written to a file).
    bool LoadFromFile(const std::filesystem::path& FileName, std::int64_t MaxPixels);
    bool LoadFromBytes(std::string_view Bytes, std::int64_t MaxPixels);
    // Pixels held per picture pixel: 1 unless the picture was reduced.
    double GetHeldRatio() const { return FRatio; }
    // A copy of the bitmap's pixels.
    void LoadFromBitmap(const kvld::TBitmap32& Bitmap);
    bool HasPicture() const;
    // The size when loaded or last turned by an angle; 0 without a picture.
    int GetWidth() const { return FWidth; }
    int GetHeight() const { return FHeight; }
    // Dots per inch of the picture; 0 without a picture.
    double GetDpiX() const;
    double GetDpiY() const;

    // Writes the picture in the format of the extension (see MimeTypeForFile).
    // A former file is kept aside and put back when writing fails, which raises
    // kvld::Exception "保存文件出错！". Nothing without a picture.
    void SaveToFile(const std::filesystem::path& FileName);
    // Writes the bitmap's pixels in 32-bit ARGB the same way; raises
    // "保存文件出错！" when that fails.
    static void SaveGraphicToFile(const std::filesystem::path& FileName, const kvld::TBitmap32& Bitmap);
    // The bitmap's pixels encoded as a JPEG file's bytes, without alpha.
    static std::string SaveGraphicToJpegBytes(const kvld::TBitmap32& Bitmap);
    // The same as a BMP file's bytes.
    static std::string SaveGraphicToBmpBytes(const kvld::TBitmap32& Bitmap);
    // Writes the part (Left, Top, Width, Height) at the picture's own resolution
    // the same way; without a picture, or for an empty part, raises
    // "保存文件出错！".
    void Crop(int Left, int Top, int Width, int Height, const std::filesystem::path& FileName) const;

    // Width and height are not updated by the quarter turns and mirrors: the
    // sheet operations save the picture and load it again.
    void RotateClockwise();
    void Rotate180();
    void RotateCounterClockwise();
    void FlipHorizontal();
    void FlipVertical();
    // Every pixel's colour inverted, its alpha kept.
    void Invert();
    // Turned by any angle onto opaque white, the size growing to hold it.
    void RotateByAngle(double Radians);

    // The whole picture stretched over the whole bitmap.
    void DrawToBitmap(kvld::TBitmap32& Bitmap) const;
    // The part (Left, Top, Width, Height) stretched over the whole bitmap.
    void DrawPartToBitmap(int Left, int Top, kvld::TBitmap32& Bitmap, int Width, int Height) const;
    // The picture at Zoom, its top-left corner at (-OffsetX - View.Left,
    // -OffsetY - View.Top) on the bitmap; nothing for an empty view. Small zooms
    // are smoothed, zooms of 1 and more show the pixels as they are.
    void DrawView(const kvld::TRect& View, kvld::TBitmap32& Bitmap, double Zoom, double OffsetX,
                  double OffsetY) const;

private:
    std::unique_ptr<QImage> FImage;
    double FRatio = 1;
    int FWidth = 0;
    int FHeight = 0;
};

namespace kvld {

// The MIME type of the encoder of a file's extension: "jpg", "picture",
// "thumbnail" and "icon" write JPEG, "tif" TIFF, no extension BMP; any other
// extension names its own type (case ignored).
std::string MimeTypeForFile(const std::filesystem::path& FileName);

} // namespace kvld
