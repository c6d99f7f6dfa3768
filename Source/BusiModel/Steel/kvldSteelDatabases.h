#pragma once
// What the readers of the steel system databases ("系统数据\钢筋数据\") share:
// where the shipped file is, whether a file opens as a database, and the
// pictures their rows hold.
#include <filesystem>
#include <string_view>

namespace kvld {

class TBitmap32;
class TVariant;

// The library root's database of that name when it holds one, else the
// program data folder's.
std::filesystem::path ShippedSteelDatabase(std::string_view FileName);
// The file exists and the database factory opens it (the engine would create
// an empty database under a missing name).
bool OpensAsDatabase(const std::filesystem::path& File);
// A JPEG picture field drawn on an opaque white bitmap of its size; a null or
// unreadable picture leaves the bitmap as it was.
void ReadPictureField(const TVariant& Field, TBitmap32& Bitmap);

} // namespace kvld
