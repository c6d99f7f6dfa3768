#pragma once
// The automatic backup of the open project: on a timer of the main window the
// user is asked, then the project is saved into a new dated folder below the
// backup root, and the oldest backups beyond the kept count are deleted. A
// backup is not a save: the project keeps its folder, state and modified flag.
#include "Platform/Core/kvldTimer.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaDocument;

class TCaAutoBackupPrj {
public:
    // The timer is made on the owner's event loop, disabled, at 1000 ms.
    explicit TCaAutoBackupPrj(kvld::ITimerDriver* Owner = nullptr);
    ~TCaAutoBackupPrj();
    TCaAutoBackupPrj(const TCaAutoBackupPrj&) = delete;
    TCaAutoBackupPrj& operator=(const TCaAutoBackupPrj&) = delete;

    // Re-reads "AutoBackUp", "AutoBackUpInterval", "AutoBackUpDirectory" and
    // "AutoBackUpCount" of the options table's "SYSDEF"; a lowered count prunes
    // the open project's backups at once.
    void LoadSettings();
    // The periodic question and backup of the current document.
    void TimerTick();
    // Makes one backup of the document. A backup that cannot be written is
    // removed again, with a warning.
    void BackupDocument(TCaDocument& Document);
    // Deletes the oldest of Backups (sorted first) beyond the kept count; with
    // NewBackup it makes room for one more and creates the next backup folder
    // below ProjectBackupFolder, appended to the list.
    void PruneBackups(std::string_view Name, const std::filesystem::path& ProjectBackupFolder, bool NewBackup,
                      std::vector<std::filesystem::path>& Backups);

    kvld::TTimer& GetTimer() { return FTimer; }
    bool GetRunning() const { return FRunning; }
    std::int32_t GetIntervalMinutes() const { return FIntervalMinutes; }
    const std::filesystem::path& GetBackupRoot() const { return FBackupRoot; }
    std::int32_t GetKeptCount() const { return FKeptCount; }

    // Project name + "_" + the time as "yyyy_mm_dd_hh_nn_ss" + "_备份".
    static std::string BackupFolderName(std::string_view Name, const std::tm& Time);
    // The root that "工程备份\" stands for: the per-user data folder's
    // "工程备份" (the program folder's, as the user's data overlays it).
    static std::filesystem::path DefaultBackupRoot();

private:
    kvld::TTimer FTimer;
    bool FRunning = false;
    std::int32_t FIntervalMinutes = 0;
    std::filesystem::path FBackupRoot;
    std::int32_t FKeptCount = 0;
};
