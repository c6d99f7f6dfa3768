#pragma once
// One stored drawing file of the project: the name of its copy in the sheets'
// folder and the MD5 digest of its bytes, by which the same drawing chosen twice
// is recognised and stored once.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaBluePrintFile : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBluePrintFile, TCaPersistentBaseItem)

public:
    TCaBluePrintFile() = default;

    std::string GetBluePrintFileName() const { return FBluePrintFileName.str(); }
    // A name read from a file names a file in the sheets' folder: only a plain
    // file name is taken (EConvertError otherwise, the name unchanged).
    void SetBluePrintFileName(std::string_view Value);
    std::string GetFielMD5() const { return FFielMD5.str(); }
    void SetFielMD5(std::string_view Value) { FFielMD5 = Value; }

private:
    kvld::PageString FBluePrintFileName;
    kvld::PageString FFielMD5;
};

// The Base64 text of the MD5 digest of the file's whole content; a file that
// cannot be read raises EReadError.
std::string CalcFileMD5(const std::filesystem::path& Path);

namespace kvld {

// Whether Name is one file name without any folder part ("/", "\", "." and
// ".." refused).
bool IsPlainFileName(std::string_view Name);

} // namespace kvld
