/*
 * Backs up the open project on a timer by pointing the document at a new dated folder, saving it
 * there and then copying over the files the save did not write. LoadSettings sets interval, root
 * and kept count; TimerTick asks the user and guards against overlapping runs; BackupDocument does
 * the work and calls PruneBackups for its target folder. The document's folder, state and flags
 * are changed during a backup and put back by a destructor, so that also happens when something
 * throws.
 */
#include "BusiModel/Project/unCaAutoBackupPrj.h"

#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldUserFolders.h"
#include "Platform/Core/kvldVariant.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The stored setting that stands for the default root; LoadSettings compares against it and then
// leaves FBackupRoot at DefaultBackupRoot.
constexpr const char* kDefaultRootValue = "工程备份\\";
// In milliseconds, so an interval of 15 minutes becomes 900000.
constexpr std::uint32_t kMinute = 60000;

// The value of a key of the options table's "SYSDEF"; none when the table,
// the set or the key is missing.
std::optional<kvld::TVariant> BackupOption(const char* Key)
{
    const TCaStbFile* options = kvld::StatisticsState().FOptionsFile.get();
    TCaStbRecordSet* set = options ? options->FindRecordSet("SYSDEF") : nullptr;
    kvld::TVariant value;
    // GetProp answers 0 when the key was found.
    if (!set || set->GetProp(Key, value) != 0)
        return std::nullopt;
    return value;
}

TCaDocument* CurrentDocument() { return kvld::AppContext() ? kvld::AppContext()->GetDocument() : nullptr; }

// The project's name; an unnamed project takes the last element of its folder
// as its name.
std::string BackupName(TCaProject& Project, const std::string& Folder)
{
    std::string name = Project.GetName();
    if (name.empty()) {
        name = LastPathComponent(Folder);
        Project.SetName(name);
    }
    return name;
}

std::vector<fs::path> BackupsIn(const fs::path& ProjectBackupFolder)
{
    std::vector<fs::path> backups;
    ListSubDirectories(ProjectBackupFolder, backups);
    return backups;
}

// The files of the project folder the backup lacks (drawings and whatever else
// the save does not write), each through a temporary file; raises when one
// cannot be copied. Nothing below the backup itself is copied into it.
void CopyMissingProjectFiles(const fs::path& ProjectFolder, const fs::path& Backup)
{
    std::error_code ec;
    // Canonical paths are compared because the backup root may lie inside the project folder,
    // where the walk would otherwise descend into the backup it is filling.
    const fs::path backup = fs::weakly_canonical(Backup, ec);
    for (fs::recursive_directory_iterator it(ProjectFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (fs::weakly_canonical(it->path(), fileError) == backup) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(fileError) || kvld::IsTemporaryFileName(it->path().filename().string()))
            continue;
        // The place below the project folder is kept: "a/b.dwg" there becomes "a/b.dwg" below the
        // backup.
        const fs::path to = Backup / it->path().lexically_relative(ProjectFolder);
        // What the save has just written wins over the copy in the project folder.
        if (fs::exists(to, fileError))
            continue;
        // An error here is not checked by itself; without the folder the copy below fails and
        // raises.
        fs::create_directories(to.parent_path(), fileError);
        if (!kvld::CopyFileOver(it->path(), to))
            throw kvld::EWriteError("无法创建文件 " + to.string());
    }
    // A failed step of the walk ends the loop through ec, so a folder read only in part is
    // reported rather than taken for complete.
    if (ec)
        throw kvld::EReadError(ec.message());
}

} // namespace

TCaAutoBackupPrj::TCaAutoBackupPrj(kvld::ITimerDriver* Owner) : FTimer(Owner)
{
    FTimer.SetOnTimer([this] { TimerTick(); });
}

TCaAutoBackupPrj::~TCaAutoBackupPrj() { FTimer.SetEnabled(false); }

std::string TCaAutoBackupPrj::BackupFolderName(std::string_view Name, const std::tm& Time)
{
    char stamp[80];
    // tm_year counts from 1900 and tm_mon from 0, so 110 and 4 print as "2010_05". The zero
    // padding makes the order of the names the order of time, which PruneBackups relies on.
    std::snprintf(stamp, sizeof stamp, "%04d_%02d_%02d_%02d_%02d_%02d", Time.tm_year + 1900, Time.tm_mon + 1,
                  Time.tm_mday, Time.tm_hour, Time.tm_min, Time.tm_sec);
    return std::string(Name) + "_" + stamp + "_备份";
}

fs::path TCaAutoBackupPrj::DefaultBackupRoot()
{
    const fs::path data = kvld::XdgDataHome();
    return data.empty() ? kvld::ProgramFolder() / "工程备份" : data / "KVLD2010" / "工程备份";
}

void TCaAutoBackupPrj::LoadSettings()
{
    // The timer is stopped and the defaults are set first, so switched-off or incomplete options
    // leave the backup idle. FKeptCount keeps its earlier value.
    FTimer.SetEnabled(false);
    FIntervalMinutes = 0;
    FBackupRoot = DefaultBackupRoot();
    const auto on = BackupOption("AutoBackUp");
    const auto interval = BackupOption("AutoBackUpInterval");
    if (!on || on->AsString() != "是" || !interval)
        return;
    FIntervalMinutes = interval->AsInteger();
    FTimer.SetInterval(FIntervalMinutes > 0 ? static_cast<std::uint32_t>(FIntervalMinutes) * kMinute : 0);
    FTimer.SetEnabled(true);
    if (const auto root = BackupOption("AutoBackUpDirectory"); root && root->AsString() != kDefaultRootValue)
        FBackupRoot = kvld::PathWithSeparators(root->AsString());
    const auto count = BackupOption("AutoBackUpCount");
    if (!count || count->AsInteger() == FKeptCount)
        return;
    // Compared before FKeptCount is overwritten. Only a lower count can leave surplus backups, and
    // FBackupRoot is already the new root when they are looked up.
    const bool decreased = FKeptCount > count->AsInteger();
    FKeptCount = count->AsInteger();
    TCaDocument* document = CurrentDocument();
    if (!document || !decreased)
        return;
    const std::string name = BackupName(*document->GetProject(), document->GetFolderPath());
    const fs::path folder = FBackupRoot / name;
    std::vector<fs::path> backups = BackupsIn(folder);
    PruneBackups(name, folder, false, backups);
}

