// The 3D view through the real main window: "三维模型" shows nothing for a
// project without axis net, then the axis nets of the current floor in the
// viewer "三维展示"; the scene buttons show the project again in their scope,
// and "自定义" takes the floors ticked in "自定义楼层选择" only on "确定";
// under a virtual X server, the axis nets and a small frame, lit and with the
// solids behind others hidden.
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
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "BusiModel/View3D/kvldScene3D.h"
#include "BusiModel/View3D/unCaCushion3DRender.h"
#include "Forms/View3D/fm3DFloorDisplaySetting.h"
#include "Forms/View3D/fm3DViewer.h"
#include "Forms/View3D/unCa3DObjectRenderManager.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>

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
        const TCaNonUndoableScope setUp;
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

    // A component of the kind on the sheet's storey, its section of the class
    // (with its parameters) when one is given, drawn through the points; a
    // line area HalfWidth each side of its centre line.
    TCaDigitizerShape* Place(const kvld::test::TDrawnKind& Kind, const char* ShapeClass,
                             const std::vector<std::array<const char*, 2>>& Section, const std::vector<GPointF>& Points,
                             std::int32_t Colour, double HalfWidth = 0)
    {
        TCaProject& project = *FForm.GetProject();
        TCaBluePrint& sheet = *project.GetBluePrintList()->GetCurrentBluePrint();
        TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(project, Kind);
        placed->GetFloorComponent(0)->SetCompFloorIDPath(sheet.GetFloorIDPath());
        if (ShapeClass) {
            auto shape = kvld::test::NewShape(ShapeClass);
            for (const auto& [code, expr] : Section)
                shape->GetShapeParamList()->SetParamExprByCode(code, expr);
            placed->SetParameterizeShape(std::move(shape));
        }
        TCaDigitizerShape* drawn = kvld::test::DrawOnSheet(
            sheet, *placed,
            HalfWidth > 0 ? kvld::GraphicClassOf<TCaShapeLineArea>() : kvld::GraphicClassOf<TCaShapeArea>(), Points);
        if (auto* band = dynamic_cast<TCaShapeLineArea*>(drawn->GetShapeGraphic())) {
            band->SetExtendDataPX(HalfWidth);
            band->BuildFloorPolygons();
            drawn->RebuildPolygons();
        }
        FLastPlaced = placed->GetFloorComponent(0);
        FLastPlaced->SetDigitizerColor(Colour);
        EXPECT_EQ(FLastPlaced->Calculate(), 0) << Kind.Name;
        return drawn;
    }
    TCaComponent* FLastPlaced = nullptr;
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

