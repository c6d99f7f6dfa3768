#pragma once
// What a view holds to show a backdrop: the loaded image, its loader with the
// render caches, the zoom, the scroll offsets and the margins around the image.
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaBaseImageLoad.h"
#include "BusiModel/Render/unCaCadLoad.h"
#include "Platform/Core/kvldErrors.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TCaBluePrint;

// A drawing file that cannot be opened.
class EFOpenError : public kvld::Exception {
public:
    using kvld::Exception::Exception;
};

class TCaBaseImageProxy : public TObject {
    KVLD_CLASS(TCaBaseImageProxy, TObject)

public:
    using TProxyEvent = std::function<void(TCaBaseImageProxy&)>;
    using TSheetEvent = std::function<void(TCaBluePrint&)>;
    using TOpenSheetEvent = std::function<void(TCaBluePrint&, bool)>;
    // Whether the sheet had no stored view, and whether a default scale was applied.
    using TLoadStateEvent = std::function<void(bool NoStoredView, bool ScaleApplied)>;
    // The share of the file read, in percent.
    using TProgressEvent = std::function<void(TCaBaseImageProxy&, int Percent)>;

    TCaBaseImageProxy() = default;
    ~TCaBaseImageProxy() override;
    TCaBaseImageProxy(const TCaBaseImageProxy&) = delete;
    TCaBaseImageProxy& operator=(const TCaBaseImageProxy&) = delete;

    // None once a shared image has been freed by its owner (the picture cache
    // goes with its project), and then no loader either: its renderings read
    // the image.
    TCaBaseImage* GetImage() const { return ImageLost() ? nullptr : FImage; }
    TCaBaseImageLoad* GetLoader() const { return ImageLost() ? nullptr : FLoader.get(); }
    double GetImageWidth() const { return FImageWidth; }
    double GetImageHeight() const { return FImageHeight; }
    double GetZoom() const { return FZoom; }
    void SetZoom(double Value) { FZoom = Value; }
    double GetOffsetX() const { return FOffsetX; }
    double GetOffsetY() const { return FOffsetY; }
    void SetOffsets(double X, double Y)
    {
        FOffsetX = X;
        FOffsetY = Y;
    }
    int GetMarginX() const { return FMarginX; }
    int GetMarginY() const { return FMarginY; }
    bool IsLoaded() const { return FLoaded && !ImageLost(); }
    double GetCanvasFactor() const { return FCanvasFactor; }
    void SetCanvasFactor(double Value) { FCanvasFactor = Value; }
    bool ScaleApplied = false;
    // On from creation; the next stored view marks the sheet's first view once
    // it is turned off.
    bool FirstViewSwitch = true;

    virtual double GetScale() const { return FZoom; }
    // The picture's own snap at the image point (X, Y): its nearest key point,
    // else with AllowEntitySnap the nearest point on an entity. Tolerance comes
    // in image units and is taken to screen pixels (times the zoom) for the
    // picture, which shrinks it to the distance found. False without a picture
    // (unCaBaseImageProxySnap.cpp).
    bool SnapToImage(double X, double Y, double& Tolerance, bool AllowEntitySnap, double& OutX, double& OutY,
                     std::string& Kind) const;
    virtual void FreeImage();
    // Drops the loader, so that nothing is drawn until the picture is loaded again.
    virtual void FreeCache();
    // The loader's renderings are dropped and made again from the picture at
    // the next paint: what a change of the picture's layers, entities or
    // colours needs.
    void InvalidateCache();
    // The loader's origin level.
    virtual void DrawImage(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY);
    // The loader's magnifier level.
    virtual void DrawOverview(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY);
    // Frees image and caches and forgets the view; failures are swallowed.
    virtual void Close();
    // Makes the image of the file's class and reads it between OnBeforeLoad and
    // OnAfterLoad, then its loader. Raises EInvalidGraphic "不支持的文件扩展名！(ext)"
    // for a file no image class or loader serves, EFOpenError for a drawing of
    // no width or height (also a picture that cannot be read), and the CAD
    // reader's error for an unreadable drawing.
    virtual bool LoadFromFile(const std::filesystem::path& FileName);

