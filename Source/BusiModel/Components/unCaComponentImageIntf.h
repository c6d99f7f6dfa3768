#pragma once
// The pictures every component owns (picture, thumbnail and icon files in a
// load and save folder, named by the owner's identity). Their class lies with
// the component definitions, above the components; the components make it by
// its class name and reach it through this interface.
#include "BusiModel/Foundation/unCaMemento.h"

#include <memory>
#include <string>
#include <string_view>

class ICaComponentImage {
public:
    virtual std::string GetFolder() const = 0;
    virtual void SetFolder(std::string_view Value) = 0;
    virtual std::string GetFileName() const = 0;
    virtual void SetFileName(std::string_view Value) = 0;
    // Takes over Source's picture files, from where Source keeps them.
    virtual void AssignImage(ICaComponentImage& Source) = 0;
    // Copies the files taken over into its folder under its file name; false
    // when a copy failed.
    virtual bool SavePictures() = 0;
    // Where the pictures lie and which files were taken over, for a property
    // dialog to take back; a state of another image class is ignored.
    virtual std::unique_ptr<TCaMemenTo> SaveImageState() = 0;
    virtual void RestoreImageState(TCaMemenTo& State) = 0;

protected:
    ~ICaComponentImage() = default;
};