TEST_F(T3DViewerWindow, TheMouseMovesTheCameraTheScenesKeep)
{
    AddAxisNet(OpenProject());
    Show3D();
    Tfrm3DViewer::TCamera& camera = Viewer().Camera();
    camera.Position = {0, 100, 100};
    camera.Target = {0, 0, 0};
    QWidget& view = Viewer().View();
    const auto send = [&](QEvent::Type Type, QPointF At, Qt::MouseButton Button, Qt::MouseButtons Held) {
        QMouseEvent event(Type, At, view.mapToGlobal(At), Button, Held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    const auto drag = [&](Qt::MouseButton Button, QPointF By) {
        send(QEvent::MouseButtonPress, {100, 100}, Button, Button);
        send(QEvent::MouseMove, QPointF(100, 100) + By, Qt::NoButton, Button);
        send(QEvent::MouseButtonRelease, QPointF(100, 100) + By, Button, Qt::NoButton);
    };
    // The left button turns the camera around its target.
    drag(Qt::LeftButton, {157, 0});
    EXPECT_EQ(camera.Target, (kvld::TPoint3D{0, 0, 0}));
    EXPECT_NEAR(camera.Position.X, -100, 0.1);
    EXPECT_NEAR(camera.Position.Z, 0, 0.1);
    // The right button slides camera and target.
    drag(Qt::RightButton, {0, 40});
    EXPECT_GT(camera.Target.Y, 0);
    // The wheel brings the camera nearer.
    const kvld::TPoint3D before = camera.Position;
    QWheelEvent wheel({100, 100}, view.mapToGlobal(QPointF(100, 100)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_LT(std::abs(camera.Position.X - camera.Target.X), std::abs(before.X - camera.Target.X));
    // A moved camera stays when a scene button shows the project again.
    const kvld::TPoint3D moved = camera.Position;
    Viewer().SceneButton(4)->click();
    EXPECT_EQ(camera.Position, moved);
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

// A small frame under a virtual X server: a slab on four pillars and four
// beams, a wall with a window under one beam and a footing with its cushion;
// every piece is a solid of the scene and the frame is kept as 3DFrame.png.
TEST_F(T3DViewerWindow, SmallFrameUnderXvfb)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a virtual X server with OpenGL";
    // What the program's start-up registers.
    kvld::RegisterRenderClasses();
    TCaProject& project = OpenProject();
    AddAxisNet(project);
    TCaNonUndoableScope building;
    using TKind = kvld::test::TDrawnKind;
    const TKind pillar{"KZ1", "柱", "砼柱", nullptr, "面", "面积", "Area", {},
                       {{"顶标高", "3000", "mm"}, {"底标高", "0", "mm"}}};
    for (const GPointF& c : std::vector<GPointF>{{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}})
        Place(pillar, "TCaRectangleParameterizeShape", {{"b", "500"}, {"h", "500"}},
              {{c.X - 250, c.Y - 250}, {c.X + 250, c.Y - 250}, {c.X + 250, c.Y + 250}, {c.X - 250, c.Y + 250}},
              0x3050C0);
    const TKind beam{"KL1", "梁", "框架梁", nullptr, "线式面", "长度", "Length", {},
                     {{"顶标高", "3000", "mm"}, {"底标高", "2400", "mm"}, {"线宽", "300", "mm"},
                      {"起点顶标高", "3000", "mm"}, {"终点顶标高", "3000", "mm"}, {"起点底标高", "2400", "mm"},
                      {"终点底标高", "2400", "mm"}}};
    const std::vector<std::vector<GPointF>> beamLines{{{250, 0}, {5750, 0}},
                                                      {{6000, 250}, {6000, 5750}},
                                                      {{5750, 6000}, {250, 6000}},
                                                      {{0, 5750}, {0, 250}}};
    for (const auto& line : beamLines) {
        TCaDigitizerShape* drawn =
            Place(beam, "TCaRectangleGirderParameterizeShape", {{"b", "300"}, {"h", "600"}}, line, 0xC08040, 150);
        TCaFloorMultiPolygonItem* item = drawn->GetFloorMultiPolygonList()->FindByFloor(
            project.GetFloorList()->FloorAt(1)->GetFloorNo());
        ASSERT_NE(item, nullptr);
        // Without the break calculators of the start-up the calculation makes
        // no spans: the span between the two pillars is given as the span
        // editing gives it.
        if (item->GetSpanList()->GetCount() > 0)
            continue;
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->SetOwner(item->GetSpanList());
        span->SetStartPoint(line[0].X, line[0].Y);
        span->SetEndPoint(line[1].X, line[1].Y);
        item->GetSpanList()->Add(span);
        span->GetLineWidth();
    }
    Place({"B1", "板", "现浇板", nullptr, "面", "面积", "Area", {},
           {{"顶标高", "3000", "mm"}, {"底标高", "2880", "mm"}, {"板厚", "120", "mm"}}},
          nullptr, {}, {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, 0x80C080);
    TCaDigitizerShape* wall = Place({"Q1", "墙", "砖墙", nullptr, "线式面", "长度", "Length", {},
                                     {{"顶标高", "2400", "mm"}, {"底标高", "0", "mm"}, {"墙体厚度", "240", "mm"},
                                      {"线宽", "240", "mm"}, {"终点顶标高", "2400", "mm"}, {"终点底标高", "0", "mm"},
                                      {"墙高扣减值", "0", "m"}}},
                                    "TCaBrickWallCompParameterizeShape", {}, {{250, 0}, {5750, 0}}, 0x60A0E0, 120);
    TCaDigitizerShape* window = Place({"C1", "门窗洞口", "窗", nullptr, "线式面", "长度", "Length", {},
                                       {{"顶标高", "2100", "mm"}, {"底标高", "900", "mm"}}},
                                      "TCaRectangleWindowParameterizeShape", {{"b", "1500"}, {"h", "1200"}},
                                      {{2250, 0}, {3750, 0}}, 0xFFFFFF, 120);
    window->AddPoint(&TCaLineAreaParasiticPoint::StaticClassInfo(), 3000, 0);
    wall->AddParasiticPoint(dynamic_cast<TCaBaseParasiticPoint*>(window->GetPointList()->GetLast()));
    Place({"J1", "基础工程", "独立基础", nullptr, "面", "面积", "Area", {},
               {{"顶标高", "-500", "mm"}, {"底标高", "-1500", "mm"}, {"垫层厚度", "100", "mm"}}},
              "TCaFourPyramidParameterizeShape", {}, {{3000, 3000}}, 0x808000);
    TCaCompParam* cushion = FLastPlaced->FindParam("垫层厚度");
    cushion->SetIsCombinParam(true);
    cushion->SetCollectInfo("垫层");
    Show3D();
    kvld::TSceneNode& container = Viewer().Container();
    int solids = 0, cushions = 0;
    for (int i = 0; i < container.GetChildCount(); ++i) {
        const kvld::TSceneNode& node = container.GetChild(i);
        if (node.GetKind() != kvld::TSceneNodeKind::Mesh)
            continue;
        ++solids;
        cushions += node.Diffuse == kvld::kCushionColour ? 1 : 0;
    }
    // Four pillars, four beams, the slab, the wall, the footing's box and
    // frustum and its cushion; the window is cut from the wall.
    EXPECT_EQ(solids, 13);
    EXPECT_EQ(cushions, 1);
    EXPECT_TRUE(FForm.Get3DRenderManager()->GetErrors().empty());
    const double bottom = project.GetFloorList()->FloorAt(1)->GetBotElevation() / 100;
    Viewer().Camera().Position = {120, bottom + 90, 140};
    Viewer().Camera().Target = {30, bottom + 10, 30};
    Viewer().SceneChanged();
    QApplication::processEvents();
    const QImage frame = Viewer().GrabScene();
    ASSERT_FALSE(frame.isNull());
    const char* out = std::getenv("KVLD_SCREENSHOT_DIR");
    const std::filesystem::path file = (out ? std::filesystem::path(out) : FDir.Path()) / "3DFrame.png";
    EXPECT_TRUE(frame.save(QString::fromStdString(file.string())));
    // Lit face by face: the pillars' colour shows in more than one shade.
    const auto pillarShades = [](const QImage& Frame) {
        std::set<QRgb> shades;
        for (int y = 0; y < Frame.height(); ++y)
            for (int x = 0; x < Frame.width(); ++x)
                if (const QColor c = Frame.pixelColor(x, y); c.red() > c.green() + 40 && c.red() > c.blue() + 40)
                    shades.insert(Frame.pixel(x, y));
        return shades.size();
    };
    EXPECT_GT(pillarShades(frame), 1U);
    // The scene is drawn from buffers made once: a drag that turns the
    // camera draws the same solids again, a change of the nodes is seen in
    // the next frame after SceneChanged.
    QWidget& view = Viewer().View();
    for (const auto& [type, at, button, held] :
         {std::tuple{QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, QPointF(120, 100), Qt::NoButton, Qt::MouseButtons(Qt::LeftButton)}}) {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    const QImage turned = Viewer().GrabScene();
    EXPECT_NE(turned, frame);
    EXPECT_GT(pillarShades(turned), 1U);
    for (int i = 0; i < container.GetChildCount(); ++i)
        if (container.GetChild(i).GetKind() == kvld::TSceneNodeKind::Mesh)
            container.GetChild(i).Visible = false;
    Viewer().SceneChanged();
    EXPECT_EQ(pillarShades(Viewer().GrabScene()), 0U) << "hidden solids are not drawn from the old buffers";
}

