#pragma once
// Beside each loaded backdrop lives its loader, which owns the image's render
// caches and draws it into the views. Which loader serves which image class is a
// small table, the load tactic, held by the drawing settings; tactic classes are
// made by name through their factory.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaBaseImage;

namespace kvld {
class TBitmap32;
}

class TCaBaseImageLoad : public TObject {
    KVLD_CLASS(TCaBaseImageLoad, TObject)

public:
    // Attaches the image (not owned) and takes its size; none zeroes the size.
    virtual void SetImage(TCaBaseImage* Image);
    TCaBaseImage* GetImage() const { return FImage; }
    double GetWidth() const { return FWidth; }
    double GetHeight() const { return FHeight; }

    virtual bool HasCache() const = 0;
    virtual void Prepare() = 0;
    virtual void InvalidateAll() = 0;
    // The caches of what the plan view shows: origin and magnifier.
    virtual void InvalidateView() = 0;
    virtual void RenderFullSize(kvld::TBitmap32& Bitmap) const = 0;
    virtual void DrawOriginLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) = 0;
    virtual void DrawMagnifierLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) = 0;
    virtual void DrawOverviewLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) = 0;

    // May draw from a cache that does not cover the whole view.
    bool UseStaleCache = false;

protected:
    TCaBaseImage* FImage = nullptr;
    double FWidth = 0;
    double FHeight = 0;
};

namespace kvld {
// The raster cache's memory budget in pixels of 4 bytes: "ImageLoadMemoryPercent"
// of the drawing settings times 1310720 (104857600 at the default 80).
std::int64_t RasterPixelBudget();
} // namespace kvld

// The loader of raster pictures: they draw fast enough to need no cache.
class TCaBitmapLoad : public TCaBaseImageLoad {
    KVLD_CLASS(TCaBitmapLoad, TCaBaseImageLoad)

public:
    bool HasCache() const override { return false; }
    void Prepare() override {}
    void InvalidateAll() override {}
    void InvalidateView() override {}
    void RenderFullSize(kvld::TBitmap32& Bitmap) const override;
    void DrawOriginLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;
    void DrawMagnifierLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;
    void DrawOverviewLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;
};

// Pairs of (image class, loader class).
class TCaImageLoadTactic : public TObject {
    KVLD_CLASS(TCaImageLoadTactic, TObject)

public:
    void AddPair(const kvld::TClassInfo& ImageClass, const kvld::TClassInfo& LoaderClass);
    // The loader class of the last pair whose image class has the name of
    // ImageClass (a different class of the same name matches too); none for no
    // match or no class.
    const kvld::TClassInfo* FindLoaderClass(const kvld::TClassInfo* ImageClass) const;
    // A new loader of the image's class, the image attached; none when the
    // tactic has no loader for it.
    std::unique_ptr<TCaBaseImageLoad> CreateLoader(TCaBaseImage& Image) const;
    int GetCount() const { return static_cast<int>(FPairs.size()); }

protected:
    // Each tactic fills its pairs in its constructor through it.
    virtual void RegisterDefaults() = 0;

private:
    std::vector<std::pair<const kvld::TClassInfo*, const kvld::TClassInfo*>> FPairs;
};

// Both tactics of the program serve bitmap and JPEG pictures with the bitmap
// loader and CAD drawings with the CAD loader.
class TCaSimpleImageLoadTactic : public TCaImageLoadTactic {
    KVLD_CLASS(TCaSimpleImageLoadTactic, TCaImageLoadTactic)

public:
    TCaSimpleImageLoadTactic() { RegisterDefaults(); }

protected:
    void RegisterDefaults() override;
};

class TCaAdvancedImageLoadTactic : public TCaImageLoadTactic {
    KVLD_CLASS(TCaAdvancedImageLoadTactic, TCaImageLoadTactic)

public:
    TCaAdvancedImageLoadTactic() { RegisterDefaults(); }

protected:
    void RegisterDefaults() override;
};

// The registry of tactic classes, sorted by upper-cased class name.
class TCaImageLoadTacticFactory {
public:
    // Registers the program's two tactics.
    TCaImageLoadTacticFactory();

    static std::string NormalizeName(std::string_view Name);
    int Count() const { return static_cast<int>(FClasses.size()); }
    // Binary search on the upper-cased names; -1 when absent.
    int IndexOf(std::string_view ClassName) const;
    const kvld::TClassInfo* GetClass(int Index) const;
    // The class's sorted place, or -1 when a class of that name is registered.
    int Register(const kvld::TClassInfo& Class);
    void Unregister(const kvld::TClassInfo& Class);
    const kvld::TClassInfo* FindClass(std::string_view ClassName) const;
    std::unique_ptr<TCaImageLoadTactic> CreateByName(std::string_view ClassName) const;

private:
    std::vector<const kvld::TClassInfo*> FClasses;
};

TCaImageLoadTacticFactory& GetImageLoadTacticFactory();
