#pragma once
// Drawing files for sheet tests, written into a folder: a picture of one
// colour and a DXF drawing of one line from the origin, and sheets over them.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kvld::test {

inline std::filesystem::path WritePicture(const std::filesystem::path& Folder, const std::string& Name, int Width,
                                          int Height)
{
    const std::filesystem::path path = Folder / Name;
    TBitmap32 bitmap(Width, Height);
    bitmap.Clear(0xFF336699);
    EXPECT_TRUE(SaveBitmapToFile(bitmap, path));
    return path;
}

inline std::filesystem::path WriteDrawing(const std::filesystem::path& Folder, const std::string& Name, double Width,
                                          double Height)
{
    cad::test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("0", 0, 0, Width, Height);
    w(0, "ENDSEC")(0, "EOF");
    const std::filesystem::path path = Folder / Name;
    std::ofstream(path, std::ios::binary) << w.Text();
    return path;
}

// A new sheet of the list (which owns it) showing the file.
inline TCaBluePrint& AddSheet(TCaBluePrintList& List, const std::filesystem::path& File)
{
    auto sheet = MakeObject<TCaBluePrint>();
    sheet->SetOwner(&List);
    sheet->SetImageFileName(File.string());
    List.Add(sheet.get());
    return *sheet.release();
}

} // namespace kvld::test
