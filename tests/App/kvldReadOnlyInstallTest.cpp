// The program works from a read-only install: a session run on read-only
// copies of the shipped folders, which reads every system database and saves
// the settings a user changes, leaves every shipped byte as it was and writes
// the user's copies into the user's data folder.
#include "App/kvldStartup.h"

#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Forms/Settings/kvldFormulaLibrary.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "support/EnvVar.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace kvld;
using kvld::test::TTempFolder;

namespace {

using TContents = std::map<fs::path, std::string>;

TContents ReadAll(const fs::path& Folder)
{
    TContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(Folder))
        if (entry.is_regular_file())
            contents[fs::relative(entry.path(), Folder)] = TTempFolder::Read(entry.path());
    return contents;
}

// Every file and folder below Folder readable only, or writable again.
void SetWritable(const fs::path& Folder, bool Writable)
{
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const auto mode = Writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const auto& entry : fs::recursive_directory_iterator(Folder))
        fs::permissions(entry.path(), write, mode);
    fs::permissions(Folder, write, mode);
}

// Read-only copies of the shipped folders, made writable again at the end so
// that they can be removed.
struct TReadOnlyInstall {
    TTempFolder FDir;
    fs::path FProgram = FDir.Path() / "program";
    fs::path FRoot = FDir.Path() / "root";
    TReadOnlyInstall()
    {
        fs::copy(KVLD_RESOURCES, FProgram, fs::copy_options::recursive);
        fs::copy(KVLD_BUILD_RESOURCES, FRoot, fs::copy_options::recursive);
        SetWritable(FProgram, false);
        SetWritable(FRoot, false);
    }
    ~TReadOnlyInstall()
    {
        SetWritable(FProgram, true);
        SetWritable(FRoot, true);
    }
};

} // namespace

TEST(ReadOnlyInstall, ASessionsSavesGoToTheUsersFolderAndLeaveTheShippedFilesAlone)
{
    test::TWithoutSuiteContext alone;
    TReadOnlyInstall install;
    const fs::path user = install.FDir.Path() / "user";
    test::TEnvVar data("XDG_DATA_HOME", user.string());
    const TContents program = ReadAll(install.FProgram);
    const TContents root = ReadAll(install.FRoot);

    TCaWorkDirReader reader{install.FProgram, user / "KVLD2010"};
    TRecordingNotifier notifier;
    TStartupOptions options;
    options.FArguments = {"KVLD2010"};
    options.FProgramDataFolder = install.FProgram;
    options.FLibraryRootFolder = install.FRoot;
    options.FLockFolder = install.FDir.Path() / "run";
    options.FLogFolder = install.FDir.Path() / "Log";
    options.FWorkDirReader = &reader;
    options.FNotifier = &notifier;
    options.FRunLoop = [&](TfrmMain& Main) {
        // Every system database is read.
        const fs::path system = install.FRoot / "系统数据";
        for (const fs::path& file : {system / "ReportFormsExcelData.FDB", system / "钢筋数据" / "NodeSettings.FDB",
                                     install.FRoot / "清单定额库" / "清单库" / KVLD_BILL_LIBRARY_FOLDER / "清单数据库.FDB"})
            EXPECT_NE(TUniDACFactory::GetInstance().GetDB(file.string()), nullptr) << file;
        TFormulaLibrary formulas;
        EXPECT_TRUE(formulas.Open(system / TFormulaLibrary::kDatabaseFile));
        EXPECT_FALSE(formulas.Rows().empty());
        // The settings a user changes are saved.
        GetDrawSetting().SaveSettings();
        EXPECT_EQ(GetSteelStore().Save(), 0);
        TCaParameterizeShapeStore& shapes = GetParameterizeShapeStore();
        EXPECT_EQ(shapes.GetCustomList().SaveToFolder(TCaCustomParameterizeShape::GetCustomShapeFolder()), 0);
        Main.close();
        return 0;
    };
    EXPECT_EQ(RunWorkbench(*qApp, options), 0);
    RestoreMsgDlgTexts();

    // Not one shipped byte changed, and nothing was added beside them.
    EXPECT_TRUE(ReadAll(install.FProgram) == program);
    EXPECT_TRUE(ReadAll(install.FRoot) == root);
    const fs::path userData = user / "KVLD2010" / "系统数据";
    for (const fs::path& file : {fs::path("DrawSetting.xml"), fs::path("钢筋库") / "系统钢筋库" / "文件" / "钢筋库.xml",
                                 fs::path("参数化图形") / "自定义" / "参数化图形.xml"})
        EXPECT_TRUE(fs::is_regular_file(userData / file)) << file;
}
