#pragma once
// A tiny node settings database in a temporary folder: the tables Master and
// Detail as the program reads them, with the rows of the given INSERTs.
#include "Library/Database/FbTestDatabase.h"

#include <filesystem>
#include <string>

namespace kvld::test {

// Fatal test failure when it cannot be made (check HasFatalFailure()).
inline void CreateNodeSettingsDatabase(const std::filesystem::path& File, const std::string& Inserts)
{
    CreateDatabase(File, R"(
        CREATE TABLE "Master" ("ID" INTEGER, "Name" VARCHAR(100));
        CREATE TABLE "Detail" ("ID" INTEGER, "MID" INTEGER, "Name" VARCHAR(100), "Memo" VARCHAR(200),
                               "Formula" VARCHAR(200), "Anchor" INTEGER, "Blended" INTEGER,
                               "PicNo" VARCHAR(20), "Image" BLOB SUB_TYPE 0);
    )" + Inserts);
}

} // namespace kvld::test
