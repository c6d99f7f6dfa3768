// The 3D view through the real main window: "三维模型" shows nothing for a
// project without axis net, then the axis nets of the current floor in the
// viewer "三维展示"; the scene buttons show the project again in their scope,
// and "自定义" takes the floors ticked in "自定义楼层选择" only on "确定".
#include "Forms/MainWindow/fmMain.h"

#include "Forms/MainWindow/MainWindowScene.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/View3D/kvldScene3D.h"
#include "Forms/View3D/fm3DFloorDisplaySetting.h"
#include "Forms/View3D/fm3DViewer.h"
#include "Forms/View3D/unCa3DObjectRenderManager.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct T3DViewerWindow : kvld::test::TMainWindowScene {
    TCaProject& OpenProject()
    {
        const std::string folder = SavedProject("三维工程", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "三维工程");
        TCaProject& project = *FForm.GetProject();
        // The sheet drawn on the second floor of the list.
        TCaBluePrint* sheet = project.GetBluePrintList()->GetCurrentBluePrint();
        EXPECT_NE(sheet, nullptr);
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        if (sheet && storey) {
            TCaNonUndoableScope building;
            sheet->GetMapToFloor()->AddFloor(*storey);
            sheet->SetFloorIDPath(storey->GetIDPath());
        }
        return project;
    }
    void AddAxisNet(TCaProject& Project)
    {
        TCaAxisNetList& nets = *Project.GetAxisNetList();
        auto* net = kvld::NewObject<TCaOrthoAxisNet>();
        net->SetOwner(&nets);
        net->BeginUpdate();
        net->GetDownAxisList().AddAxis("TCaBeeLineAxis", "3000", "", -1);
        net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", "6000", "", -1);
        net->EndUpdate();
        ASSERT_GE(nets.Add(net), 0);
    }
    void Show3D()
    {
        QAction* action = FForm.FindAction("actShow3DModel");
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
    }
    Tfrm3DViewer& Viewer() { return *FForm.Get3DRenderManager()->GetViewerForm(); }
    int FloorCount() { return FForm.GetProject()->GetFloorList()->GetCount(); }
};

int CheckedFloors(QTreeWidget& Tree)
{
    QTreeWidgetItem* root = Tree.topLevelItem(0);
    int n = 0;
    for (int i = 0; i < root->childCount(); ++i)
        n += root->child(i)->checkState(0) == Qt::Checked ? 1 : 0;
    return n;
}

} // namespace

