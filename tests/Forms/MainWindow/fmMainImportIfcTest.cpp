// "导入IFC数据" through the main window: the wizard over a new document makes,
// saves and opens the project; a conversion that fails or a cancel leaves no
// project.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/IfcImport/fmImportIFCProject.h"
#include "Forms/IfcImport/kvldIfcImportRoad.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "Tools/ifc2json/kvldIfcFixture.h"
#include "Platform/Core/kvldEncoding.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct TImportIfc : kvld::test::TMainWindowScene {
    fs::path FWork = FDir.Path() / "work";
    bool FConverts = true;
    // The real converter over the small model instead of the stand-in scripts.
    bool FRealModel = false;
    bool FFinish = true;
    std::vector<fs::path> FBuilt;

    TImportIfc()
    {
        FDir.Write("lib/清单定额库/清单库/a/Default.INI", kvld::Utf8ToGbk("[Default]\r\nCODE=2013清单库\r\n"));
        FReader.GetWorkDirs() = {(FWork / "").string()};
        // One storey at 0.00 and no grid: the maker makes its storey and a
        // blank sheet and nothing else.
        const fs::path works = FDir.Write(
            "bin/works", "#!/bin/sh\necho '{\"FloorList\":[{\"Name\":\"F1\",\"Elevation\":0,\"GlobalID\":\"g1\","
                         "\"ProductList\":[]}]}' > \"$2\"\n");
        const fs::path fails = FDir.Write("bin/fails", "#!/bin/sh\nexit 3\n");
        for (const fs::path& program : {works, fails})
            fs::permissions(program, fs::perms::owner_all);
        const fs::path ifc = FDir.Write("in/模型.ifc", "ISO-10303-21;");
        // The real wizard, its pages passed as a user passes them.
        FForm.RunImportIfcWizard = [this, works, fails, ifc](TCaDocument& Document) {
            TfrmImportIFCProject wizard(&FForm, &FReader,
                                        kvld::TNewProjectFolders{FDir.Path() / "program", FDir.Path() / "lib",
                                                                 FDir.Path() / "user", FDir.Path() / "default" / ""});
            wizard.Converter = kvld::TIfcConverter(FRealModel ? fs::path(KVLD_IFC2JSON) : FConverts ? works : fails, 60000);
            wizard.BuildProjectFromJson = [this](const fs::path& Json, TCaProject& Project) {
                FBuilt.push_back(Json);
                return kvld::MakeProjectFromIfcJson(Json, Project);
            };
            wizard.SetDocument(&Document);
            wizard.restart();
            wizard.JobName->setText("模型工程");
            wizard.next();
            wizard.next();
            wizard.edtIFCFile->setText(QString::fromStdString(
                FRealModel ? FDir.Write("in/小模型.ifc", kvld::test::SmallIfcModel()).string() : ifc.string()));
            if (FFinish)
                wizard.accept();
            else
                wizard.reject();
            return wizard.result() == QDialog::Accepted;
        };
    }
};

} // namespace

TEST_F(TImportIfc, TheImportedProjectIsSavedOpenedAndRecorded)
{
    QAction* action = FForm.FindAction("actImportIFC");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "导入IFC数据");
    action->trigger();
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FBuilt, std::vector<fs::path>{FDir.Path() / "in" / "模型.json"});
    const fs::path main = FWork / "模型工程" / kMainFileName;
    EXPECT_TRUE(fs::is_regular_file(main));
    EXPECT_EQ(FForm.GetProject()->GetOperState(), posIdle);
    EXPECT_EQ(FForm.GetProject()->GetBluePrintList()->GetCount(), 1) << "the storey's blank sheet";
    EXPECT_EQ(FReader.GetRecentProjects().front(), main.string());
}

TEST_F(TImportIfc, AFailedConversionOrACancelMakesNoProject)
{
    for (const bool converts : {false, true}) {
        FConverts = converts;
        FFinish = !converts;
        FForm.FindAction("actImportIFC")->trigger();
        EXPECT_EQ(FForm.GetDocument(), nullptr) << converts;
        EXPECT_FALSE(fs::exists(FWork / "模型工程")) << converts;
    }
    EXPECT_TRUE(FBuilt.empty());
}

// The small model written as an IFC file goes through ifc2json and the
// project maker into the project: its two storeys with a blank sheet each,
// the grid's net and the placed components.
TEST_F(TImportIfc, AnIfcFileBecomesAProjectWithItsStoreysNetAndComponents)
{
    FRealModel = true;
    FForm.FindAction("actImportIFC")->trigger();
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(FBuilt, std::vector<fs::path>{FDir.Path() / "in" / "小模型.json"});
    EXPECT_EQ(project->GetBluePrintList()->GetCount(), 2);
    EXPECT_EQ(project->GetAxisNetList()->GetCount(), 1);
    EXPECT_GE(project->GetBluePrintComponentList()->GetCount(), 5) << "columns, beam, wall, slab and footing";
}
