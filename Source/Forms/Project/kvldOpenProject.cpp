/*
 * Decides what the open-project dialog shows and answers, working on one list of entries scanned
 * from the first working folder. A scan fills FItems, the filter turns it into row indexes in
 * FShown, and a chosen or deleted row is traced back through those indexes to its file. FWorkDirs
 * refers to the reader's own list, so reordering it changes the store at once, while the default
 * flag is held apart and copied in before saving. Whatever changes the first folder or the files
 * in it has to scan again and then filter again.
 */
#include "Forms/Project/kvldOpenProject.h"

#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Project/kvldProjectArchive.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Forms/Project/kvldProjectFiles.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSelectFirst = "请先选择一个工程！";

void Inform(std::string_view Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, Text, "信息"); }
bool Confirm(std::string_view Text)
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "询问");
}

// A single remaining character is kept even when it is a delimiter, so "/" stays "/" and does not
// become empty.
std::string NoTrailingDelimiter(std::string Text)
{
    while (Text.size() > 1 && (Text.back() == '/' || Text.back() == '\\'))
        Text.pop_back();
    return Text;
}

bool SameFolder(std::string_view A, std::string_view B)
{
    return kvld::SameText(NoTrailingDelimiter(std::string(A)), NoTrailingDelimiter(std::string(B)));
}

// The name of a main file lying directly in the working folder: a main file of
// the standard name is listed under the folder's own name.
std::string MainFileEntryName(const fs::path& File)
{
    std::string text = File.string();
    // The standard name is cut out together with its separator, which leaves the folder as the
    // last component: a standard main file in "/jobs/Bridge" is listed as "Bridge". Both
    // separators are tried because the path text may hold either.
    for (const std::string& cut : {std::string("/") + kMainFileName, std::string("\\") + kMainFileName}) {
        const std::size_t at = text.find(cut);
        if (at != std::string::npos) {
            text.erase(at, cut.size());
            break;
        }
    }
    return ExtractFileNameNoExt(LastPathComponent(text));
}

} // namespace

