#include "BusiModel/Render/unCaBaseImageLoad.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaCadLoad.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseImageLoad, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaBitmapLoad, TCaBaseImageLoad, &kvld::NewOnHeap<TCaBitmapLoad>, {})
KVLD_DEFINE_CLASS(TCaImageLoadTactic, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaSimpleImageLoadTactic, TCaImageLoadTactic, &kvld::NewOnHeap<TCaSimpleImageLoadTactic>, {})
KVLD_DEFINE_CLASS(TCaAdvancedImageLoadTactic, TCaImageLoadTactic, &kvld::NewOnHeap<TCaAdvancedImageLoadTactic>, {})

void TCaBaseImageLoad::SetImage(TCaBaseImage* Image)
{
    FImage = Image;
    FWidth = Image ? Image->GetWidth() : 0;
    FHeight = Image ? Image->GetHeight() : 0;
}

namespace kvld {

std::int64_t RasterPixelBudget()
{
    return std::llround(GetDrawSetting().GraphicsSetting.ImageLoadMemoryPercent * 1310720.0);
}

} // namespace kvld

void TCaBitmapLoad::RenderFullSize(kvld::TBitmap32& Bitmap) const
{
    if (FImage)
        FImage->DrawView(Bitmap, 1.0, 0, 0);
}

void TCaBitmapLoad::DrawOriginLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    if (FImage)
        FImage->DrawView(Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaBitmapLoad::DrawMagnifierLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    DrawOriginLevel(Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaBitmapLoad::DrawOverviewLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    DrawOriginLevel(Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaImageLoadTactic::AddPair(const kvld::TClassInfo& ImageClass, const kvld::TClassInfo& LoaderClass)
{
    FPairs.emplace_back(&ImageClass, &LoaderClass);
}

const kvld::TClassInfo* TCaImageLoadTactic::FindLoaderClass(const kvld::TClassInfo* ImageClass) const
{
    if (!ImageClass)
        return nullptr;
    const std::string_view name = ImageClass->FName;
    const auto found = std::find_if(FPairs.rbegin(), FPairs.rend(),
                                    [&](const auto& pair) { return name == pair.first->FName; });
    return found == FPairs.rend() ? nullptr : found->second;
}

std::unique_ptr<TCaBaseImageLoad> TCaImageLoadTactic::CreateLoader(TCaBaseImage& Image) const
{
    const kvld::TClassInfo* loaderClass = FindLoaderClass(&Image.ClassInfo());
    if (!loaderClass || !loaderClass->FFactory)
        return nullptr;
    std::unique_ptr<TObject> made(loaderClass->FFactory());
    auto* loader = dynamic_cast<TCaBaseImageLoad*>(made.get());
    if (!loader)
        return nullptr;
    made.release();
    std::unique_ptr<TCaBaseImageLoad> result(loader);
    result->SetImage(&Image);
    return result;
}

namespace {

void RegisterProgramPairs(TCaImageLoadTactic& Tactic)
{
    Tactic.AddPair(TCaBmpImage::StaticClassInfo(), TCaBitmapLoad::StaticClassInfo());
    Tactic.AddPair(TCaJpegImage::StaticClassInfo(), TCaBitmapLoad::StaticClassInfo());
    Tactic.AddPair(TCaCadImage::StaticClassInfo(), TCaCadLoad::StaticClassInfo());
}

} // namespace

void TCaSimpleImageLoadTactic::RegisterDefaults()
{
    RegisterProgramPairs(*this);
}

void TCaAdvancedImageLoadTactic::RegisterDefaults()
{
    RegisterProgramPairs(*this);
}

TCaImageLoadTacticFactory::TCaImageLoadTacticFactory()
{
    Register(TCaSimpleImageLoadTactic::StaticClassInfo());
    Register(TCaAdvancedImageLoadTactic::StaticClassInfo());
}

std::string TCaImageLoadTacticFactory::NormalizeName(std::string_view Name)
{
    return kvld::UpperCase(Name);
}

namespace {

// The first position whose upper-cased name is greater than Key.
auto UpperBound(const std::vector<const kvld::TClassInfo*>& Classes, const std::string& Key)
{
    return std::upper_bound(Classes.begin(), Classes.end(), Key, [](const std::string& key, const kvld::TClassInfo* c) {
        return key < TCaImageLoadTacticFactory::NormalizeName(c->FName);
    });
}

} // namespace

int TCaImageLoadTacticFactory::IndexOf(std::string_view ClassName) const
{
    const std::string key = NormalizeName(ClassName);
    const auto found = std::lower_bound(FClasses.begin(), FClasses.end(), key,
                                        [](const kvld::TClassInfo* c, const std::string& k) {
                                            return NormalizeName(c->FName) < k;
                                        });
    if (found == FClasses.end() || NormalizeName((*found)->FName) != key)
        return -1;
    return static_cast<int>(found - FClasses.begin());
}

const kvld::TClassInfo* TCaImageLoadTacticFactory::GetClass(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FClasses[static_cast<std::size_t>(Index)];
}

int TCaImageLoadTacticFactory::Register(const kvld::TClassInfo& Class)
{
    if (IndexOf(Class.FName) >= 0)
        return -1;
    const auto at = FClasses.insert(UpperBound(FClasses, NormalizeName(Class.FName)), &Class);
    return static_cast<int>(at - FClasses.begin());
}

void TCaImageLoadTacticFactory::Unregister(const kvld::TClassInfo& Class)
{
    const int index = IndexOf(Class.FName);
    if (index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

const kvld::TClassInfo* TCaImageLoadTacticFactory::FindClass(std::string_view ClassName) const
{
    return GetClass(IndexOf(ClassName));
}

std::unique_ptr<TCaImageLoadTactic> TCaImageLoadTacticFactory::CreateByName(std::string_view ClassName) const
{
    const kvld::TClassInfo* found = FindClass(ClassName);
    if (!found || !found->FFactory)
        return nullptr;
    std::unique_ptr<TObject> made(found->FFactory());
    auto* tactic = dynamic_cast<TCaImageLoadTactic*>(made.get());
    if (!tactic)
        return nullptr;
    made.release();
    return std::unique_ptr<TCaImageLoadTactic>(tactic);
}