TEST(Ca3DObjectRenderManager, FloorTextsStandForTheirStoreys)
{
    using V = std::vector<std::int32_t>;
    const struct {
        const char* Text;
        V Floors;
    } cases[] = {{"3", {3}}, {"B1", {-1}}, {"3-6", {3, 4, 5, 6}}, {"B2-B1", {-2, -1}}, {"6-3", {}}, {"", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(TCa3DObjectRenderManager::ExpandFloorNumbers(c.Text), c.Floors) << c.Text;
}

TEST_F(T3DViewerWindow, WithoutAxisNetNothingIsShown)
{
    OpenProject();
    Show3D();
    ASSERT_NE(FForm.Get3DRenderManager(), nullptr);
    EXPECT_FALSE(Viewer().isVisible());
    EXPECT_EQ(Viewer().Container().GetChildCount(), 0);
    EXPECT_TRUE(FForm.Get3DRenderManager()->IsFirstShow());
}

TEST_F(T3DViewerWindow, ShowsTheAxisNetsAndPlacesTheCameraOnce)
{
    AddAxisNet(OpenProject());
    Show3D();
    TCa3DObjectRenderManager& manager = *FForm.Get3DRenderManager();
    ASSERT_TRUE(Viewer().isVisible());
    EXPECT_EQ(Viewer().windowTitle(), QStringLiteral("三维展示"));
    EXPECT_EQ(manager.GetDisplayScope(), 1);
    EXPECT_TRUE(Viewer().SceneButton(1)->isChecked());
    EXPECT_GT(Viewer().Container().CountNodes(kvld::TSceneNodeKind::Lines), 0);
    // Scopes 0 to 2 draw the nets at the bottom of the sheet's floor.
    const double bottom = FForm.GetProject()->GetFloorList()->FloorAt(1)->GetBotElevation();
    EXPECT_EQ(Viewer().Container().GetChild(0).Nodes.at(0).Y, bottom);
    EXPECT_FALSE(manager.IsFirstShow());
    EXPECT_TRUE(manager.GetErrors().empty());

    // The user's camera stays on later calls.
    Viewer().Camera().Position = {1, 2, 3};
    Viewer().SceneButton(4)->click();
    EXPECT_EQ(manager.GetDisplayScope(), 4);
    EXPECT_TRUE(Viewer().SceneButton(4)->isChecked());
    EXPECT_FALSE(Viewer().SceneButton(1)->isChecked());
    EXPECT_EQ(Viewer().Camera().Position, (kvld::TPoint3D{1, 2, 3}));
    // Scope 4 draws the nets at elevation 0.
    EXPECT_EQ(Viewer().Container().GetChild(0).Nodes.at(0).Y, 0);
    // "三维模型" again keeps the last scope.
    Show3D();
    EXPECT_EQ(manager.GetDisplayScope(), 4);
    // A change of the project while the viewer is shown draws it again.
    const int before = Viewer().Container().GetChildCount();
    AddAxisNet(*FForm.GetProject());
    FForm.GetProject()->NotifyObservers(nullptr);
    EXPECT_EQ(Viewer().Container().GetChildCount(), 2 * before);

    // Closing the project lets the viewer go.
    FForm.FindAction("actProjectClose")->trigger();
    EXPECT_FALSE(Viewer().isVisible());
    EXPECT_EQ(manager.GetProject(), nullptr);
}

TEST_F(T3DViewerWindow, CustomFloorsAreTakenOnlyOnOk)
{
    AddAxisNet(OpenProject());
    Show3D();
    TCa3DObjectRenderManager& manager = *FForm.Get3DRenderManager();
    Viewer().SceneButton(4)->click();
    ASSERT_GT(FloorCount(), 1);

    // Opened while all sheets are shown: every floor ticked; cancelled, nothing changes.
    int ticked = -1;
    Viewer().RunFloorDialog = [&](Tfm3DFloorDisplaySetting& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("自定义楼层选择"));
        ticked = CheckedFloors(*Dialog.FloorTree());
        return int(QDialog::Rejected);
    };
    Viewer().SceneButton(2)->click();
    EXPECT_EQ(ticked, FloorCount());
    EXPECT_TRUE(manager.ChosenFloors.empty());
    EXPECT_EQ(manager.GetDisplayScope(), 4);
    EXPECT_TRUE(Viewer().SceneButton(4)->isChecked());
    EXPECT_FALSE(Viewer().SceneButton(2)->isChecked());

    // Only the root ticked: no floor, and the scene holds the axis nets alone.
    Viewer().RunFloorDialog = [&](Tfm3DFloorDisplaySetting& Dialog) {
        QTreeWidgetItem* root = Dialog.FloorTree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            root->child(i)->setCheckState(0, Qt::Unchecked);
        root->setCheckState(0, Qt::Checked);
        Dialog.CloseButton()->click();
        return Dialog.result();
    };
    Viewer().SceneButton(2)->click();
    EXPECT_TRUE(manager.ChosenFloors.empty());
    EXPECT_EQ(manager.GetDisplayScope(), 2);
    const int axisNodes = Viewer().Container().GetChildCount();
    EXPECT_GT(axisNodes, 0);

    // The second floor ticked; opened again in scope 2 it is ticked again.
    Viewer().RunFloorDialog = [&](Tfm3DFloorDisplaySetting& Dialog) {
        Dialog.FloorTree()->topLevelItem(0)->child(1)->setCheckState(0, Qt::Checked);
        Dialog.CloseButton()->click();
        return Dialog.result();
    };
    Viewer().SceneButton(2)->click();
    ASSERT_EQ(manager.ChosenFloors.size(), 1U);
    EXPECT_EQ(manager.ChosenFloors[0], FForm.GetProject()->GetFloorList()->FloorAt(1));
    Viewer().RunFloorDialog = [&](Tfm3DFloorDisplaySetting& Dialog) {
        ticked = CheckedFloors(*Dialog.FloorTree());
        return int(QDialog::Rejected);
    };
    Viewer().SceneButton(2)->click();
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(manager.ChosenFloors.size(), 1U);
}

TEST_F(T3DViewerWindow, TwoFloorsOfOneNameAreBothTaken)
{
    TCaProject& project = OpenProject();
    TCaFloorList& floors = *project.GetFloorList();
    ASSERT_GT(floors.GetCount(), 1);
    floors.FloorAt(1)->SetName(floors.FloorAt(0)->GetName());
    Tfm3DFloorDisplaySetting dialog(&project);
    dialog.SetScope(2);
    dialog.SetFloors({});
    dialog.FloorTree()->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    dialog.CloseButton()->click();
    // Each ticked node adds every floor of its name: the first node both, the second none.
    EXPECT_EQ(dialog.GetResultFloors().size(), 2U);
}

// Under a virtual X server with a software OpenGL renderer (the screenshot run
// of the test command): the axis nets are drawn, and the frame is kept as
// 3DViewer.png beside the test's other output.
TEST_F(T3DViewerWindow, ScreenshotUnderXvfb)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a virtual X server with OpenGL";
    AddAxisNet(OpenProject());
    Show3D();
    // Seen from above and in front of the net's centre, so that the whole net is in view.
    const double bottom = FForm.GetProject()->GetFloorList()->FloorAt(1)->GetBotElevation() / 100;
    Viewer().Camera().Position = {0, bottom + 60, 60};
    Viewer().Camera().Target = {0, bottom, 0};
    Viewer().SceneChanged();
    QApplication::processEvents();
    const QImage frame = Viewer().GrabScene();
    ASSERT_FALSE(frame.isNull());
    const QRgb background = frame.pixel(0, 0);
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            lit += frame.pixel(x, y) != background ? 1 : 0;
    EXPECT_GT(lit, 100) << "the axis lines and bubbles are drawn";
    const char* out = std::getenv("KVLD_SCREENSHOT_DIR");
    const std::filesystem::path file = (out ? std::filesystem::path(out) : FDir.Path()) / "3DViewer.png";
    EXPECT_TRUE(frame.save(QString::fromStdString(file.string())));
}
