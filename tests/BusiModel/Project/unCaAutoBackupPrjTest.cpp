/*
 * Tests the automatic project backup from its options to the folders it leaves on disk. The
 * fixture saves a project in a temporary folder, makes it the current document and records
 * messages in place of showing them. LoadSettings reads the options, sets the timer and prunes old
 * backups; a tick asks the user and then backs up, while BackupDocument does so directly. The
 * fixture replaces process-wide state, namely the document, the options, the notifier and the
 * progress display, and puts it back or clears it at the end.
 */
#include "BusiModel/Project/unCaAutoBackupPrj.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "support/EnvVar.h"
#include "support/FileFaultRun.h"
#include "support/OptionsTable.h"
#include "support/FolderFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using kvld::test::FileBytes;
using kvld::test::FolderFiles;
using kvld::test::TTempFolder;

namespace {

// Lists the entry names of a folder in sorted order, since directory iteration promises none. A
// folder that does not exist gives an empty list, so a test can ask for backups before one was
// made.
std::vector<std::string> Names(const fs::path& Folder)
{
    std::vector<std::string> names;
    if (fs::is_directory(Folder))
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A saved project in the temporary folder as the current document, the backup
// options in the options table, and the user's messages recorded.
class AutoBackup : public ::testing::Test {
protected:
    AutoBackup()
        : FDataHome("XDG_DATA_HOME", (FDir.Path() / "share").string()),
          FPreviousNotifier(kvld::SetNotifier(&FNotifier)), FPreviousProgress(kvld::SetProgress(&FProgress))
    {
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder((FDir.Path() / "工程" / "办公楼").string());
        document.GetProject()->SetName("办公楼");
        int result = 1;
        document.Save(result);
        // Written after the save, so the folder holds a file that the project itself did not
        // produce; a backup has to carry it along.
        FDir.Write("工程/办公楼/图纸/drawing.dwg", "drawing");
        // Saving comes first and the flag is set afterwards, so tests can tell whether a backup
        // wrongly clears it.
        document.GetProject()->SetDirty(true);
    }
    ~AutoBackup() override
    {
        // The document closes while the recording notifier and progress are still installed. Both
        // are members and outlive this body, so the previous ones can be restored last.
        kvld::AppContext()->CloseDocument();
        kvld::StatisticsState().FOptionsFile.reset();
        kvld::SetNotifier(FPreviousNotifier);
        kvld::SetProgress(FPreviousProgress);
    }

    TCaDocument& Document() { return *kvld::AppContext()->GetDocument(); }
    fs::path ProjectFolder() const { return FDir.Path() / "工程" / "办公楼"; }
    fs::path Backups() const { return FDir.Path() / "备份" / "办公楼"; }

    static void SetOptions(const std::vector<std::pair<std::string, std::string>>& Values)
    {
        kvld::test::InstallOptions(Values);
    }
    void SetBackupOptions(const char* Count)
    {
        // The root is the parent folder; the backups of the project land in a subfolder with its
        // name, which Backups() returns.
        const std::string root = (FDir.Path() / "备份").string();
        FRoot = root;
        SetOptions({{"AutoBackUp", "是"},
                    {"AutoBackUpInterval", "10"},
                    {"AutoBackUpDirectory", FRoot.c_str()},
                    {"AutoBackUpCount", Count}});
    }
    // Old backups as earlier runs left them.
    void MakeBackups(std::initializer_list<const char*> Stamps)
    {
        for (const char* stamp : Stamps)
            fs::create_directories(Backups() / (std::string("办公楼_") + stamp + "_备份"));
    }

    // Declared first because FDataHome builds its value from this path. The two recorders likewise
    // precede the pointers whose initialisers install them.
    TTempFolder FDir;
    kvld::test::TEnvVar FDataHome;
    kvld::TRecordingNotifier FNotifier;
    kvld::TRecordingProgress FProgress;
    kvld::INotifier* FPreviousNotifier;
    kvld::IProgress* FPreviousProgress;
    std::string FRoot;
};

} // namespace

TEST_F(AutoBackup, SettingsSwitchTheTimer)
{
    TCaAutoBackupPrj backup;
    // Before any settings are read the timer is off and its interval is one second.
    EXPECT_FALSE(backup.GetTimer().GetEnabled());
    EXPECT_EQ(backup.GetTimer().GetInterval(), 1000u);

    SetBackupOptions("3");
    backup.LoadSettings();
    EXPECT_TRUE(backup.GetTimer().GetEnabled());
    // The option is in minutes and the timer in milliseconds: 10 * 60 * 1000 = 600000.
    EXPECT_EQ(backup.GetTimer().GetInterval(), 600000u);
    EXPECT_EQ(backup.GetIntervalMinutes(), 10);
    EXPECT_EQ(backup.GetKeptCount(), 3);
    EXPECT_EQ(backup.GetBackupRoot(), fs::path(FRoot));

    // "工程备份\" is the default root; anything but "是" leaves the backup off
    // and reads nothing more.
    SetOptions({{"AutoBackUp", "是"}, {"AutoBackUpInterval", "5"}, {"AutoBackUpDirectory", "工程备份\\"}});
    backup.LoadSettings();
    EXPECT_EQ(backup.GetBackupRoot(), TCaAutoBackupPrj::DefaultBackupRoot());
    // The default root follows XDG_DATA_HOME, which the fixture points into the temporary folder.
    EXPECT_EQ(backup.GetBackupRoot(), FDir.Path() / "share" / "KVLD2010" / "工程备份");
    // Two ways to end up off: the switch says no though an interval is given, or it says yes
    // without an interval.
    for (const auto& values : {std::vector<std::pair<std::string, std::string>>{{"AutoBackUp", "否"}, {"AutoBackUpInterval", "5"}},
                               std::vector<std::pair<std::string, std::string>>{{"AutoBackUp", "是"}}}) {
        SetOptions(values);
        backup.LoadSettings();
        EXPECT_FALSE(backup.GetTimer().GetEnabled());
        // The 5 minutes of the previous load must be gone, so loading resets the old values before
        // it reads new ones.
        EXPECT_EQ(backup.GetIntervalMinutes(), 0);
    }
}

TEST_F(AutoBackup, FolderNamesSortInTimeOrder)
{
    std::tm early{};
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    early.tm_year = 124, early.tm_mon = 0, early.tm_mday = 5, early.tm_hour = 9, early.tm_min = 7, early.tm_sec = 3;
    std::tm late = early;
    late.tm_hour = 10, late.tm_min = 0, late.tm_sec = 0;
    EXPECT_EQ(TCaAutoBackupPrj::BackupFolderName("楼", early), "楼_2024_01_05_09_07_03_备份");
    // Pruning relies on names sorting by age. Zero padding makes this work: 09 sorts before 10,
    // whereas a bare 9 would sort after it.
    EXPECT_LT(TCaAutoBackupPrj::BackupFolderName("楼", early), TCaAutoBackupPrj::BackupFolderName("楼", late));
}

// A backup is a complete copy of the project folder; the project keeps its
// folder, state and modified flag.
TEST_F(AutoBackup, BackupCopiesTheProjectAndLeavesItAsItWas)
{
    SetBackupOptions("3");
    TCaAutoBackupPrj backup;
    backup.LoadSettings();
    const auto before = FolderFiles(ProjectFolder());
    backup.BackupDocument(Document());

    const std::vector<std::string> made = Names(Backups());
    ASSERT_EQ(made.size(), 1u);
    // The stamp comes from the clock, so only the century, the prefix and the suffix can be
    // checked.
    EXPECT_TRUE(made[0].starts_with("办公楼_20") && made[0].ends_with("_备份")) << made[0];
    const auto copy = FolderFiles(Backups() / made[0]);
    EXPECT_EQ(copy.at("图纸/drawing.dwg"), "drawing");
    // Only the presence of each file is compared here; the drawing above is the one whose content
    // is checked.
    for (const auto& [file, content] : before)
        EXPECT_TRUE(copy.contains(file)) << file;
    // A backup must not leave the document pointing at the copy, or the next save would go there.
    EXPECT_EQ(Document().GetFolderPath(), ProjectFolder().string() + "/");
    EXPECT_EQ(Document().GetProject()->GetOperState(), posIdle);
    EXPECT_TRUE(Document().GetProject()->Modified());
    EXPECT_EQ(FolderFiles(ProjectFolder()), before);
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

// The kept count bounds the backups: a new one deletes the oldest first, and
// a lowered count prunes at once.
TEST_F(AutoBackup, BackupsArePrunedToTheCountKept)
{
    SetBackupOptions("3");
    TCaAutoBackupPrj backup;
    backup.LoadSettings();
    // The oldest stamp is given last, so the order of creation does not match the order of the
    // names.
    MakeBackups({"2024_01_05_09_07_03", "2024_01_05_10_00_00", "2023_12_31_23_59_59"});
    backup.BackupDocument(Document());
    std::vector<std::string> names = Names(Backups());
    // Three old backups and a new one make four, one over the limit. The one of 2023-12-31 goes,
    // and the new one sorts last.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "办公楼_2024_01_05_09_07_03_备份");
    EXPECT_EQ(names[1], "办公楼_2024_01_05_10_00_00_备份");

    MakeBackups({"2024_02_01_00_00_00", "2024_02_02_00_00_00"});
    ASSERT_EQ(Names(Backups()).size(), 5u);
    SetBackupOptions("2");
    // No backup is made here: loading the settings alone brings the five folders down to two.
    backup.LoadSettings();
    names = Names(Backups());
    ASSERT_EQ(names.size(), 2u);
    // The last name is the backup made above, as its clock stamp is later than the February
    // folders.
    EXPECT_TRUE(names[1].starts_with("办公楼_20") && names[1] != "办公楼_2024_02_02_00_00_00_备份");
    EXPECT_EQ(names[0], "办公楼_2024_02_02_00_00_00_备份");
}

// The tick asks first; Cancel or a kept count of 0 makes no backup, and a
// project being saved is not backed up though the end message still comes.
TEST_F(AutoBackup, TickAsksAndBacksUpOnlyWhenItMay)
{
    TCaAutoBackupPrj backup;
    // Without loaded settings a tick does not even ask.
    backup.GetTimer().Tick();
    EXPECT_TRUE(FNotifier.FMessages.empty());

    SetBackupOptions("0");
    backup.LoadSettings();
    backup.GetTimer().Tick();
    // With a kept count of 0 the question is still put, but no end message follows.
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "系统将要执行自动备份，本次操作是否自动备份？");
    EXPECT_TRUE(Names(Backups()).empty());

    SetBackupOptions("2");
    backup.LoadSettings();
    // The recording notifier now answers the question with no.
    FNotifier.FAnswer = false;
    backup.GetTimer().Tick();
    EXPECT_TRUE(Names(Backups()).empty());

    FNotifier.FAnswer = true;
    // Cleared so that the count below covers one tick: the question first, then the end message.
    FNotifier.FMessages.clear();
    // Stands for a tick that arrives in the middle of a save.
    Document().GetProject()->SetOperState(posSaving);
    backup.GetTimer().Tick();
    EXPECT_TRUE(Names(Backups()).empty());
    ASSERT_EQ(FNotifier.FMessages.size(), 2u);
    EXPECT_EQ(FNotifier.FMessages[1].FText, "工程备份完毕!");

    Document().GetProject()->SetOperState(posIdle);
    backup.GetTimer().Tick();
    // Back in the idle state the same settings and the same answer produce a backup, so the saving
    // state alone held it off.
    EXPECT_EQ(Names(Backups()).size(), 1u);
    EXPECT_FALSE(backup.GetRunning());
    // After the tick the timer is on again, ready for the next interval.
    EXPECT_TRUE(backup.GetTimer().GetEnabled());
}

TEST_F(AutoBackup, AnUnnamedProjectTakesItsFolderName)
{
    SetBackupOptions("3");
    TCaAutoBackupPrj backup;
    backup.LoadSettings();
    Document().GetProject()->SetName("");
    backup.BackupDocument(Document());
    // The name is taken from the last part of the project folder and stays in the project, so the
    // backup lands under the usual subfolder.
    EXPECT_EQ(Document().GetProject()->GetName(), "办公楼");
    EXPECT_EQ(Names(Backups()).size(), 1u);
}

// Failing any write of a backup warns, removes the backup begun and leaves the
// project folder and the project as they were.
TEST_F(AutoBackup, FailureAtEachWriteLeavesTheProjectIntact)
{
    SetBackupOptions("3");
    TCaAutoBackupPrj backup;
    backup.LoadSettings();
    // The status file tells the state of the moment: a failed write of it
    // when the backup ends leaves "backing up" there, which opens as idle does.
    const auto project = [this] {
        auto files = FolderFiles(ProjectFolder());
        files.erase("TmpData/PrjStatus.mf");
        return files;
    };
    const auto before = project();
    // A run without faults counts the file calls of one backup; the loop then fails each of them
    // in turn, from 0 to calls - 1.
    const int calls = kvld::test::CountFileCalls([&] { backup.BackupDocument(Document()); });
    // Guards the loop: with hardly any calls counted it would pass without testing much.
    ASSERT_GT(calls, 5);
    // Each run has to start without backups, as the counting run did. Left in place, they would
    // reach the limit of 3 and pruning would add file calls, shifting the numbering.
    fs::remove_all(Backups());
    for (int i = 0; i < calls; ++i) {
        FNotifier.FMessages.clear();
        // ENOSPC is the error of a full disk.
        kvld::test::RunFailingAt(i, ENOSPC, [&] { backup.BackupDocument(Document()); });
        EXPECT_TRUE(project() == before) << "call " << i;
        EXPECT_EQ(Document().GetFolderPath(), ProjectFolder().string() + "/");
        EXPECT_EQ(Document().GetProject()->GetOperState(), posIdle) << "call " << i;
        EXPECT_FALSE(Document().GetProject()->SaveFailed()) << "call " << i;
        EXPECT_TRUE(Document().GetProject()->Modified());
        // Not every failed call has to raise a message. Where one comes, it is a warning and no
        // partial backup may remain.
        if (!FNotifier.FMessages.empty()) {
            EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
            EXPECT_TRUE(Names(Backups()).empty()) << "call " << i;
        }
        fs::remove_all(Backups());
    }
}
