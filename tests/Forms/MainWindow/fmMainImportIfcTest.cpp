// "导入IFC数据" through the main window: the wizard over a new document makes,
// saves and opens the project; a conversion that fails or a cancel leaves no
// project.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/IfcImport/fmImportIFCProject.h"
#include "Forms/IfcImport/kvldIfcImportRoad.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "Tools/ifc2json/kvldIfcFixture.h"
#include "support/GuideShot.h"
#include "Platform/Core/kvldEncoding.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Components/kvldComponentStateUndo.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

struct TImportIfc : kvld::test::TMainWindowScene {
    fs::path FWork = FDir.Path() / "work";
    bool FConverts = true;
    // The real converter over the small model instead of the stand-in scripts.
    bool FRealModel = false;
    bool FFinish = true;
    // The program's data folder as shipped (rules and settings the project
    // takes) instead of an empty one.
    bool FShippedData = false;
    std::vector<fs::path> FBuilt;
    // The board's image size when the maker is done, before the wizard closes.
    std::pair<double, double> FShownDuringFinish;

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
            const fs::path program = FShippedData ? fs::path(KVLD_RESOURCES) : FDir.Path() / "program";
            TfrmImportIFCProject wizard(&FForm, &FReader,
                                        kvld::TNewProjectFolders{program, FDir.Path() / "lib", FDir.Path() / "user",
                                                                 FDir.Path() / "default" / ""});
            wizard.Converter = kvld::TIfcConverter(FRealModel ? fs::path(KVLD_IFC2JSON) : FConverts ? works : fails, 60000);
            wizard.BuildProjectFromJson = [this, build = FForm.IfcProjectBuilder()](const fs::path& Json,
                                                                                      TCaProject& Project) {
                FBuilt.push_back(Json);
                const bool built = build(Json, Project);
                const TCaImageProxy& proxy = FForm.GetImageForm()->Board().GetProxy();
                FShownDuringFinish = {proxy.GetImageWidth(), proxy.GetImageHeight()};
                return built;
            };
            wizard.SetDocument(&Document);
            wizard.restart();
            wizard.JobName->setText("模型工程");
            wizard.next();
            wizard.next();
            wizard.edtIFCFile->setText(QString::fromStdString(
                FRealModel ? FDir.Write("in/小模型.ifc", kvld::test::SmallIfcModel()).string() : ifc.string()));
            kvld::test::GuideShot(wizard, "23-ifc-wizard");
            if (FFinish)
                wizard.accept();
            else
                wizard.reject();
            return wizard.result() == QDialog::Accepted;
        };
    }

    // The small model imported with the program's shipped data; answers its
    // concrete wall, or null.
    TCaDigitizerShape* ImportWithTheWall()
    {
        FRealModel = true;
        FShippedData = true;
        FForm.FindAction("actImportIFC")->trigger();
        TCaProject* project = FForm.GetProject();
        if (!project)
            return nullptr;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*project->GetCurBluePrint()))
            if (shape->GetCompSubClass() == "砼墙")
                return shape;
        return nullptr;
    }
    // The same, answering the concrete wall's placed component.
    TCaBluePrintComponent* ImportThePlacedWall()
    {
        TCaDigitizerShape* wall = ImportWithTheWall();
        return wall ? dynamic_cast<TCaBluePrintComponent*>(kvld::ComponentOf(wall)) : nullptr;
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
    EXPECT_GT(FShownDuringFinish.first, 0) << "the maker showed the first sheet in the board";
    EXPECT_GT(FShownDuringFinish.second, 0);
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
    FForm.resize(1600, 1000);
    FForm.show();
    FForm.FindAction("actPicZoomtoFit")->trigger();
    kvld::test::GuideShot(FForm, "24-ifc-project");
}

