/*
 * Copies a stored report workbook from a database table into a file on disk. Connect has to
 * succeed first, since ExtractTemplate raises without a connection. ExtractTemplate turns the name
 * into the table's key, fetches its record and asks MayOverwrite before it replaces a file. A
 * missing or empty record and a declined overwrite give false, while a failed connection or query
 * raises.
 */
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"

#include "Library/Database/kvldDataSet.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The layouts are ".xlsx" workbooks; the keys keep the system's "xls".
constexpr const char* kLayoutExtension = ".xlsx";

fs::path DataFile(const fs::path& Root) { return Root / "系统数据" / TCaExcelFilesExAndImport::kDatabaseFile; }

} // namespace

std::string TCaExcelFilesExAndImport::TemplateKey(std::string_view Name)
{
    std::string key(Name);
    // The keys use backslashes for dots: "A.xls" becomes "A\xls", and "A.B", which names no
    // extension, becomes "A\B\xls".
    std::replace(key.begin(), key.end(), '.', '\\');
    if (Name.find(".xls") == std::string_view::npos && Name.find("\\xls") == std::string_view::npos)
        key += "\\xls";
    return key;
}

fs::path TCaExcelFilesExAndImport::DatabasePath() const
{
    // A folder set by the caller is taken without checking it. The library root is used only when
    // the database file itself is there, not merely its folder.
    if (!Folder.empty())
        return DataFile(Folder);
    std::error_code error;
    if (const fs::path library = kvld::LibraryRootFolder(); !library.empty() && fs::exists(DataFile(library), error))
        return DataFile(library);
    return DataFile(kvld::ProgramDataFolder());
}

void TCaExcelFilesExAndImport::Connect()
{
    const fs::path path = DatabasePath();
    std::error_code error;
    // The factory tells the user of a failure itself; a missing file is
    // refused before the engine would create nothing of use.
    FConnection = fs::exists(path, error) ? TUniDACFactory::GetInstance().GetDB(path.string()) : nullptr;
    // On failure the connection has already been replaced by null, so a later extraction raises
    // instead of using an earlier database.
    if (!FConnection)
        throw kvld::EDatabaseError("无法打开数据库:" + path.string());
}

bool TCaExcelFilesExAndImport::ExtractTemplate(const std::string& Name, const fs::path& TargetPath, bool Overwrite,
                                               std::vector<std::string>* Missing)
{
    if (Name.empty() || TargetPath.empty())
        return false;
    if (!FConnection)
        throw kvld::EDatabaseError("数据库未连接:" + DatabasePath().string());
    if (const fs::path folder = TargetPath.parent_path(); !folder.empty())
        fs::create_directories(folder);
    const std::string key = TemplateKey(Name);
    // The key is bound as a parameter, so quotes in a name need no escaping.
    const std::unique_ptr<kvld::TDataSet> records =
        FConnection->Query("SELECT * FROM \"ReportFormsInf\" WHERE \"FileName\" = ?", {kvld::TVariant(key)});
    if (!records)
        throw kvld::EDatabaseError("查询失败:" + key);
    std::string shown = Name;
    std::replace(shown.begin(), shown.end(), '\\', '.');
    // Duplicates are refused like a missing record, as nothing tells which one is meant. With a
    // Missing list the name is collected silently; without one the user is warned each time.
    if (records->RecordCount() != 1) {
        if (Missing)
            Missing->push_back(shown);
        else
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "数据库中还未录入文件:" + shown, "警告");
        return false;
    }
    const kvld::TVariant& blob = records->FieldByName("File");
    // Refused before any writing, so an empty record cannot replace an existing file.
    if (blob.IsNull() || blob.IsEmpty()) {
        if (Missing)
            Missing->push_back(shown);
        else
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "数据库中的:" + key + ".xls文件为空!", "警告");
        return false;
    }
    // MayOverwrite derives the file name by the same rule, "a" becoming "a.xlsx"; the two must
    // stay alike, or the question would concern a different file from the one written.
    fs::path file = TargetPath;
    if (!file.has_extension())
        file += kLayoutExtension;
    if (!MayOverwrite(TargetPath, Overwrite))
        return false;
    // The old file stays until the new one is complete.
    kvld::ReplaceFileContent(file, blob.AsString(), kvld::TFileJoin::Alone);
    std::error_code error;
    return fs::exists(file, error);
}

bool TCaExcelFilesExAndImport::MayOverwrite(const fs::path& TargetPath, bool Overwrite)
{
    fs::path file = TargetPath;
    if (!file.has_extension())
        file += kLayoutExtension;
    std::error_code error;
    // The order matters: the user is asked only when the file exists and Overwrite is false.
    return !fs::exists(file, error) || Overwrite
        || kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation,
                                        TargetPath.string() + " 文件已存在,是否覆盖？", "询问");
}
