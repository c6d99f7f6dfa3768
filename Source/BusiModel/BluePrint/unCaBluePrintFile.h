#pragma once
// One stored drawing file of the project: the name of its copy in the sheets'
// folder and the MD5 digest of its bytes, by which the same drawing chosen twice
// is recognised and stored once. The entry is kept in a file of its own named
// by its storage GUID; that GUID is not in the file, so a loaded entry is written
// under a new one.
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaBluePrintFile : public TCaPersistentBaseItem, public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaBluePrintFile, TCaPersistentBaseItem)

public:
    TCaBluePrintFile() : kvld::TGuidFileStorage(this) {}

    std::string GetElementName() override { return "BluePrintFile"; }
    // <BluePrintFile ID=".." FBluePrintFileName=".." FFielMD5=".."/>
    int SaveToStream(kvld::TStream* Stream) override;
    // The three attributes; a stored name that is no plain file name is not
    // taken (the name stays empty), since it would reach outside the folder.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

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