// The model's window and door hang in their wall with the unfilled hole, and
// "重新计算" takes their openings off the wall: 6 x 0.2 x 3.6 = 4.32 m3 less
// 0.2 x (1.2 x 1.5 + 0.9 x 2.1) = 0.738, 3.58 m3. The hole takes its own
// 0.4 x 0.4 from the file, and the bill rule takes only holes of more than
// 0.3 m2 off a wall, so its 0.16 m2 stays in the wall.
TEST_F(TImportIfc, TheWindowAndTheDoorHangInTheirWallAndAreDeducted)
{
    FRealModel = true;
    FShippedData = true;
    FForm.FindAction("actImportIFC")->trigger();
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    // The sofa and the lamp, with their quantities, are items by hand; the desk
    // has nothing to record.
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "模型中有以下内容未转为构件：\r\n记为手工录入项：IfcBuildingElementProxy 2个\r\n"
                                            "未导入：IfcBuildingElementProxy 1个");
    TCaDigitizerShape* wall = nullptr;
    std::map<std::string, TCaDigitizerShape*> hosted;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*project->GetCurBluePrint())) {
        const std::string kind = shape->GetCompSubClass();
        if (kind == "砼墙")
            wall = shape;
        else if (kind == "窗" || kind == "门" || kind == "洞")
            hosted[kind] = shape;
    }
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(hosted.size(), 3u);
    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();

    const auto onFloor = [](TCaDigitizerShape* Shape) { return kvld::ComponentOf(Shape)->GetFloorComponent(0); };
    for (const auto& [kind, shape] : hosted) {
        auto* point = dynamic_cast<TCaBaseParasiticPoint*>(shape->GetPointList()->GetFirst());
        ASSERT_NE(point, nullptr) << kind;
        EXPECT_EQ(point->GetHostShape(), wall) << kind;
    }
    EXPECT_NEAR(onFloor(hosted["窗"])->GetParamValue("洞口面积"), 1.8, 1e-9);
    EXPECT_NEAR(onFloor(hosted["窗"])->GetParamValue("离地高度"), 900, 1e-9) << "its 底高度";
    EXPECT_NEAR(onFloor(hosted["门"])->GetParamValue("洞口面积"), 1.89, 1e-9);
    EXPECT_NEAR(onFloor(hosted["洞"])->GetParamValue("洞口面积"), 0.16, 1e-9);
    EXPECT_NEAR(onFloor(hosted["洞"])->GetParamValue("离地高度"), 1000, 1e-9) << "its bottom, not its top";
    EXPECT_NEAR(onFloor(wall)->GetParamValue("清单实体"), 3.58, 1e-9) << "a hole of 0.3 m2 or less is not deducted";
    EXPECT_TRUE(project->OnAfterBluePrintCalc) << "the vertical deduction runs after each calculation";
}

// The imported building is kept as an opened project is: "重新计算" over it
// with the store recording is one step that "撤消" takes back and "重做"
// gives again, with no refusal, no write outside the steps, and the wall's
// quantity as calculated; the project then closes whole.
TEST_F(TImportIfc, TheImportedBuildingsCalculationIsUndoneAndRedone)
{
    const kvld::test::TRecordingStore recording;
    TCaDigitizerShape* wall = ImportWithTheWall();
    ASSERT_NE(wall, nullptr);
    const auto quantity = [wall] { return kvld::ComponentOf(wall)->GetFloorComponent(0)->GetParamValue("清单实体"); };
    ASSERT_TRUE(recording.Captions().empty());
    FNotifier.FMessages.clear();
    const double before = quantity();

    const kvld::test::TStrictPagesScope strict;
    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();
    EXPECT_NEAR(quantity(), 3.58, 1e-9);
    ASSERT_EQ(recording.Captions(), std::vector<std::string>{"重新计算"});
    FForm.actUndoExecute();
    EXPECT_TRUE(recording.Captions().empty());
    EXPECT_NEAR(quantity(), before, 1e-9) << "撤消";
    FForm.actRedoExecute();
    EXPECT_EQ(recording.Captions(), std::vector<std::string>{"重新计算"});
    EXPECT_NEAR(quantity(), 3.58, 1e-9);
    EXPECT_EQ(Told(), (std::vector<std::string>{"该操作将全部重新计算工程，确定吗？", "工程已全部重新计算！"}))
        << "the store refused a step";
}

