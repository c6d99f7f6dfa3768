#pragma once
// The component store: the library of system component sets the user takes
// component definitions from. Its file has the root element "ComponentStore";
// the sets, the kind tree and the summary list it will hold are not read yet,
// so every element below the root is passed over.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <string>

class TCaComponentStore : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaComponentStore, TCaDefaultBaseItemList)

public:
    std::string GetElementName() override { return "ComponentStore"; }

    // The folder of the file becomes the store's file folder, then the file is
    // read through the storage operator: 0, or -1 when the file is missing.
    // A malformed file raises EReadError.
    int LoadFromFile(const std::filesystem::path& Path);
    // The folder of the store file and of the files of its sets.
    std::filesystem::path GetFileFolder() const { return std::filesystem::path(FFileFolder.str()); }

private:
    kvld::PageString FFileFolder;
    TCaStorageOper FStorageOper{this};
};