    // The image becomes the proxy's, its change event wired to the proxy.
    void SetImage(std::unique_ptr<TCaBaseImage> Image);
    // The same for an image another owner keeps (the picture cache).
    void ShareImage(TCaBaseImage* Image);
    // Hands an owned image to another owner; the proxy keeps showing it.
    std::unique_ptr<TCaBaseImage> GiveAwayImage() { return std::move(FOwnedImage); }
    // Size and margins from the image, after a turn.
    void RefreshImageSize();
    // Width and height of the image, margins from the canvas factor, offsets 0.
    void TakeLoadedSize();
    void ClearLoadedSize();

    // ---- View state: the size of the view, zoom limits and the clamped
    // scroll position, and the conversions between view pixels and image
    // coordinates (unCaBaseImageProxyView.cpp). ----
    bool GetShown() const { return FShown; }
    void SetShown(bool Value) { FShown = Value; }
    double GetMinScale() const { return FMinScale; }
    void SetMinScale(double Value) { FMinScale = Value; }
    void SetMaxScale(double Value) { FMaxScale = Value; }
    // The largest zoom: the stored one without a picture, "CadScaleMax" in
    // display units for a CAD drawing, the picture's scale factor times the
    // stored one otherwise.
    double GetMaxScale() const;
    int GetViewWidth() const { return FViewWidth; }
    int GetViewHeight() const { return FViewHeight; }
    virtual void SetViewWidth(int Value) { FViewWidth = Value; }
    virtual void SetViewHeight(int Value) { FViewHeight = Value; }
    // A different zoom is stored and reported; the offsets stay.
    virtual void SetScale(double Value);
    // The offsets from view pixels, kept so that the canvas covers the view
    // or, when narrower, stays centred in it; reported afterwards.
    virtual void SetOffset(float X, float Y);
    virtual void ScrollBy(double DX, double DY);
    // The offsets in view pixels.
    double GetViewOffsetX() const { return FZoom * FOffsetX; }
    double GetViewOffsetY() const { return FZoom * FOffsetY; }
    // The negated view position of the image's origin.
    double GetScrollX() const { return -FZoom * FOffsetX - FZoom * FMarginX; }
    double GetScrollY() const { return -FZoom * FOffsetY - FZoom * FMarginY; }
    int ImageToScreenX(double X) const;
    int ImageToScreenY(double Y) const;
    double ImageToScreenXF(double X) const { return ImageToScreenX(X); }
    double ImageToScreenYF(double Y) const { return ImageToScreenY(Y); }
    double ScreenToImageX(double X) const { return (X - FZoom * FOffsetX - FZoom * FMarginX) / FZoom; }
    double ScreenToImageY(double Y) const { return (Y - FZoom * FOffsetY - FZoom * FMarginY) / FZoom; }
    int GetCanvasWidth() const;
    int GetCanvasHeight() const;
    bool IsCadImage() const;
    // Display units per image pixel: 10 / units per pixel for a CAD drawing.
    double GetUnitFactor() const;
    double GetDisplayScale() const { return GetUnitFactor() * FZoom; }
    // The rectangle between two image corners (ordered, rounded, clamped to
    // the image) written to the file at its own size; false, nothing written,
    // without an image or when it is less than a pixel wide or high. The
    // image's errors (a picture too large to cut) pass to the caller
    // (unCaBaseImageProxyCrop.cpp).
    bool CropImageToFile(const std::filesystem::path& FileName, double X2, double Y2, double X1, double Y1);
    // The backdrop at the view state, when shown and loaded; then
    // OnReloadNeeded when the picture's drawing data is missing
    // (CheckReload), else OnRedrawNeeded when the CAD loader drew from a
    // rendering that no longer fits the view.
    virtual void Paint(kvld::TBitmap32& Bitmap);
    // The loader's overview level, then CheckReload; failures leave the
    // bitmap as it was.
    virtual void DrawThumbnail(kvld::TBitmap32& Bitmap, double Zoom, double ScrollX, double ScrollY);
    // Fires OnReloadNeeded when the shown picture's drawing data is missing
    // and it is not being read; answers whether it did. Once per picture: a
    // file that no longer reads is not asked for at every paint.
    bool CheckReload();

    TProxyEvent OnScaleChanged;
    TProxyEvent OnOffsetChanged;

