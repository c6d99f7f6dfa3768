#pragma once
// A tiny hoop limb picture database in a temporary folder: the tables
// "BorHImage" and "BandHImage" as the program reads them, with the rows of the
// given INSERTs, and a small JPEG picture to put in them.
#include "Library/Database/FbTestDatabase.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <filesystem>
#include <string>

namespace kvld::test {

// x'...' of a Width by Height JPEG picture.
inline std::string JpegLiteral(int Width, int Height)
{
    kvld::TBitmap32 bitmap(Width, Height);
    bitmap.Clear(0xFF2040A0);
    static const char* const kDigits = "0123456789ABCDEF";
    std::string text = "x'";
    for (const unsigned char c : TCaGdipImage::SaveGraphicToJpegBytes(bitmap)) {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text + "'";
}

// Fatal test failure when it cannot be made (check HasFatalFailure()).
inline void CreateHoopLimbsDatabase(const std::filesystem::path& File, const std::string& Inserts)
{
    CreateDatabase(File, R"(
        CREATE TABLE "BorHImage" ("ImageID" VARCHAR(20), "Image" BLOB SUB_TYPE 0);
        CREATE TABLE "BandHImage" ("BImageID" VARCHAR(20), "HImageID" VARCHAR(20), "Image" BLOB SUB_TYPE 0);
    )" + Inserts);
}

} // namespace kvld::test
