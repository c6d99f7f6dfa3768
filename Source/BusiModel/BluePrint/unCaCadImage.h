#pragma once
// A CAD drawing as a sheet's backdrop: the image of the drawing in whole
// pixels, the turns applied since loading, the colour switches of the drawing
// settings, cropping, and snapping to the drawing's points.
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/Cad/unCaCadGraphic.h"

#include <string>
#include <utility>

class TCaCadImage;

// What a saved view of a CAD sheet needs back.
struct TCaCadImageMemenTo {
    int Width = 0;
    int Height = 0;
    int Rotation = 0;
    TCaCadGraphicMemenTo Graphic;

    void SaveState(const TCaCadImage& Image);
    void RestoreState(TCaCadImage& Image) const;
    // Only a memento taken under the current colour switches restores a view.
    bool IsValid(bool WhiteBackground, bool BlackWhiteMode) const
    {
        return Graphic.WhiteBackground == WhiteBackground && Graphic.BlackWhiteMode == BlackWhiteMode;
    }
};

class TCaCadImage : public TCaBaseImage {
    KVLD_CLASS(TCaCadImage, TCaBaseImage)

public:
    // The backdrop colour of CAD drawings until the drawing settings say otherwise.
    static constexpr kvld::TColor32 kCadBackdropColor = 0xFF9E958B;

    TCaCadImage();

    // Raises the reader's message ("暂不支持DWG格式…" for DWG drawings) instead
    // of answering false, so that the sheet can show it.
    bool LoadFromFile(const std::filesystem::path& FileName) override;
    double GetWidth() override { return FWidth; }
    double GetHeight() override { return FHeight; }
    int GetRotation() override { return FRotation; }
    // 90, 180 or 270 right after loading: the rotation stored with a sheet.
    void SetRotation(int Angle) override;
    void RotateClockwise() override;
    void Rotate180() override;
    void RotateCounterClockwise() override;

    // Saving, flipping, inverting and pasting pictures mean nothing for a CAD drawing.
    void SaveToFile(const std::filesystem::path&) override {}
    void FlipHorizontal() override {}
    void FlipVertical() override {}
    void Invert() override {}
    void SaveGraphicToFile(const std::filesystem::path&, const kvld::TBitmap32&) override {}
    void DrawPartToBitmap(int, int, kvld::TBitmap32&, int, int) override {}
    void DrawToBitmapScaled(kvld::TBitmap32&, double) override {}
    void DrawToBitmap(kvld::TBitmap32&) override {}

    // The drawing scaled by Zoom with its top-left corner at (-OffsetX, -OffsetY).
    void DrawView(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const override;
    // Renders the rectangle of the image, fitted into OutWidth x OutHeight with
    // its proportions kept, to a picture file; raises "截取图纸失败！".
    void Crop(const kvld::TRect& Rect, const std::filesystem::path& FileName, int OutWidth, int OutHeight) override;

    double GetUnitFactor() override { return FGraphic.GetPixelsPerUnit(); }
    void SetViewZoom(double Zoom) override { FGraphic.SetViewZoom(Zoom); }
    double GetCadScale() override { return FGraphic.GetDefaultScale(); }
    bool GetDefaultScale(double& Value) const override
    {
        Value = FGraphic.GetDefaultScale();
        return true;
    }
    // The change event also goes to the CAD graphic.
    void SetOnChange(kvld::TNotifyEvent Event) override
    {
        TCaBaseImage::SetOnChange(Event);
        FGraphic.OnChange = Event;
    }
    void SetOnProgress(std::function<void(int Percent)> Event) override { FGraphic.OnProgress = std::move(Event); }
    bool IsLoading() override { return FGraphic.IsLoading(); }
    bool IsLoaded() override { return FGraphic.IsLoaded(); }
    bool IsPictureMissing() override { return !FGraphic.IsLoaded(); }
    bool GetDrawPending() const override { return FGraphic.GetDrawPending(); }
    void SetDrawPending(bool Value) override { FGraphic.SetDrawPending(Value); }

    // The colour switches of the drawing settings.
    void ApplyDrawSettings(bool WhiteBackground, bool BlackWhiteMode);
    void SetWhiteBackground(bool Value) { FGraphic.SetWhiteBackground(Value); }
    void SetBlackWhiteMode(bool Value) { FGraphic.SetBlackWhiteMode(Value); }
    void SetBackgroundColor(kvld::TColor32 Color) { FGraphic.SetBackgroundColor(Color); }

    kvld::cad::TCadPoint CadToImage(double X, double Y) const { return FGraphic.CadToImage(X, Y); }
    kvld::cad::TCadPoint ImageToCad(double X, double Y) const { return FGraphic.ImageToCad(X, Y); }
    double CadLengthToImage(double Length) const { return FGraphic.CadLengthToImage(Length); }

    // With the drawing shown (LoadBluePrint): the nearest key point within
    // Tolerance, else, when allowed, the nearest snap point; Tolerance becomes
    // the distance found and SnapKind "TCaSnapDrawingCad".
    bool SnapToImage(double& Tolerance, bool LoadBluePrint, bool AllowEntitySnap, std::string& SnapKind,
                     kvld::cad::TCadPoint& Point, double X, double Y) const override;

    void SetWorkArea(const kvld::cad::TCadBox& Area) { FGraphic.SetWorkArea(Area); }
    void SetWorkAreaEnabled(bool Value) { FGraphic.SetWorkAreaEnabled(Value); }

    TCaCadGraphic& GetCadGraphic() { return FGraphic; }
    const TCaCadGraphic& GetCadGraphic() const { return FGraphic; }
    TCaCadImageMemenTo CreateMemento() const;

private:
    friend struct TCaCadImageMemenTo;
    void TakeSize();
    void Turn(int Degrees, bool SwapSize);

    TCaCadGraphic FGraphic;
    int FWidth = 0;
    int FHeight = 0;
    int FRotation = 0;
};
