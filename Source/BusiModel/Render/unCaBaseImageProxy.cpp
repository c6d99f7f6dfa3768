#include "BusiModel/Render/unCaBaseImageProxy.h"

#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Render/kvldCadReadTranslations.h"
#include "BusiModel/Render/unCaBaseImageLoad.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "Platform/Core/kvldContextCore.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

KVLD_DEFINE_CLASS(TCaBaseImageProxy, TObject, nullptr, {})

// A shared image that outlives the proxy must not call it back.
TCaBaseImageProxy::~TCaBaseImageProxy() { FreeImage(); }

void TCaBaseImageProxy::FreeImage()
{
    if (GetImage() && !FOwnedImage)
        FImage->SetOnChange({});
    FImage = nullptr;
    FImageLife.reset();
    FOwnedImage.reset();
}

void TCaBaseImageProxy::FreeCache()
{
    FLoader.reset();
}

void TCaBaseImageProxy::InvalidateCache()
{
    if (TCaBaseImageLoad* loader = GetLoader())
        loader->InvalidateAll();
}

void TCaBaseImageProxy::DrawImage(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    if (TCaBaseImageLoad* loader = GetLoader())
        loader->DrawOriginLevel(Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaBaseImageProxy::DrawOverview(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    if (TCaBaseImageLoad* loader = GetLoader())
        loader->DrawMagnifierLevel(Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaBaseImageProxy::Close()
{
    try {
        FreeImage();
        FreeCache();
    } catch (const std::exception&) {
        // Closing a view must not fail; what could not be freed is gone with it.
    }
    ClearLoadedSize();
    FZoom = 1.0;
    FShown = false;
}

void TCaBaseImageProxy::SetImage(std::unique_ptr<TCaBaseImage> Image)
{
    ShareImage(Image.get());
    FOwnedImage = std::move(Image);
}

void TCaBaseImageProxy::ShareImage(TCaBaseImage* Image)
{
    if (GetImage() && FImage != Image && !FOwnedImage)
        FImage->SetOnChange({});
    if (FOwnedImage.get() != Image)
        FOwnedImage.reset();
    FImage = Image;
    FImageLife = Image ? Image->GetLifeToken() : std::weak_ptr<const void>();
    FReloadAsked = false;
    if (FImage) {
        FImage->SetOnChange(kvld::MethodEvent<&TCaBaseImageProxy::ImageChanged>(this));
        FImage->SetViewZoom(FZoom);
    }
}

void TCaBaseImageProxy::ImageChanged(TObject*)
{
    if (TCaBaseImageLoad* loader = GetLoader())
        loader->InvalidateView();
    if (OnChange)
        OnChange(*this);
}

void TCaBaseImageProxy::RefreshImageSize()
{
    if (GetImage())
        TakeLoadedSize();
}

void TCaBaseImageProxy::TakeLoadedSize()
{
    TCaBaseImage* image = GetImage();
    FImageWidth = image ? image->GetWidth() : 0;
    FImageHeight = image ? image->GetHeight() : 0;
    FMarginX = static_cast<int>((FCanvasFactor - 1) * FImageWidth * 0.5);
    FMarginY = static_cast<int>((FCanvasFactor - 1) * FImageHeight * 0.5);
    FOffsetX = 0;
    FOffsetY = 0;
}

void TCaBaseImageProxy::ClearLoadedSize()
{
    FImageWidth = 0;
    FImageHeight = 0;
    FMarginX = 0;
    FMarginY = 0;
    FOffsetX = 0;
    FOffsetY = 0;
    FLoaded = false;
}

void TCaBaseImageProxy::ReadImage(TCaBaseImage& Image, const std::filesystem::path& FileName)
{
    if (OnBeforeLoad)
        OnBeforeLoad(*this);
    // A picture that cannot be read keeps no size, which the loader's check reports.
    try {
        // The image hears the proxy only while it reads: a picture the cache
        // keeps outlives the proxy.
        struct TProgressWiring {
            TCaBaseImage& Image;
            ~TProgressWiring() { Image.SetOnProgress({}); }
        } wiring{Image};
        if (OnProgress) {
            Image.SetOnProgress([this](int Percent) { OnProgress(*this, Percent); });
            OnProgress(*this, 0);
        }
        Image.LoadFromFile(FileName);
        kvld::ApplyReadTranslations(Image);
        if (OnProgress)
            OnProgress(*this, 100);
    } catch (...) {
        if (OnAfterLoad)
            OnAfterLoad(*this);
        throw;
    }
    if (OnAfterLoad)
        OnAfterLoad(*this);
}

void TCaBaseImageProxy::CreateLoaderFor(TCaBaseImage& Image, const std::filesystem::path& FileName)
{
    if (Image.GetWidth() == 0 || Image.GetHeight() == 0)
        throw EFOpenError("图纸文件长度或宽度为零，不能打开！\r\n" + FileName.string());
    const TCaImageLoadTactic* tactic = GetDrawSetting().GetImageLoadTctic();
    std::unique_ptr<TCaBaseImageLoad> loader = tactic ? tactic->CreateLoader(Image) : nullptr;
    if (!loader)
        kvld::RaiseUnsupportedExtension(FileName);
    FLoader = std::move(loader);
}

std::unique_ptr<TCaBaseImage> TCaBaseImageProxy::ReadPictureAside(const std::filesystem::path& FileName)
{
    std::unique_ptr<TCaBaseImage> image = kvld::NewImageFor(FileName);
    if (!image)
        kvld::RaiseUnsupportedExtension(FileName);
    image->SetPixelBudget(kvld::RasterPixelBudget());
    ReadImage(*image, FileName);
    // A raster file that is no picture at all, refused before the shown
    // picture goes.
    if (dynamic_cast<kvld::TGdipRasterImage*>(image.get()) && (image->GetWidth() == 0 || image->GetHeight() == 0))
        throw kvld::Exception(kPictureUnreadable);
    return image;
}

bool TCaBaseImageProxy::LoadFromFile(const std::filesystem::path& FileName)
{
    std::unique_ptr<TCaBaseImage> image = ReadPictureAside(FileName);
    FreeImage();
    FreeCache();
    SetImage(std::move(image));
    CreateLoaderFor(*FImage, FileName);
    return true;
}

TCaBaseImageProxyMemenTo::TCaBaseImageProxyMemenTo()
{
    FLoad.SetFolder(kvld::RenderCacheFolder());
}

void TCaBaseImageProxyMemenTo::SaveState(const TCaBaseImageProxy& Proxy)
{
    FImageWidth = Proxy.FImageWidth;
    FImageHeight = Proxy.FImageHeight;
    FZoom = Proxy.FZoom;
    FOffsetX = Proxy.FOffsetX;
    FOffsetY = Proxy.FOffsetY;
    FMarginX = Proxy.FMarginX;
    FMarginY = Proxy.FMarginY;
    FLoaded = Proxy.FLoaded;
    FImage.reset();
    if (const auto* image = dynamic_cast<const TCaCadImage*>(Proxy.GetImage()))
        FImage = image->CreateMemento();
    if (const auto* load = dynamic_cast<const TCaCadLoad*>(Proxy.GetLoader()))
        FLoad.SaveState(*load);
}

void TCaBaseImageProxyMemenTo::RestoreState(TCaBaseImageProxy& Proxy) const
{
    Proxy.FImageWidth = FImageWidth;
    Proxy.FImageHeight = FImageHeight;
    Proxy.FZoom = FZoom;
    Proxy.FOffsetX = FOffsetX;
    Proxy.FOffsetY = FOffsetY;
    Proxy.FMarginX = FMarginX;
    Proxy.FMarginY = FMarginY;
    Proxy.FLoaded = FLoaded;
    if (auto* image = dynamic_cast<TCaCadImage*>(Proxy.GetImage()); image && FImage)
        FImage->RestoreState(*image);
    if (auto* load = dynamic_cast<TCaCadLoad*>(Proxy.GetLoader())) {
        load->SetImage(Proxy.GetImage());
        FLoad.RestoreState(*load);
    }
}

bool TCaBaseImageProxyMemenTo::IsValid() const
{
    const TGraphicSetting& graphic = GetDrawSetting().GraphicsSetting;
    return FImage && FLoad.IsValid() && FImage->IsValid(graphic.GetWhiteBackground(), graphic.GetBlackWhiteMode());
}

namespace kvld {

const std::filesystem::path& RenderCacheFolder()
{
    auto& state = ContextCore().Part<TRenderState>();
    if (state.FCacheFolder.empty()) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec)
            base = std::filesystem::current_path();
        // mkdtemp makes a folder of a fresh name that only this user can enter,
        // so no one else can plant files or links under the names of the caches.
        std::string pattern = (base / "kvld2010-render-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw Exception("无法创建临时文件夹 " + pattern);
        state.FCacheFolder = pattern;
    }
    return state.FCacheFolder;
}

void RaiseUnsupportedExtension(const std::filesystem::path& FileName)
{
    throw EInvalidGraphic("不支持的文件扩展名！(" + FileName.extension().string() + ")");
}

} // namespace kvld
