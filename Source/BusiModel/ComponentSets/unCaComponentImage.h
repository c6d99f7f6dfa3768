#pragma once
// The pictures of a definition or template: picture, thumbnail and icon, kept as
// files of the platform's image store in a load and save folder, named by the
// owner's identity. The image remembers where the files it took over lie, so
// that saving copies them to its own place.
#include "BusiModel/Components/unCaComponentImageIntf.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaComponentImage : public TCaBaseItem, public ICaComponentImage {
    KVLD_CLASS(TCaComponentImage, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaComponentImage() = default;

    std::string GetFolder() const override { return FFolder.str(); }
    void SetFolder(std::string_view Value) override
    {
        if (FFolder.view() != Value)
            FFolder = Value;
    }
    std::string GetFileName() const override { return FFileName.str(); }
    void SetFileName(std::string_view Value) override
    {
        if (FFileName.view() != Value)
            FFileName = Value;
    }
    // Takes over Other's files, which lie where Other took them from when it
    // has not saved them yet, else in Folder under Name (Other's place).
    void AssignFiles(const TCaComponentImage& Other, std::string_view Folder, std::string_view Name);
    // Another image's files, from its folder under its file name; an image of
    // another class gives nothing.
    void AssignImage(ICaComponentImage& Source) override;
    // Copies the files taken over to Folder under Name: false when a copy
    // failed; true when there is nothing to copy. Writes nothing into the item.
    bool SaveFiles(std::string_view Folder, std::string_view Name) const;
    bool SavePictures() override { return SaveFiles(FFolder.view(), FFileName.view()); }
    // Where its pictures lie now: the files taken over until they are saved,
    // else its own place.
    std::string GetPictureFolder() const { return FSourceName.empty() ? FFolder.str() : FSourceFolder.str(); }
    std::string GetPictureName() const { return FSourceName.empty() ? FFileName.str() : FSourceName.str(); }
    // Copies the files taken over to its own place now and lets them go, so
    // that pictures written there afterwards stay at the next save. False when
    // it has no place of its own or a copy failed: the files stay taken over.
    bool PlaceTakenFiles();
    // Deletes its three pictures at its own place, in every format.
    void DeleteImageFiles() const;
    std::unique_ptr<TCaMemenTo> SaveImageState() override;
    void RestoreImageState(TCaMemenTo& State) override;

private:
    friend class TCaComponentImageMemenTo;
    kvld::PageString FFolder;
    kvld::PageString FFileName;
    kvld::PageString FSourceFolder;
    kvld::PageString FSourceName;
};

// The image's place and the files it took over and has not saved yet.
class TCaComponentImageMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaComponentImageMemenTo, TCaBaseItemMemoTo)

public:
    TCaComponentImageMemenTo() = default;

    // Images only; other objects are ignored.
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    bool FSaved = false;
    std::string FFolder;
    std::string FFileName;
    std::string FSourceFolder;
    std::string FSourceName;
};
