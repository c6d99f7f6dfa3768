#include "BusiModel/Steel/kvldSteelDatabases.h"

#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldVariant.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <string>

namespace kvld {

namespace fs = std::filesystem;

namespace {
fs::path DatabaseBelow(const fs::path& Root, std::string_view FileName)
{
    return Root / "系统数据" / "钢筋数据" / std::string(FileName);
}
} // namespace

fs::path ShippedSteelDatabase(std::string_view FileName)
{
    std::error_code error;
    if (const fs::path root = LibraryRootFolder(); !root.empty() && fs::exists(DatabaseBelow(root, FileName), error))
        return DatabaseBelow(root, FileName);
    return DatabaseBelow(ProgramDataFolder(), FileName);
}

bool OpensAsDatabase(const fs::path& File)
{
    std::error_code error;
    return fs::exists(File, error) && TUniDACFactory::GetInstance().GetDB(File.string());
}

void ReadPictureField(const TVariant& Field, TBitmap32& Bitmap)
{
    if (Field.IsNull() || Field.IsEmpty())
        return;
    TCaGdipImage picture;
    if (!picture.LoadFromBytes(Field.AsString()))
        return;
    Bitmap.SetSize(picture.GetWidth(), picture.GetHeight());
    Bitmap.Clear(0xFFFFFFFF);
    picture.DrawToBitmap(Bitmap);
}

} // namespace kvld
