#pragma once
// The render caches of a loaded CAD drawing. Rendering a dense drawing takes far
// too long for every repaint, so the loader keeps three bitmap caches ("holds"):
// the origin hold keeps a block of about 2000 x 2000 pixels around the plan
// view at a stepped zoom, so that panning and small zoom changes only copy or
// stretch it; the magnifier and overview holds keep exactly what their views
// show. A hold is rendered again only when the view leaves it or the zoom no
// longer fits; holds can be written to picture files and read back.
#include "BusiModel/Render/unCaBaseImageLoad.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <filesystem>
#include <memory>
#include <string>

class TCaCadImage;

struct TCadRectF {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TCadRectF&) const = default;
};

class TCadDataHold {
public:
    virtual ~TCadDataHold() = default;

    void Invalidate();
    void SetImageSize(double Width, double Height);
    bool IsInvalid() const { return FCachedZoom == 0 || FCache.Width() == 0 || FCache.Height() == 0; }
    void SetView(int Width, int Height, double Zoom, double OffsetX, double OffsetY);

    // The zoom a cache is rendered at for the zoom Z: whole powers of the step.
    double QuantizeZoom(double Z) const;
    // The view of the bitmap lies in the cached block, at the cached zoom or
    // (with a step above 1) at a lower zoom of the same family.
    bool IsCovered(const kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const;
    // The bitmap filled with the backdrop colour, the cache copied or stretched in.
    void DrawFromCache(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const;
    // Makes the cache block for the stored view, filled with the backdrop colour;
    // answers the bitmap to render into, its zoom and offsets.
    kvld::TBitmap32& Rebuild(double& RenderZoom, double& RenderOffsetX, double& RenderOffsetY);
    void CopyView(const TCadDataHold& Hold);
    // The same image size and stored view.
    bool HasSameView(const TCadDataHold& Hold) const;
    virtual void Assign(const TCadDataHold& Hold);

    double GetZoomStep() const { return FZoomStep; }
    double GetCachedZoom() const { return FCachedZoom; }
    const TCadRectF& GetCachedRect() const { return FCachedRect; }
    const kvld::TBitmap32& GetCache() const { return FCache; }
    kvld::TBitmap32& GetCache() { return FCache; }
    int GetCacheWidth() const { return FCacheWidth; }
    int GetCacheHeight() const { return FCacheHeight; }

protected:
    TCadDataHold(double ZoomStep, int CacheWidth, int CacheHeight, bool ViewSized);

private:
    friend class TCadDataHoldMemenTo;
    TCadRectF ViewRect(int Width, int Height, double Zoom, double OffsetX, double OffsetY) const;

    double FImageWidth = 0;
    double FImageHeight = 0;
    double FZoomStep = 1;
    TCadRectF FCachedRect;
    kvld::TBitmap32 FCache;
    int FCacheWidth = 0;
    int FCacheHeight = 0;
    bool FViewSized = false;
    double FCachedZoom = 1.0;
    int FViewWidth = 0;
    int FViewHeight = 0;
    double FViewZoom = 0;
    double FViewOffsetX = 0;
    double FViewOffsetY = 0;
};

// The plan view's hold: 2000 x 2000 pixels at zooms stepped by the drawing
// settings' CAD zoom factor / 10.
class TCadOriginHold : public TCadDataHold {
public:
    explicit TCadOriginHold(double ZoomStep) : TCadDataHold(ZoomStep, 2000, 2000, false) {}
};
class TCadMagnifierHold : public TCadDataHold {
public:
    TCadMagnifierHold() : TCadDataHold(1.0, 0, 0, true) {}
};
class TCadOverviewHold : public TCadDataHold {
public:
    TCadOverviewHold() : TCadDataHold(1.0, 0, 0, true) {}
};

// The saved state of a hold, its cache in a picture file that goes with it.
class TCadDataHoldMemenTo {
public:
    TCadDataHoldMemenTo() = default;
    ~TCadDataHoldMemenTo();
    TCadDataHoldMemenTo(const TCadDataHoldMemenTo&) = delete;
    TCadDataHoldMemenTo& operator=(const TCadDataHoldMemenTo&) = delete;

    void SetFileName(const std::filesystem::path& FileName) { FFileName = FileName; }
    const std::filesystem::path& GetFileName() const { return FFileName; }
    void SaveState(const TCadDataHold& Hold);
    // Only when the file exists.
    void RestoreState(TCadDataHold& Hold) const;
    bool IsValid() const;

private:
    double FImageWidth = 0, FImageHeight = 0, FZoomStep = 1, FCachedZoom = 0;
    TCadRectF FCachedRect;
    int FCacheWidth = 0, FCacheHeight = 0;
    std::filesystem::path FFileName;
};

class TCaCadLoad;

// The saved caches of a loader: the origin hold in Folder + Base + "_Org.jpg",
// the overview hold in Folder + Base + "_Ovw.jpg".
class TCaCadLoadMemenTo {
public:
    void SetFolder(const std::filesystem::path& Folder);
    void SetBaseName(const std::string& BaseName);
    void SaveState(const TCaCadLoad& Load);
    void RestoreState(TCaCadLoad& Load) const;
    bool IsValid() const { return FOrigin.IsValid(); }
    const TCadDataHoldMemenTo& GetOrigin() const { return FOrigin; }
    const TCadDataHoldMemenTo& GetOverview() const { return FOverview; }

private:
    void Rename();
    std::filesystem::path FFolder;
    std::string FBaseName;
    double FImageWidth = 0, FImageHeight = 0;
    TCadDataHoldMemenTo FOrigin;
    TCadDataHoldMemenTo FOverview;
};

class TCaCadLoad : public TCaBaseImageLoad {
    KVLD_CLASS(TCaCadLoad, TCaBaseImageLoad)

public:
    // The origin's zoom step from the drawing settings.
    TCaCadLoad();
    explicit TCaCadLoad(double OriginZoomStep);

    // Takes CAD drawings only; any other image detaches the loader.
    void SetImage(TCaBaseImage* Image) override;
    TCaCadImage* GetCadImage() const { return FCadImage; }
    bool HasCache() const override { return !FOrigin.IsInvalid(); }
    void Prepare() override {}
    void InvalidateAll() override;
    void InvalidateView() override;
    void RenderFullSize(kvld::TBitmap32& Bitmap) const override;
    void DrawOriginLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;
    void DrawMagnifierLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;
    void DrawOverviewLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;

    TCadOriginHold& GetOriginHold() { return FOrigin; }
    const TCadOriginHold& GetOriginHold() const { return FOrigin; }
    const TCadOverviewHold& GetOverviewHold() const { return FOverview; }
    TCadOverviewHold& GetOverviewHold() { return FOverview; }
    // A hold rendered elsewhere (the background renderer) becomes the origin.
    bool AdoptOrigin(const TCadDataHold* Hold);

    bool GetCacheStale() const { return FCacheStale; }

private:
    void DrawLevel(TCadDataHold& Hold, bool Origin, kvld::TBitmap32& Bitmap, double Zoom, double OffsetX,
                   double OffsetY);

    TCaCadImage* FCadImage = nullptr;
    TCadOriginHold FOrigin;
    TCadMagnifierHold FMagnifier;
    TCadOverviewHold FOverview;
    bool FCacheStale = false;
};
