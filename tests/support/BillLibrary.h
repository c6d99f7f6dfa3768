#pragma once
// A bill library "LIB" whose bill database is made from SQL, under a library
// root of its own for the life of the scope (the previous root comes back).
#include "Library/Database/FbTestDatabase.h"
#include "Platform/Core/kvldAppFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kvld::test {

class TBillLibrary {
public:
    // A failure to make the database is a fatal failure of the test
    // (check HasFatalFailure()).
    explicit TBillLibrary(const std::string& Sql) : FPrevious(LibraryRootFolder())
    {
        SetLibraryRootFolder(FFolder.Path());
        const auto library = FFolder.Path() / "清单定额库" / "清单库" / "LIB";
        std::filesystem::create_directories(library);
        CreateDatabase(library / "清单数据库.FDB", Sql);
    }
    ~TBillLibrary() { SetLibraryRootFolder(FPrevious); }
    TBillLibrary(const TBillLibrary&) = delete;
    TBillLibrary& operator=(const TBillLibrary&) = delete;

private:
    TFbTestFolder FFolder;
    std::filesystem::path FPrevious;
};

} // namespace kvld::test