    TProxyEvent OnChange;
    TProxyEvent OnRedrawNeeded;
    TProxyEvent OnBeforeLoad;
    TProxyEvent OnAfterLoad;
    // Between the two load events: 0 when reading starts, the CAD reader's
    // shares while it reads, 100 once the file is read.
    TProgressEvent OnProgress;
    // The shown picture has to be read again from its file; the owner does it
    // later, outside the event that found out.
    TProxyEvent OnReloadNeeded;
    TLoadStateEvent OnLoadState;
    TSheetEvent OnBufferRestored;
    TOpenSheetEvent OnBeforeOpenSheet;
    TOpenSheetEvent OnAfterOpenSheet;

protected:
    // Reads the file into the image between the two load events; OnAfterLoad
    // comes also when reading fails.
    void ReadImage(TCaBaseImage& Image, const std::filesystem::path& FileName);
    // A new picture of the file's format read within the raster budget, aside
    // from the shown one: a file that cannot be opened changes nothing.
    std::unique_ptr<TCaBaseImage> ReadPictureAside(const std::filesystem::path& FileName);
    // A loader for the image from the drawing settings' tactic.
    void CreateLoaderFor(TCaBaseImage& Image, const std::filesystem::path& FileName);
    void SetLoader(std::unique_ptr<TCaBaseImageLoad> Loader) { FLoader = std::move(Loader); }
    void SetLoaded(bool Value) { FLoaded = Value; }
    void SetMargins(int X, int Y)
    {
        FMarginX = X;
        FMarginY = Y;
    }
    void SetImageSize(double Width, double Height)
    {
        FImageWidth = Width;
        FImageHeight = Height;
    }
    // The clamping of SetOffset, its bounds in single precision as the views
    // compute them, or in double precision.
    void ClampOffsets(double X, double Y, bool SinglePrecision);

private:
    friend class TCaBaseImageProxyMemenTo;
    void ImageChanged(TObject* Sender);
    bool ImageLost() const { return FImage && FImageLife.expired(); }

    std::unique_ptr<TCaBaseImage> FOwnedImage;
    TCaBaseImage* FImage = nullptr;
    std::weak_ptr<const void> FImageLife;
    std::unique_ptr<TCaBaseImageLoad> FLoader;
    double FImageWidth = 0;
    double FImageHeight = 0;
    double FZoom = 1.0;
    double FOffsetX = 0;
    double FOffsetY = 0;
    int FMarginX = 0;
    int FMarginY = 0;
    bool FLoaded = false;
    double FCanvasFactor = 2;
    double FMaxScale = 16.0;
    double FMinScale = 0.15;
    bool FShown = false;
    // OnReloadNeeded was fired for the picture shown.
    bool FReloadAsked = false;
    int FViewWidth = 0;
    int FViewHeight = 0;
};

// The saved state of a proxy showing a CAD drawing: image size, zoom, offsets,
// the drawing's turn and colour switches, and the render caches in picture files
// named after the base name.
class TCaBaseImageProxyMemenTo {
public:
    TCaBaseImageProxyMemenTo();
    void SetBaseName(const std::string& BaseName) { FLoad.SetBaseName(BaseName); }
    void SaveState(const TCaBaseImageProxy& Proxy);
    // Into a proxy whose CAD image and loader exist.
    void RestoreState(TCaBaseImageProxy& Proxy) const;
    // The cache files are there and the drawing settings' colour switches are
    // those the state was saved under.
    bool IsValid() const;

private:
    double FImageWidth = 0, FImageHeight = 0, FZoom = 1, FOffsetX = 0, FOffsetY = 0;
    int FMarginX = 0, FMarginY = 0;
    bool FLoaded = false;
    std::optional<TCaCadImageMemenTo> FImage;
    TCaCadLoadMemenTo FLoad;
};

namespace kvld {

// The folder of the render caches saved with the proxies' states: a private
// folder of this run in the temporary folder, removed at the end of the run.
const std::filesystem::path& RenderCacheFolder();
// "不支持的文件扩展名！(ext)".
[[noreturn]] void RaiseUnsupportedExtension(const std::filesystem::path& FileName);

} // namespace kvld
