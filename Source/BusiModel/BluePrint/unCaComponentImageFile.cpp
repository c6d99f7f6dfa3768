#include "BusiModel/BluePrint/unCaComponentImageFile.h"

#include "BusiModel/BluePrint/unSupportFormats.h"
#include "Platform/Core/kvldImageStore.h"

#include <system_error>

namespace fs = std::filesystem;

void TCaComponentImageFile::SetSize(int Size)
{
    if (Size == FSize)
        return;
    FSize = Size;
    FLoaded = false;
}

fs::path TCaComponentImageFile::GetFullFileName() const
{
    if (FLoadSavePath.empty() || FFileName.empty())
        return {};
    return kvld::FindImageFile(FLoadSavePath / FFileName);
}

void TCaComponentImageFile::PrepareBitmap()
{
    if (!FBitmap)
        FBitmap = std::make_unique<kvld::TBitmap32>();
    FBitmap->SetSize(FSize, FSize);
    FBitmap->Clear(0x00000000u);
}

void TCaComponentImageFile::DrawStretched(const TCaGdipImage& Picture)
{
    Picture.DrawToBitmap(*FBitmap);
}

bool TCaComponentImageFile::LoadPicture(const fs::path& FileName)
{
    std::error_code ec;
    if (!fs::is_regular_file(FileName, ec))
        return false;
    const std::string extension = FileName.extension().string();
    if (!GetSupportFormatsList().IsSupportedFile(FileName))
        throw EInvalidGraphic("不支持的文件扩展名！(" + extension + ")");
    if (!FPicture)
        FPicture = std::make_unique<TCaGdipImage>();
    if (!FPicture->LoadFromFile(FileName))
        throw EInvalidGraphic("无效的图像文件，请检查文件！\r\n(" + FileName.string() + ")");
    PrepareBitmap();
    DrawStretched(*FPicture);
    FLoaded = true;
    FModified = true;
    FLoadFileName = FileName;
    FExtension = extension;
    return true;
}

kvld::TBitmap32* TCaComponentImageFile::GetBitmap()
{
    if (!FLoaded) {
        FLoaded = true;
        if (const fs::path stored = GetFullFileName(); !stored.empty()) {
            PrepareBitmap();
            TCaGdipImage picture;
            if (picture.LoadFromFile(stored))
                DrawStretched(picture);
        }
    }
    return FBitmap.get();
}

bool TCaComponentImageFile::Clear()
{
    if (FBitmap)
        FBitmap->SetSize(0, 0);
    FPicture.reset();
    FModified = true;
    FLoaded = true;
    FLoadFileName.clear();
    return true;
}

bool TCaComponentImageFile::Save()
{
    if (!FModified)
        return true;
    if (FFileName.empty())
        throw kvld::Exception("FileName不能为空！");
    FModified = false;
    FLoadFileName.clear();
    if (FLoadSavePath.empty())
        return false;
    std::error_code ec;
    fs::create_directories(FLoadSavePath, ec);
    DeleteFiles();
    const bool hasBitmap = FBitmap && FBitmap->Width() > 0 && FBitmap->Height() > 0;
    FBitmap.reset();
    FLoaded = false;
    if (hasBitmap && FPicture) {
        FPicture->SaveToFile(FLoadSavePath / (FFileName + FExtension));
        FPicture.reset();
    }
    return true;
}

void TCaComponentImageFile::DeleteFiles()
{
    for (fs::path stored = GetFullFileName(); !stored.empty(); stored = GetFullFileName()) {
        std::error_code ec;
        fs::permissions(stored, fs::perms::owner_write, fs::perm_options::add, ec);
        if (!fs::remove(stored, ec))
            return;
    }
}

void TCaComponentImageFile::Unload()
{
    FLoaded = false;
    FBitmap.reset();
    if (!FModified)
        FPicture.reset();
}
