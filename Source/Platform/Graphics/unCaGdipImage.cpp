#include "Platform/Graphics/unCaGdipImage.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr double kInchMetres = 0.0254;

QImage ToArgb(QImage Image) { return Image.convertToFormat(QImage::Format_ARGB32); }

// Qt's allocation limit in megabytes for a budget of 4-byte pixels, with room
// for the reader's own rounding.
int AllocationLimitOf(std::int64_t MaxPixels)
{
    const std::int64_t megabytes = MaxPixels / (256 * 1024) + 1;
    return static_cast<int>(std::clamp<std::int64_t>(megabytes, 1, INT_MAX));
}

} // namespace

const char* const kPictureUnreadable = "无法打开图纸!";

TCaGdipImage::TCaGdipImage() = default;
TCaGdipImage::~TCaGdipImage() = default;
TCaGdipImage::TCaGdipImage(TCaGdipImage&& Other) noexcept = default;
TCaGdipImage& TCaGdipImage::operator=(TCaGdipImage&& Other) noexcept = default;

bool TCaGdipImage::LoadFromFile(const fs::path& FileName)
{
    try {
        return LoadFromFile(FileName, kDefaultPixelBudget);
    } catch (const kvld::Exception&) {
        FImage.reset();
        FWidth = FHeight = 0;
        return false;
    }
}

bool TCaGdipImage::LoadFromBytes(std::string_view Bytes)
{
    try {
        return LoadFromBytes(Bytes, kDefaultPixelBudget);
    } catch (const kvld::Exception&) {
        FImage.reset();
        FWidth = FHeight = 0;
        return false;
    }
}