namespace kvld {

fs::path DefaultWorkFolder() { return UserProgramFolder() / "工程文件" / ""; }

// FWorkDirs is bound before Load, but as a reference it shows what Load puts into the reader's
// list. The flag has to be read after Load, and FillFolders has to run before the scan, because it
// may move the default folder to the front and the scan reads only the front entry.
TOpenProjectDialog::TOpenProjectDialog(TCaWorkDirReader& Reader, fs::path DefaultFolder)
    : FReader(Reader), FDefaultFolder(std::move(DefaultFolder)), FWorkDirs(Reader.GetWorkDirs())
{
    FReader.Load();
    FUseDefault = FReader.GetUseDefault();
    FillFolders();
    ScanWorkDir();
    ApplyFilter({});
}

void TOpenProjectDialog::SetCurrentProjectFolder(std::string_view Folder)
{
    // "C:/Jobs/A/" is kept as "C:/Jobs/A". Text without a final separator would lose the last
    // letter of the folder name.
    FCurrentFolder = Folder.empty() ? std::string() : std::string(Folder.substr(0, Folder.size() - 1));
}

bool TOpenProjectDialog::IsDefaultFolder(std::string_view Folder) const
{
    return SameFolder(Folder, FDefaultFolder.string());
}

// Leaves the list alone unless the default folder is in use. An entry that differs only in case or
// in a trailing separator counts as the default folder, so it is not added a second time.
void TOpenProjectDialog::FillFolders()
{
    if (!FUseDefault)
        return;
    const auto found = std::find_if(FWorkDirs.begin(), FWorkDirs.end(),
                                    [&](const std::string& Folder) { return IsDefaultFolder(Folder); });
    if (found == FWorkDirs.end())
        FWorkDirs.push_back(FDefaultFolder.string());
    else
        std::rotate(FWorkDirs.begin(), found, found + 1);
}

std::vector<std::string> TOpenProjectDialog::FolderEntries() const
{
    std::vector<std::string> entries = FWorkDirs;
    if (FWorkDirs.size() > 1)
        entries.emplace_back(kClearOtherWorkDirs);
    return entries;
}

// Makes the indexes in FShown stale, so ApplyFilter has to follow. The entries come in three runs:
// main files from the sub-folders, main files lying directly in the folder, then archives.
void TOpenProjectDialog::ScanWorkDir()
{
    FItems.Clear();
    if (FWorkDirs.empty())
        return;
    const fs::path folder = PathWithSeparators(FWorkDirs.front());
    std::vector<fs::path> subFolders;
    ListSubDirectories(folder, subFolders);
    for (const fs::path& sub : subFolders) {
        // Pending events are handled between sub-folders so that the window still responds during
        // a long scan.
        QCoreApplication::processEvents();
        for (const fs::path& file : FindFilesByExtension(sub, ".ctf"))
            FItems.AddProjectFile(sub.filename().string(), file.string(), pfkMainFileInFolder);
    }
    QCoreApplication::processEvents();
    for (const fs::path& file : FindFilesByExtension(folder, ".ctf"))
        FItems.AddProjectFile(MainFileEntryName(file), file.string(), pfkMainFileInWorkDir);
    for (const fs::path& file : FindFilesByExtension(folder, kArchiveExtension))
        FItems.AddProjectFile(ExtractFileNameNoExt(file.string()), file.string(), pfkArchive);
}

// FShown receives positions in FItems, not copies. With the items "Alpha", "Beta" and "alphabet",
// the search "alph" gives {0, 2}, and ShownItem(1) then answers item 2. The search text is kept so
// that a later scan can apply it again.
void TOpenProjectDialog::ApplyFilter(std::string_view Search)
{
    FSearch = TrimJobName(Search);
    const std::string wanted = UpperCase(FSearch);
    FShown.clear();
    for (int i = 0; i < FItems.Count(); ++i)
        if (wanted.empty() || UpperCase(FItems.GetItem(i)->GetCode()).find(wanted) != std::string::npos)
            FShown.push_back(i);
}

TCaProjectFileItem* TOpenProjectDialog::ShownItem(int Row) const
{
    if (Row < 0 || Row >= static_cast<int>(FShown.size()))
        return nullptr;
    return FItems.GetFileItem(FShown[static_cast<std::size_t>(Row)]);
}

bool TOpenProjectDialog::Choose(int Row)
{
    // No selection gets a message, while a row past the end of the list is refused silently
    // further down.
    if (Row < 0) {
        Inform(kSelectFirst);
        return false;
    }
    const TCaProjectFileItem* item = ShownItem(Row);
    if (!item)
        return false;
    if (item->GetKind() != pfkArchive) {
        FProjectName = item->GetCode();
        FProjectFileName = item->GetCaption();
        return true;
    }
    if (!Confirm("您选择的是工程压缩文件，需要解压，是否继续？"))
        return false;
    return ExtractArchive(*item);
}

// Unpacks into a folder named by the user under the reader's default folder, which need not be the
// working folder that holds the archive. An unset AskProjectName counts as a cancelled dialog. The
// two results are set only after unpacking succeeded, so a cancel or failure leaves their earlier
// values.
bool TOpenProjectDialog::ExtractArchive(const TCaProjectFileItem& Item)
{
    const fs::path archive =
        PathWithSeparators(FWorkDirs.empty() ? std::string() : FWorkDirs.front()) / (Item.GetCode() + kArchiveExtension);
    std::optional<std::string> asked = AskProjectName ? AskProjectName(Item.GetCode()) : std::nullopt;
    if (!asked)
        return false;
    const std::string name = TrimJobName(*asked);
    const fs::path target = FReader.GetDefaultFolder() / name / "";
    std::error_code ec;
    if (fs::exists(target, ec) && !Confirm(name + "已存在，是否要覆盖？"))
        return false;
    if (!UnpackArchive(archive, target, kUnzipFailedRibbon, kUnzipReportedFailure))
        return false;
    FProjectName = name;
    FProjectFileName = target / kMainFileName;
    return true;
}

// Both sides are expanded to full paths first, so a relative spelling of the open project's folder
// is still recognised. With no project open nothing matches.
bool TOpenProjectDialog::IsCurrentProjectFolder(const fs::path& Folder) const
{
    return !FCurrentFolder.empty()
        && SameText(NoTrailingDelimiter(ExpandFileName(Folder).string()),
                    NoTrailingDelimiter(ExpandFileName(FCurrentFolder).string()));
}

void TOpenProjectDialog::Delete(int Row)
{
    if (Row < 0) {
        Inform(kSelectFirst);
        return;
    }
    const TCaProjectFileItem* item = ShownItem(Row);
    if (!item)
        return;
    const fs::path file = PathWithSeparators(item->GetCaption());
    std::error_code ec;
    switch (item->GetKind()) {
    case pfkMainFileInFolder:
    case pfkMainFileInWorkDir: {
        const fs::path folder = file.parent_path();
        // The test is on the folder, so any main file lying beside the open project's own is
        // refused as well.
        if (IsCurrentProjectFolder(folder)) {
            Inform("不能删除当前工程！");
            return;
        }
        if (!fs::is_directory(folder, ec) || !Confirm("确定要删除工程吗？"))
            break;
        if (item->GetKind() == pfkMainFileInFolder) {
            if (!RecycleFolder(folder))
                Inform("有文件正在被其它程序占用，删除失败！");
        } else {
            // The working folder holds other projects: only this main file and
            // its copy go.
            fs::remove(fs::path(file.native() + ".bak"), ec);
            // This call overwrites the error code of the one before, so a missing or locked ".bak"
            // passes unnoticed and the main file alone decides about the message.
            if (!fs::remove(file, ec) || ec)
                Inform("有文件正在被其它程序占用，删除失败！");
        }
        break;
    }
    case pfkArchive:
        if (Confirm("确定要删除工程文件吗？"))
            fs::remove(file, ec);
        break;
    default: break;
    }
    // Also reached after a declined question or a failed removal, so the list again follows the
    // disk. The remembered row is dropped because the rows may have shifted.
    ScanWorkDir();
    ApplyFilter(FSearch);
    FLastIndex = -1;
}

// With three folders, indexes 0 to 2 choose a folder and 3 is the clear entry. Clearing keeps the
// front folder, which is the one already scanned, so no new scan is needed.
void TOpenProjectDialog::ChooseFolder(int Index)
{
    if (Index < 0 || Index > static_cast<int>(FWorkDirs.size()))
        return;
    if (Index == static_cast<int>(FWorkDirs.size())) {
        if (FWorkDirs.size() > 1 && Confirm("确定要清除其它工作目录吗？"))
            FWorkDirs.resize(1);
    } else {
        // Read before the rotation, while Index still points at the chosen folder. Choosing index
        // 2 of {A, B, C} then gives {C, A, B}.
        FUseDefault = IsDefaultFolder(FWorkDirs[static_cast<std::size_t>(Index)]);
        std::rotate(FWorkDirs.begin(), FWorkDirs.begin() + Index, FWorkDirs.begin() + Index + 1);
        ScanWorkDir();
        ApplyFilter(FSearch);
        FillFolders();
    }
    StoreFlag();
}

// A known folder moves to the front; a new one is inserted there, and a list of five or more first
// loses its last entry: {A, B, C, D, E} with F becomes {F, A, B, C, D}. Unlike ChooseFolder, this
// drops the search text and leaves saving to a later StoreFlag.
void TOpenProjectDialog::ModifyFolder(std::string_view Folder)
{
    const std::string folder = FolderWithDelimiter(std::string(Folder));
    FUseDefault = IsDefaultFolder(folder);
    const auto found =
        std::find_if(FWorkDirs.begin(), FWorkDirs.end(), [&](const std::string& F) { return SameFolder(F, folder); });
    if (found != FWorkDirs.end()) {
        std::rotate(FWorkDirs.begin(), found, found + 1);
    } else {
        if (FWorkDirs.size() > 4)
            FWorkDirs.pop_back();
        FWorkDirs.insert(FWorkDirs.begin(), folder);
    }
    FillFolders();
    ScanWorkDir();
    ApplyFilter({});
}

void TOpenProjectDialog::StoreFlag()
{
    FReader.SetUseDefault(FUseDefault);
    FReader.Save();
}

void TOpenProjectDialog::Close() { StoreFlag(); }

// Judges the current calculation settings, not the file, so it has to run after the project's
// settings were loaded.
void TOpenProjectDialog::EnsureCalcSettings(TCaDocument& Document)
{
    if (!Document.GetProject())
        return;
    const fs::path folder = PathWithSeparators(Document.GetFolderPath()) / "计算设置";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const TCaCalcSettingList* settings = GetCurCalcSettingList();
    if (!settings)
        return;
    const TCaBaseParamSettingList* base = settings->GetBaseParamSettingList();
    const TCaTabWallSettingList* tabs = settings->GetTabWallSettingList();
    // Two wall tabs still count as incomplete, three are enough; a missing list is treated like an
    // empty one.
    const bool incomplete = (!base || base->GetCount() == 0) || (!tabs || tabs->GetCount() <= 2);
    if (incomplete)
        CopyFileOver(ProgramDataFolder() / "系统数据" / "计算设置" / "计算设置.xml", folder / "计算设置.xml");
}

} // namespace kvld
