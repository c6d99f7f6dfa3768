#include "BusiModel/Foundation/unCaStorageOper.h"

#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldSafeFile.h"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaStorageOper, TObject, nullptr, {})

namespace {

// The expanded name, with its folder made when missing.
fs::path PrepareFile(const fs::path& FileName)
{
    fs::path path = kvld::ExpandFileName(FileName);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return path;
}

fs::path WithSuffix(const fs::path& Path, const char* Suffix) { return fs::path(Path.native() + Suffix); }

} // namespace

ICaStorageItem* TCaStorageOper::GetStorageIntf() const { return dynamic_cast<ICaStorageItem*>(FObject); }

std::string TCaStorageOper::GetElementName() const
{
    ICaStorageItem* storage = GetStorageIntf();
    return storage ? storage->GetElementName() : std::string();
}

void TCaStorageOper::BackupFile(const fs::path& FileName)
{
    const fs::path path = PrepareFile(FileName);
    std::error_code ec;
    if (fs::is_regular_file(path, ec))
        kvld::CopyFileOver(path, WithSuffix(path, ".bak"));
}

void TCaStorageOper::RestoreBackupFiles(const fs::path& FileName)
{
    const fs::path path = PrepareFile(FileName);
    std::vector<fs::path> files;
    ListFiles(files, path.parent_path(), "*.xml", true, false);
    for (const fs::path& file : files) {
        const fs::path backup = WithSuffix(file, ".bak");
        std::error_code ec;
        if (fs::is_regular_file(backup, ec))
            kvld::CopyFileOver(backup, file);
    }
}

int TCaStorageOper::LoadFromFile(const fs::path& FileName)
{
    const fs::path path = kvld::ExpandFileName(FileName);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || !dynamic_cast<ICaSAXElement*>(FObject))
        return -1;
    std::string reason;
    if (!kvld::ParseXmlFile(path, FObject, &reason))
        throw kvld::EReadError(reason);
    return 0;
}

int TCaStorageOper::SaveToFile(const fs::path& FileName)
{
    auto* item = dynamic_cast<TCaPersistentBaseItem*>(FObject);
    auto* persistent = dynamic_cast<ICaPersistent*>(FObject);
    const std::string element = GetElementName();
    // Nothing is touched when the object cannot be written: the old file stays.
    if (element.empty() || !persistent)
        return -1;
    const fs::path path = PrepareFile(FileName);
    kvld::TSafeFileStream stream(path);
    if (item) {
        const kvld::TXmlTagScope tag(*item, element);
        item->SaveToStream(&stream);
    } else {
        persistent->SaveToStream(&stream);
    }
    // The object records its own write failures (the project's save state)
    // and carries on; the half-written file must not replace the old one.
    if (!stream.Flush())
        return -1;
    // A read-only file the object is saved over becomes writable, as it was
    // made writable before the write.
    stream.Commit(kvld::TCommitPerms::OwnerWritable);
    return 0;
}