bool TCaGdipImage::LoadFromFile(const fs::path& FileName, std::int64_t MaxPixels)
{
    std::ifstream file(FileName, std::ios::binary);
    if (!file) {
        FImage.reset();
        FWidth = FHeight = 0;
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return LoadFromBytes(bytes, MaxPixels);
}

bool TCaGdipImage::LoadFromBytes(std::string_view Bytes, std::int64_t MaxPixels)
{
    QByteArray data = QByteArray::fromRawData(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size from the header, before anything is decoded: a picture over
    // the budget is decoded smaller, within it.
    const QSize size = reader.size();
    double ratio = 1;
    if (size.isValid() && static_cast<std::int64_t>(size.width()) * size.height() > MaxPixels) {
        ratio = std::sqrt(static_cast<double>(MaxPixels) / (static_cast<double>(size.width()) * size.height()));
        reader.setScaledSize(QSize(std::max(1, static_cast<int>(size.width() * ratio)),
                                   std::max(1, static_cast<int>(size.height() * ratio))));
    }
    // The limit is the process's; every load sets the one of its own budget.
    QImageReader::setAllocationLimit(AllocationLimitOf(MaxPixels));
    QImage image;
    const bool ok = reader.read(&image);
    if (!ok || image.isNull()) {
        FImage.reset();
        FWidth = FHeight = 0;
        FRatio = 1;
        return false;
    }
    FImage = std::make_unique<QImage>(ToArgb(std::move(image)));
    FRatio = ratio < 1 ? static_cast<double>(FImage->width()) / size.width() : 1;
    FWidth = ratio < 1 ? size.width() : FImage->width();
    FHeight = ratio < 1 ? size.height() : FImage->height();
    return true;
}

void TCaGdipImage::LoadFromBitmap(const kvld::TBitmap32& Bitmap)
{
    FImage = std::make_unique<QImage>(ToArgb(Bitmap.Image().copy()));
    FRatio = 1;
    FWidth = FImage->width();
    FHeight = FImage->height();
}

bool TCaGdipImage::HasPicture() const { return FImage && !FImage->isNull(); }

double TCaGdipImage::GetDpiX() const { return HasPicture() ? FImage->dotsPerMeterX() * kInchMetres : 0.0; }

double TCaGdipImage::GetDpiY() const { return HasPicture() ? FImage->dotsPerMeterY() * kInchMetres : 0.0; }

namespace {

// Writes Image with the encoder of the file's extension. A former file is kept
// beside the new one until the new one is whole, and put back when writing
// fails.
void WriteWithEncoder(const QImage& Image, const fs::path& FileName)
{
    const std::string mime = kvld::MimeTypeForFile(FileName);
    const std::string format = mime.substr(mime.find('/') + 1);
    fs::path kept = FileName;
    kept += ".tmp-old";
    std::error_code ec;
    const bool hadFile = fs::exists(FileName, ec);
    if (hadFile)
        fs::rename(FileName, kept, ec);
    QImageWriter writer(QString::fromStdString(FileName.string()), QByteArray::fromStdString(format));
    if (Image.isNull() || !writer.write(Image)) {
        fs::remove(FileName, ec);
        if (hadFile)
            fs::rename(kept, FileName, ec);
        throw kvld::Exception("保存文件出错！");
    }
    if (hadFile)
        fs::remove(kept, ec);
}

} // namespace

void TCaGdipImage::SaveToFile(const fs::path& FileName)
{
    // A reduced copy would replace the picture's own pixels with fewer.
    if (FRatio < 1)
        throw kvld::Exception("保存文件出错！");
    if (HasPicture())
        WriteWithEncoder(*FImage, FileName);
}

void TCaGdipImage::SaveGraphicToFile(const fs::path& FileName, const kvld::TBitmap32& Bitmap)
{
    WriteWithEncoder(ToArgb(Bitmap.Image()), FileName);
}

namespace {

std::string EncodeWithoutAlpha(const kvld::TBitmap32& Bitmap, const char* Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Bitmap.Image().convertToFormat(QImage::Format_RGB32).save(&buffer, Format))
        throw kvld::Exception("保存文件出错！");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string TCaGdipImage::SaveGraphicToJpegBytes(const kvld::TBitmap32& Bitmap)
{
    return EncodeWithoutAlpha(Bitmap, "JPEG");
}

std::string TCaGdipImage::SaveGraphicToBmpBytes(const kvld::TBitmap32& Bitmap)
{
    return EncodeWithoutAlpha(Bitmap, "BMP");
}

void TCaGdipImage::Crop(int Left, int Top, int Width, int Height, const fs::path& FileName) const
{
    if (!HasPicture())
        throw kvld::Exception("保存文件出错！");
    // From a reduced copy the piece is brought back to the size asked for, so
    // that the new sheet measures as the old one.
    QImage clone = FRatio < 1 ? FImage
                                    ->copy(QRectF(Left * FRatio, Top * FRatio, Width * FRatio, Height * FRatio)
                                               .toAlignedRect())
                                    .scaled(Width, Height)
                              : FImage->copy(Left, Top, Width, Height);
    clone.setDotsPerMeterX(FImage->dotsPerMeterX());
    clone.setDotsPerMeterY(FImage->dotsPerMeterY());
    WriteWithEncoder(clone, FileName);
}

void TCaGdipImage::RotateClockwise()
{
    if (HasPicture())
        *FImage = FImage->transformed(QTransform().rotate(90));
}

void TCaGdipImage::Rotate180()
{
    if (HasPicture())
        *FImage = FImage->transformed(QTransform().rotate(180));
}

void TCaGdipImage::RotateCounterClockwise()
{
    if (HasPicture())
        *FImage = FImage->transformed(QTransform().rotate(270));
}

void TCaGdipImage::FlipHorizontal()
{
    if (HasPicture())
        *FImage = FImage->mirrored(true, false);
}

void TCaGdipImage::FlipVertical()
{
    if (HasPicture())
        *FImage = FImage->mirrored(false, true);
}

void TCaGdipImage::Invert()
{
    if (!HasPicture())
        return;
    for (int y = 0; y < FImage->height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(FImage->scanLine(y));
        for (int x = 0; x < FImage->width(); ++x)
            row[x] ^= 0x00FFFFFFu;
    }
}

void TCaGdipImage::RotateByAngle(double Radians)
{
    if (!HasPicture())
        return;
    const double c = std::fabs(std::cos(Radians));
    const double s = std::fabs(std::sin(Radians));
    const int width = static_cast<int>(std::trunc(c * FWidth + s * FHeight));
    const int height = static_cast<int>(std::trunc(c * FHeight + s * FWidth));
    // A reduced copy turns at its own size.
    const double w = FWidth * FRatio;
    const double h = FHeight * FRatio;
    QImage turned(std::max(1, static_cast<int>(width * FRatio)), std::max(1, static_cast<int>(height * FRatio)),
                  QImage::Format_ARGB32);
    turned.fill(0xFFFFFFFFu);
    {
        QPainter painter(&turned);
        painter.translate(turned.width() / 2.0, turned.height() / 2.0);
        painter.rotate(Radians * 180.0 / M_PI);
        painter.drawImage(QRectF(-w / 2.0, -h / 2.0, w, h), *FImage);
    }
    *FImage = std::move(turned);
    FWidth = width;
    FHeight = height;
}

void TCaGdipImage::DrawToBitmap(kvld::TBitmap32& Bitmap) const
{
    if (HasPicture())
        DrawPartToBitmap(0, 0, Bitmap, static_cast<int>(std::lround(FImage->width() / FRatio)),
                         static_cast<int>(std::lround(FImage->height() / FRatio)));
}

void TCaGdipImage::DrawPartToBitmap(int Left, int Top, kvld::TBitmap32& Bitmap, int Width, int Height) const
{
    if (!HasPicture() || Bitmap.Width() <= 0 || Bitmap.Height() <= 0)
        return;
    QPainter painter(&Bitmap.Image());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, Bitmap.Width(), Bitmap.Height()), *FImage,
                      QRectF(Left * FRatio, Top * FRatio, Width * FRatio, Height * FRatio));
}

void TCaGdipImage::DrawView(const kvld::TRect& View, kvld::TBitmap32& Bitmap, double Zoom, double OffsetX,
                            double OffsetY) const
{
    if (!HasPicture() || Bitmap.Width() <= 0 || Bitmap.Height() <= 0 || View.Right <= View.Left ||
        View.Bottom <= View.Top)
        return;
    const int left = static_cast<int>(-OffsetX - View.Left);
    const int top = static_cast<int>(-OffsetY - View.Top);
    const QRect target(left, top, static_cast<int>(FImage->width() / FRatio * Zoom),
                       static_cast<int>(FImage->height() / FRatio * Zoom));
    QPainter painter(&Bitmap.Image());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, Zoom < 1.0);
    painter.drawImage(target, *FImage);
}

namespace kvld {

std::string MimeTypeForFile(const fs::path& FileName)
{
    std::string extension = LowerCase(FileName.extension().string());
    if (!extension.empty())
        extension.erase(0, 1);
    if (extension.empty())
        extension = "bmp";
    else if (extension == "jpg" || extension == "picture" || extension == "thumbnail" || extension == "icon")
        extension = "jpeg";
    else if (extension == "tif")
        extension = "tiff";
    return "image/" + extension;
}

} // namespace kvld
