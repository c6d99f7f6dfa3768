#pragma once
// One picture of a component (large picture, thumbnail or icon): a chosen picture
// scaled into a square bitmap of a fixed size, written under the component's file
// name into its folder when the owner is saved.
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaComponentImageFile {
public:
    explicit TCaComponentImageFile(int Size = 0) : FSize(Size) {}

    int GetSize() const { return FSize; }
    // A new size rebuilds the bitmap when it is next asked for.
    void SetSize(int Size);
    const std::filesystem::path& GetLoadSavePath() const { return FLoadSavePath; }
    void SetLoadSavePath(const std::filesystem::path& Folder) { FLoadSavePath = Folder; }
    const std::string& GetFileName() const { return FFileName; }
    // The base name, without extension.
    void SetFileName(std::string_view Name) { FFileName = Name; }
    // The file the user loaded; empty after saving or clearing.
    const std::filesystem::path& GetLoadFileName() const { return FLoadFileName; }
    bool IsModified() const { return FModified; }
    // The existing file of this picture: the first file of the folder named
    // FileName with any extension; empty when there is none.
    std::filesystem::path GetFullFileName() const;

    // False when the file does not exist. Raises EInvalidGraphic
    // "不支持的文件扩展名！(ext)" for an unsupported extension and
    // "无效的图像文件，请检查文件！\r\n(name)" for unreadable content.
    bool LoadPicture(const std::filesystem::path& FileName);
    // The square bitmap, read from the stored file on first use; nullptr when it
    // was never made.
    kvld::TBitmap32* GetBitmap();
    // The picture goes at the next save.
    bool Clear();
    // Writes a new picture, or removes the stored one after Clear; nothing when
    // unchanged. Raises kvld::Exception "FileName不能为空！" without a name;
    // false without a folder.
    bool Save();
    // Every file of the folder named FileName, with any extension.
    void DeleteFiles();
    // Frees the bitmap; an unsaved picture is kept.
    void Unload();

private:
    void PrepareBitmap();
    void DrawStretched(const TCaGdipImage& Picture);

    int FSize;
    std::unique_ptr<kvld::TBitmap32> FBitmap;
    std::filesystem::path FLoadSavePath;
    std::string FFileName;
    bool FModified = false;
    bool FLoaded = false;
    std::string FExtension;
    std::unique_ptr<TCaGdipImage> FPicture;
    std::filesystem::path FLoadFileName;
};