void TCaAutoBackupPrj::TimerTick()
{
    TCaDocument* document = CurrentDocument();
    if (FIntervalMinutes == 0 || !document || FRunning)
        return;
    // The timer rests while the question is open, so questions do not pile up.
    FTimer.SetEnabled(false);
    const bool ok = kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation,
                                                 "系统将要执行自动备份，本次操作是否自动备份？", "信息");
    FTimer.SetEnabled(true);
    if (!ok || FKeptCount == 0)
        return;
    // The timer is running again by now; this flag turns away a tick that arrives during the
    // backup.
    FRunning = true;
    // The end runs however the backup ends; an exception goes on to the
    // application's handler afterwards.
    struct TEnd {
        TCaAutoBackupPrj& FOwner;
        ~TEnd()
        {
            FOwner.FRunning = false;
            kvld::Progress().HideProgressMessage(true);
            kvld::ShowInformation("工程备份完毕!");
            FOwner.FTimer.SetEnabled(true);
        }
    } end{*this};
    // A project without a folder, or one that is loading, calculating or saving, is passed over.
    const int state = document->GetProject()->GetOperState();
    if (!document->GetFolderPath().empty() && state != posLoadingOrCalculating && state != posSaving) {
        kvld::Progress().HideProgressMessage(true);
        BackupDocument(*document);
    }
}

void TCaAutoBackupPrj::BackupDocument(TCaDocument& Document)
{
    kvld::Progress().ShowProgressMessage("正在备份工程，请稍候....", 0, 100);
    TCaProject& project = *Document.GetProject();
    // State and flags are read before SetOperState and the save can change them.
    const int state = project.GetOperState();
    const bool modified = project.Modified();
    const bool lastSaveSucceeded = project.GetLastSaveSucceeded();
    project.SetOperState(posBackingUp);
    const std::string folder = Document.GetFolderPath();
    // Whatever happens below, the project is handed back as it was.
    struct TRestore {
        // FFolder refers to the local folder string, which is declared earlier and so outlives
        // this object.
        TCaDocument& FDocument;
        const std::string& FFolder;
        int FState;
        bool FModified, FLastSaveSucceeded;
        ~TRestore()
        {
            TCaProject& project = *FDocument.GetProject();
            FDocument.SetFolder(FFolder);
            project.SetOperState(FState);
            project.SetLastSaveSucceeded(FLastSaveSucceeded);
            // Set after the folder and state, so the modified flag ends as it was before the
            // backup whatever the save did to it.
            project.SetDirty(FModified);
            kvld::Progress().HideProgressMessage(true);
        }
    } restore{Document, folder, state, modified, lastSaveSucceeded};

    // This may give an unnamed project its name; the modified flag was read earlier, so that alone
    // does not leave the project marked as changed.
    const std::string name = BackupName(project, folder);
    const fs::path projectBackups = FBackupRoot / name;
    std::vector<fs::path> backups = BackupsIn(projectBackups);
    fs::path backup;
    try {
        PruneBackups(name, projectBackups, true, backups);
        // PruneBackups appends the folder it creates, so the last entry is the new one. If it
        // throws, backup stays empty and the handler has nothing to delete.
        backup = backups.back();
        Document.SetFolder(kvld::PathWithSeparators(backup).string() + "/");
        // Starts as a failure, so a save that never sets it does not count as a backup.
        int result = 1;
        Document.Save(result);
        // A save that did not complete is no backup.
        if (result != 0)
            throw kvld::EWriteError("无法创建文件 " + backup.string());
        CopyMissingProjectFiles(kvld::PathWithSeparators(folder), backup);
    } catch (const std::exception&) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                     "自动备份目标磁盘空间不足! \\n\\r请清理磁盘或重新设定自动备份路径！", "警告！");
        if (!backup.empty())
            DeleteFolder(backup);
    }
}

void TCaAutoBackupPrj::PruneBackups(std::string_view Name, const fs::path& ProjectBackupFolder, bool NewBackup,
                                    std::vector<fs::path>& Backups)
{
    // All names share the project's prefix, so sorting by name puts the oldest first.
    std::sort(Backups.begin(), Backups.end());
    // A negative count becomes 0 here; cast directly, it would turn into a huge number and nothing
    // would be dropped.
    const auto kept = static_cast<std::size_t>(std::max(FKeptCount, 0));
    const auto dropOldest = [&Backups] {
        RecycleFolder(Backups.front());
        Backups.erase(Backups.begin());
    };
    while (Backups.size() > kept)
        dropOldest();
    if (!NewBackup)
        return;
    // With 3 kept and 5 present, the loop above leaves 3, this step leaves 2, and the new folder
    // makes 3 again. The test for empty matters when the count is 0, as there is then no front
    // entry to drop.
    if (!Backups.empty() && Backups.size() >= kept)
        dropOldest();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const fs::path backup = ProjectBackupFolder / BackupFolderName(Name, local);
    fs::create_directories(backup);
    Backups.push_back(backup);
}