// An imported definition renamed in "工程构件" with the store recording is one
// step: "撤消" gives the old name back to it and to its placed wall, "重做"
// the new one, with no refusal and no write outside the steps.
TEST_F(TImportIfc, AnImportedDefinitionRenamedInThePanelComesBackWithUndo)
{
    const kvld::test::TRecordingStore recording;
    TCaBluePrintComponent* placed = ImportThePlacedWall();
    ASSERT_NE(placed, nullptr);
    TCaProject* project = FForm.GetProject();
    TCaComponentSet* definition = placed->GetComponentSetObj();
    ASSERT_NE(definition, nullptr);
    const std::string name = definition->GetName();
    FForm.show();
    FForm.FindAction("actFrmComponentSet")->trigger();
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    panel.Logic().Refresh();
    int row = -1;
    for (int i = 0; i < panel.Logic().GetRowCount(); ++i)
        if (panel.Logic().GetRow(i)->GetDataObject() == definition)
            row = i;
    ASSERT_GE(row, 0) << "the wall's definition is listed";
    const auto names = [&] { return definition->GetName() + "/" + placed->GetName(); };
    ASSERT_EQ(names(), name + "/" + name);
    FNotifier.FMessages.clear();

    const kvld::test::TStrictPagesScope strict;
    const int rowHeight = panel.Logic().Metrics.RowHeight;
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, row * rowHeight + rowHeight / 2));
    ASSERT_EQ(project->GetComponentSetList()->GetCurrentComponentSet(), definition) << "chosen by the click";
    QTest::mouseDClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, row * rowHeight + rowHeight / 2));
    ASSERT_TRUE(panel.Editor().isVisible());
    panel.Editor().setText("Q9");
    QTest::keyClick(&panel.Editor(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(&panel);
    EXPECT_EQ(names(), "Q9/Q9");
    EXPECT_EQ(recording.Captions(), std::vector<std::string>{"重命名构件类"});
    FForm.actUndoExecute();
    EXPECT_EQ(names(), name + "/" + name) << "撤消";
    FForm.actRedoExecute();
    EXPECT_EQ(names(), "Q9/Q9") << "重做";
    FForm.actUndoExecute();
    EXPECT_EQ(names(), name + "/" + name);
    EXPECT_EQ(Told(), std::vector<std::string>{}) << "the store refused a step";
}

// The wall's thickness edited in a step makes the project uncalculated, and
// "重新计算" calculates it again. Its "撤消" leaves the project calculated,
// which is what the quantities say: the storey components keep them outside
// the pages and the calculation keeps no list state beside its step, so they
// stay those of the thickness that still stands. The edit's own "撤消" gives
// back the first thickness with its quantity; "重做" goes forward again.
TEST_F(TImportIfc, TheCalculatedFlagAfterUndoingTheRecalculationMatchesTheQuantities)
{
    const kvld::test::TRecordingStore recording;
    TCaBluePrintComponent* placed = ImportThePlacedWall();
    ASSERT_NE(placed, nullptr);
    TCaProject* project = FForm.GetProject();
    TCaComponent* storey = placed->GetFloorComponent(0);
    ASSERT_NE(storey, nullptr);
    TCaCompParam* thickness = storey->GetParamList()->FindParamByCode("墙体厚度");
    ASSERT_NE(thickness, nullptr);
    // The project's flag, the wall's thickness and its bill quantity; asked of
    // the wall each time, as the quantity pane does.
    const auto state = [&] {
        TCaComponent* now = placed->GetFloorComponent(0);
        return std::string(project->GetCalculated() ? "已计算 " : "未计算 ") +
               now->GetParamList()->FindParamByCode("墙体厚度")->GetParamExpr() + " " +
               QString::number(now->GetParamValue("清单实体"), 'f', 2).toStdString();
    };
    ASSERT_EQ(state(), "已计算 200 3.58");
    FNotifier.FMessages.clear();

    const kvld::test::TStrictPagesScope strict;
    {
        const kvld::TTransactionScope step("修改构件属性");
        kvld::KeepStateForUndo(*storey);
        thickness->SetParamExpr("300");
        placed->SetCalculated(false);
    }
    EXPECT_EQ(state(), "未计算 300 3.58") << "the edit leaves the quantity due";
    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();
    const std::vector<std::string> recalculated{"重新计算", "修改构件属性"};
    ASSERT_EQ(recording.Captions(), recalculated);
    EXPECT_EQ(state(), "已计算 300 5.37");

    FForm.actUndoExecute();
    EXPECT_EQ(recording.Captions(), std::vector<std::string>{"修改构件属性"});
    EXPECT_EQ(state(), "已计算 300 5.37") << "撤消 of 重新计算: no quantity of before it shown as calculated";
    FForm.actUndoExecute();
    EXPECT_TRUE(recording.Captions().empty());
    EXPECT_EQ(state(), "已计算 200 3.58") << "撤消 of the edit";
    FForm.actRedoExecute();
    FForm.actRedoExecute();
    EXPECT_EQ(recording.Captions(), recalculated);
    EXPECT_EQ(state(), "已计算 300 5.37") << "重做";
    EXPECT_EQ(Told(), (std::vector<std::string>{"该操作将全部重新计算工程，确定吗？", "工程已全部重新计算！"}))
        << "the store refused a step";
}
