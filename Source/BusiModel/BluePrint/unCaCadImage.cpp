#include "BusiModel/BluePrint/unCaCadImage.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaCadImage, TCaBaseImage, &kvld::NewOnHeap<TCaCadImage>, {})

namespace {
constexpr const char* kCropFailed = "截取图纸失败！";
}

TCaCadImage::TCaCadImage() { FGraphic.SetBackgroundColor(kCadBackdropColor); }

bool TCaCadImage::LoadFromFile(const std::filesystem::path& FileName)
{
    SetFileName(FileName);
    FGraphic.LoadFromFile(FileName);
    FRotation = 0;
    ApplyDrawSettings(FGraphic.GetWhiteBackground(), FGraphic.GetBlackWhiteMode());
    TakeSize();
    return true;
}

void TCaCadImage::TakeSize()
{
    // Half a pixel added, then rounded half to even: 100.0 -> 100, 101.0 -> 102.
    FWidth = static_cast<int>(kvld::Round(FGraphic.GetWidth() + 0.5));
    FHeight = static_cast<int>(kvld::Round(FGraphic.GetHeight() + 0.5));
}

void TCaCadImage::ApplyDrawSettings(bool WhiteBackground, bool BlackWhiteMode)
{
    FGraphic.SetWhiteBackground(WhiteBackground);
    FGraphic.SetBlackWhiteMode(BlackWhiteMode);
}

void TCaCadImage::Turn(int Degrees, bool SwapSize)
{
    FGraphic.Rotate(Degrees);
    if (SwapSize)
        std::swap(FWidth, FHeight);
}

// The graphic counts its turns counter-clockwise: a clockwise turn is 270 there.
void TCaCadImage::RotateClockwise()
{
    Turn(270, true);
    FRotation = (FRotation + 270) % 360;
}

void TCaCadImage::Rotate180()
{
    Turn(180, false);
    FRotation = (FRotation + 180) % 360;
}

void TCaCadImage::RotateCounterClockwise()
{
    Turn(90, true);
    FRotation = (FRotation + 90) % 360;
}

void TCaCadImage::SetRotation(int Angle)
{
    if (Angle != 90 && Angle != 180 && Angle != 270)
        return;
    FRotation = Angle;
    Turn(Angle, Angle != 180);
}

void TCaCadImage::DrawView(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const
{
    FGraphic.Render(Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaCadImage::Crop(const kvld::TRect& Rect, const std::filesystem::path& FileName, int OutWidth, int OutHeight)
{
    const int width = Rect.Right - Rect.Left;
    const int height = Rect.Bottom - Rect.Top;
    if (width <= 0 || height <= 0 || OutWidth <= 0 || OutHeight <= 0)
        throw kvld::Exception(kCropFailed);
    const double scale = std::min(static_cast<double>(OutWidth) / width, static_cast<double>(OutHeight) / height);
    const int w = static_cast<int>(std::trunc(width * scale));
    const int h = static_cast<int>(std::trunc(height * scale));
    if (w <= 0 || h <= 0)
        throw kvld::Exception(kCropFailed);
    kvld::TBitmap32 bitmap(w, h);
    FGraphic.Render(bitmap, scale, Rect.Left * scale, Rect.Top * scale);
    TCaGdipImage::SaveGraphicToFile(FileName, bitmap);
}

bool TCaCadImage::SnapToImage(double& Tolerance, bool LoadBluePrint, bool AllowEntitySnap, std::string& SnapKind,
                              kvld::cad::TCadPoint& Point, double X, double Y) const
{
    if (!LoadBluePrint)
        return false;
    auto found = FGraphic.NearestKeyPoint(X, Y, Tolerance);
    if (!found && AllowEntitySnap)
        found = FGraphic.NearestSnapPoint(X, Y, Tolerance);
    if (!found)
        return false;
    SnapKind = "TCaSnapDrawingCad";
    Point = *found;
    Tolerance = std::hypot(found->X - X, found->Y - Y);
    return true;
}

TCaCadImageMemenTo TCaCadImage::CreateMemento() const
{
    TCaCadImageMemenTo memento;
    memento.SaveState(*this);
    return memento;
}

void TCaCadImageMemenTo::SaveState(const TCaCadImage& Image)
{
    Width = Image.FWidth;
    Height = Image.FHeight;
    Rotation = Image.FRotation;
    Graphic = Image.FGraphic.CreateMemento();
}

void TCaCadImageMemenTo::RestoreState(TCaCadImage& Image) const
{
    Image.FWidth = Width;
    Image.FHeight = Height;
    Image.FRotation = Rotation;
    Image.FGraphic.RestoreMemento(Graphic);
}
