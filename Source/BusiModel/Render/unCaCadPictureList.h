#pragma once
// The project's picture cache: the CAD drawings loaded last, by file name, so
// that switching back to the previous sheet reuses the loaded drawing. Two are
// kept; a third evicts the one touched least recently.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class TCaCadImage;

class TCaCadPicture {
public:
    explicit TCaCadPicture(std::unique_ptr<TCaCadImage> Image);
    ~TCaCadPicture();
    TCaCadPicture(const TCaCadPicture&) = delete;
    TCaCadPicture& operator=(const TCaCadPicture&) = delete;

    TCaCadImage* GetCadImage() const { return FCadImage.get(); }
    void SetCadImage(std::unique_ptr<TCaCadImage> Image);
    const std::filesystem::path& GetFileName() const { return FFileName; }
    void SetFileName(const std::filesystem::path& FileName) { FFileName = FileName; }

private:
    std::unique_ptr<TCaCadImage> FCadImage;
    std::filesystem::path FFileName;
};

class TCaCadPictureList {
public:
    TCaCadPictureList();
    ~TCaCadPictureList();
    TCaCadPictureList(const TCaCadPictureList&) = delete;
    TCaCadPictureList& operator=(const TCaCadPictureList&) = delete;

    // File names are compared exactly (case counts).
    TCaCadPicture* FindByFileName(const std::filesystem::path& FileName) const;
    TCaCadPicture* FindByImage(const TCaCadImage* Image) const;
    int IndexOfFileName(const std::filesystem::path& FileName) const;
    // A picture of the image and its file name, not yet in the list; none for no image.
    static std::unique_ptr<TCaCadPicture> AddPicture(std::unique_ptr<TCaCadImage> Image);
    // A picture of the list moves to the front.
    void Touch(TCaCadPicture* Picture);
    // A new picture goes to the front; with two already, the last one leaves
    // (and is freed with its image). A picture whose file is in the list
    // already replaces nothing: that one moves to the front and the new one is
    // dropped.
    TCaCadPicture* Touch(std::unique_ptr<TCaCadPicture> Picture);
    void RemoveByFileName(const std::filesystem::path& FileName);

    int GetCount() const { return static_cast<int>(FItems.size()); }
    TCaCadPicture* GetItem(int Index) const { return FItems.at(Index).get(); }

    // Told of each picture just before it leaves the list.
    std::function<void(TCaCadPicture&)> OnPictureLeaving;

private:
    void Erase(std::size_t Index);
    std::vector<std::unique_ptr<TCaCadPicture>> FItems;
};
